#pragma once
// The descriptors this process opens on the files that running copies mark, behind the mark and
// the whole-file writer (FicheroJunto.h). The database engine's locks are fcntl locks of the
// process, which the system ends on every file where any descriptor of this process is closed: so
// a file this process marks is looked up by stat() before anything is opened, and a descriptor
// that would end such locks is kept open for the next look instead of being closed.
#include <string>

namespace vb::marcas {

// What a look at the file a name stands for finds: no running copy marks it (or it is no file),
// one does (this one too), or it is there and this user may not open it to tell (Error()).
enum class Estado { Libre, Marcado, Ilegible };

// The file a name stands for (links followed), held for this running copy alone for as long as
// the object lives, so that no other copy takes it up meanwhile; unless a running copy marks it
// or it cannot be looked at, as Que() tells. A file this process marks is not opened again.
class Retenido {
public:
    explicit Retenido(const std::string& nombrado);
    ~Retenido();
    Retenido(const Retenido&) = delete;
    Retenido& operator=(const Retenido&) = delete;

    Estado Que() const { return estado_; }
    // The system's error number of a file that could not be looked at.
    int Error() const { return error_; }

private:
    Estado estado_ = Estado::Libre;
    int error_ = 0;
    int fd_ = -1;
};

// Closes a descriptor this process opened on a file, but keeps it open (for the next look at the
// same file) while the process has that file open otherwise, whose engine locks its close would end.
void Soltar(int fd);

// Closes every descriptor kept open by Soltar whose file the process no longer has open otherwise,
// as the engine closes the descriptors it held back once the last lock of their file clears: else
// it would hold a removed or replaced file on the disk until the process ends. What closes a
// descriptor of a file that may have one kept (a connection, a temporary file) calls it after.
void Barrer();

// A descriptor to read the file with pread (its offset may be another's): one kept for it, or a new
// one; given back with Soltar. -1 and errno when it cannot be opened.
int AbrirParaLeer(const std::string& fichero);

// Whether the file a name stands for lies on a network file system (NFS, SMB/CIFS and the like),
// where a lock of the whole file is one of the engine's own kind: the mark is then a lock file
// beside it (see MarcarEnUso).
bool EnRed(const std::string& nombrado);

}  // namespace vb::marcas
