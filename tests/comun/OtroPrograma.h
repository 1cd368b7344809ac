#pragma once
// Another program on a database, the engine's own tool with no wait for a lock: whether it runs
// `sql`. What tells that this process still holds the engine's locks on the file.
//
//   EXPECT_FALSE(prueba::OtroTomaElExclusivo(base)) << "the lock was ended";
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace prueba {

inline bool OtroProgramaPuede(const std::string& base, const char* sql) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        const int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, 1);
        dup2(nulo, 2);
        execlp("sqlite3", "sqlite3", "-bail", "-cmd", ".timeout 0", base.c_str(), sql, static_cast<char*>(nullptr));
        _exit(127);
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    EXPECT_FALSE(WIFEXITED(estado) && WEXITSTATUS(estado) == 127) << "no sqlite3 tool";
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

inline bool OtroTomaElExclusivo(const std::string& base) {
    return OtroProgramaPuede(base, "BEGIN EXCLUSIVE; ROLLBACK;");
}

}  // namespace prueba
