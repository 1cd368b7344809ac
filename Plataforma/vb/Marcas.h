#pragma once
// The mark that a running copy of the program works on a database, and the descriptors this
// process opens on the files that running copies mark, behind the mark and the whole-file writer
// (FicheroJunto.h). The database engine's locks are fcntl locks of the process, which the system
// ends on every file where any descriptor of this process is closed: so a file this process marks
// is looked up by stat() before anything is opened, and a descriptor that would end such locks is
// kept open for the next look instead of being closed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "FalloFichero.h"
#include "Exporta.h"

namespace vb {

// The mark that a running copy of the program works on a database, held where the file lives: a
// shared lock of the whole file (flock) on a handle kept open, which every process that opens the
// file sees, whatever name, link, session or account reaches it, and which the system drops when
// the copy ends. The database engine's own locks are of another kind (ranges of bytes) and are left
// alone, so copies working on one database all hold theirs. A file this process marks already
// gives the same mark, without opening it again; nothing for a name that is no file. The mark is
// held on a file of its own beside the database as well (".<name>.quelvaro-en-uso", with the
// database's own mode and group, so that it gives no account a power over the data that the
// database's modes do not), by a lock a file server passes on to every machine, so that a copy through a
// share and a copy on the machine that serves the folder see each other's; on a network file system
// (EnRed), where a lock of the whole file is one of the engine's kind, that one alone.
// The mark follows the name: a file put in the place of the marked one from outside is marked in
// its turn (SeguirMarca), before the next look of this process at it, and at once by the watch of
// the name (VigiaNombres.h), from the moment of the mark on, whatever becomes of its folder.
VB_EXPORTA std::shared_ptr<void> MarcarEnUso(const std::string& fichero);

// The mark of a database this copy is to work on, as MarcarEnUso takes it, or why it cannot be
// taken: raises FalloFichero about the lock file beside it when something stands at that name which
// this user cannot open (another account's, unreadable to this one; a link; a folder), about the file
// itself when it cannot be opened, or EBUSY when another process holds it alone for longer than
// `espera`. Nothing for a name that is no file.
VB_EXPORTA std::shared_ptr<void> MarcarParaTrabajar(const std::string& fichero, std::chrono::milliseconds espera);

// Whether a running copy of the program (this one too) marks the file `destino` names.
VB_EXPORTA bool MarcadoEnUso(const std::string& destino);

// Runs `hacer` holding the file `fichero` names for this running copy alone, so that no other copy
// takes it up meanwhile; this copy's own mark stays. False, without running it, when another
// running copy marks the file.
VB_EXPORTA bool SoloEstaCopia(const std::string& fichero, const std::function<void()>& hacer);

// When this process marks a file by the name `fichero` and another file now stands at that name
// (put there by a rename from outside), the mark goes on that one: what the database layer asks
// before it opens a file. Every call of the mark above asks it of every mark.
VB_EXPORTA void SeguirMarca(const std::string& fichero);

// The same of every mark of this process: what the copy does when a file is put into the folder of
// one of its databases, and every writer before it replaces a file.
VB_EXPORTA void SeguirMarcas();

// The type of the file system a file lies on (statfs's f_type), which tells whether it is a network
// one; given here by the tests, the system's when empty.
VB_EXPORTA void FijarTipoSistemaFicheros(std::function<int64_t(const std::string& fichero)> tipo);

}  // namespace vb

namespace vb::marcas {

// What a look at the file a name stands for finds: no running copy marks it (or it is no file),
// one does (this one too), or it is there and this user may not open it to tell (Error()).
enum class Estado { Libre, Marcado, Ilegible };

// The file a name stands for (links followed), held for this running copy alone for as long as
// the object lives, so that no other copy takes it up meanwhile; unless a running copy marks it
// or it cannot be looked at, as Que() tells. A file this process marks is not opened again.
class VB_EXPORTA Retenido {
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
    int junto_ = -1;
};

// Closes a descriptor this process opened on a file, but keeps it open (for the next look at the
// same file) while the process has that file open otherwise, whose engine locks its close would end.
VB_EXPORTA void Soltar(int fd);

// Closes every descriptor kept open by Soltar whose file the process no longer has open otherwise,
// as the engine closes the descriptors it held back once the last lock of their file clears: else
// it would hold a removed or replaced file on the disk until the process ends. What closes a
// descriptor of a file that may have one kept (a connection, a temporary file) calls it after.
VB_EXPORTA void Barrer();

// A descriptor to read the file with pread (its offset may be another's): one kept for it, or a new
// one; given back with Soltar. -1 and errno when it cannot be opened.
VB_EXPORTA int AbrirParaLeer(const std::string& fichero);

// SeguirMarca, answering whether each mark by that name is on the file at it now: false while one
// waits for a file held alone, to be taken at a later look.
bool SeguirNombre(const std::string& fichero);

// Whether the file a name stands for lies on a network file system (NFS, SMB/CIFS and the like),
// where a lock of the whole file is one of the engine's own kind: the mark is then the lock file's
// beside it alone (see MarcarEnUso).
bool EnRed(const std::string& nombrado);

}  // namespace vb::marcas
