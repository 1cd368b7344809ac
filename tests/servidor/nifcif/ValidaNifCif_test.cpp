#include <gtest/gtest.h>

#include "ValidaNifCif.h"

namespace {

// The server reaches the component by its class identifier with nobody having registered it
// beforehand, and passes its answer on.
TEST(ValidaNifCifDelServidor, AsksTheComponentAtEachCheck) {
    EXPECT_TRUE(svr::ValidaNifCif("12345678Z"));
    EXPECT_FALSE(svr::ValidaNifCif("12345678A"));
    EXPECT_TRUE(svr::ValidaNifCif("B12345674"));
    EXPECT_FALSE(svr::ValidaNifCif("000000"));
}

}  // namespace
