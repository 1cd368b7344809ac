#pragma once
// While it lives, this thread reaches files as a user without privileges (its file-system user),
// so that a test run as root, who reads any file whatever its permissions, meets a file the user
// may not read as the user does. The folders on the way must let any user through. Run as another
// user it changes nothing: that user has no privileges to lose.
#include <sys/fsuid.h>
#include <unistd.h>

namespace prueba {

class SinPrivilegios {
public:
    // The group too: root's group owns the test's files.
    SinPrivilegios() {
        if (geteuid() != 0) return;
        setfsgid(kNadie);
        setfsuid(kNadie);
    }
    ~SinPrivilegios() {
        if (geteuid() != 0) return;
        setfsuid(0);
        setfsgid(0);
    }
    SinPrivilegios(const SinPrivilegios&) = delete;
    SinPrivilegios& operator=(const SinPrivilegios&) = delete;

private:
    static constexpr unsigned kNadie = 65534;
};

}  // namespace prueba
