#pragma once
// Another program on a database, the engine's own tool with no wait for a lock: whether it runs
// `sql`. What tells that this process still holds the engine's locks on the file.
//
//   EXPECT_FALSE(prueba::OtroTomaElExclusivo(base)) << "the lock was ended";
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

extern char** environ;

namespace prueba {

// Started without a fork of this process, whose other threads (the watch of the marks) may hold
// locks a forked copy would wait on for good.
inline bool OtroProgramaPuede(const std::string& base, const char* sql) {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    const char* argumentos[] = {"sqlite3", "-bail", "-cmd", ".timeout 0", base.c_str(), sql, nullptr};
    pid_t hijo = 0;
    const int error = posix_spawnp(&hijo, "sqlite3", &acciones, nullptr, const_cast<char* const*>(argumentos), environ);
    posix_spawn_file_actions_destroy(&acciones);
    EXPECT_EQ(error, 0) << "no sqlite3 tool";
    if (error != 0) return false;
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

inline bool OtroTomaElExclusivo(const std::string& base) {
    return OtroProgramaPuede(base, "BEGIN EXCLUSIVE; ROLLBACK;");
}

}  // namespace prueba
