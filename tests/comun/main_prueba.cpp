// Every test program without windows takes the C library's locale from the environment, as the
// program's toolkit does when it starts: the suite run under a Spanish or Basque locale then runs
// the layers below the windows with a decimal comma too, as the program runs them.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
