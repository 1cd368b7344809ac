#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FalloFichero.h"
#include "Reservas.h"
#include "Exporta.h"

namespace vb {

// Files that reach their final name whole or not at all. A file is written beside its final name,
// with no name at all until it is whole where the file system can make such a file (the whole-file
// writer's), so that a writer killed half way leaves nothing behind; otherwise under a hidden
// temporary name of its own, ".<final name>.quelvaro-XXXXXX" (six letters or digits), held locked
// from its making until it took its place, was kept or was removed; so a writer killed half way
// leaves only that temporary file, unlocked, and QuitarRestos can tell it from one that another
// running copy of the program is still writing. Either is its owner's only until it took its place.

// Raises FalloFichero when the file `destino` names may not be replaced: kFicheroPropio when it is
// one of the program's own files (ReservarAlPrograma), whatever the account; kBaseAbierta when a
// running copy marks it (MarcarEnUso); the system's error number when this user may not write in its folder, or
// when it is there but this user may not open it to tell whether a running copy marks it (one
// may, all the same). The one rule of every writer, which asks it before it asks the user anything
// and before it writes.
VB_EXPORTA void NoEnUso(const std::string& destino);

// The temporary file beside the file `junto` names (FicheroNombrado.h), made new, locked and
// readable by its owner only while it is written. With `sinNombre`, and where the file system can,
// it has no name until it takes its place (Ruta is then empty): others have to write it through
// this object. When the object goes the file goes too, unless it was put in the place of another
// file or kept. Every failure raises FalloFichero.
class VB_EXPORTA FicheroJunto {
public:
    explicit FicheroJunto(const std::string& junto, bool sinNombre = false);
    ~FicheroJunto();
    FicheroJunto(FicheroJunto&& otro) noexcept;
    FicheroJunto& operator=(FicheroJunto&&) = delete;
    FicheroJunto(const FicheroJunto&) = delete;
    FicheroJunto& operator=(const FicheroJunto&) = delete;

    const std::string& Ruta() const { return ruta_; }
    // Writes the bytes, and answers only once they are on the disk: flushed, the file's size
    // checked, and a handle closed without an error (some file systems tell a failed write only
    // then). The lock stays.
    void Escribir(std::string_view contenido);
    // Writes the bytes after those written before; a write the disk cannot take raises at once.
    void Anadir(std::string_view contenido);
    // Answers once every byte added is on the disk, as Escribir does.
    void Terminar();
    // Puts the file in the place of the file `destino` names, in one step (a database a running copy
    // works on is refused: NoEnUso), with that file's
    // permissions, given once it is there, and, where the system lets it, its owner and group (a
    // new file: the user's own, readable by him alone (0600) whatever the file creation mask).
    void PonerEn(const std::string& destino);
    // Keeps the file, under a visible name beside it that no file has: `base` with the date and
    // time before its extension. Answers where it is.
    std::string Conservar(const std::string& base);

private:
    void Soltar();
    // A file with no name gets its hidden temporary name beside `junto_`, locked as it is.
    void Nombrar();

    std::string junto_;
    std::string ruta_;
    int fd_ = -1;
    uint64_t escritos_ = 0;
};

// The one way the program writes a whole file. A database a running copy works on is refused before
// anything is written (NoEnUso), and again as the file takes its place. What killed writers left in the folder of the file
// `destino` names goes first (QuitarRestos); the content is added to a FicheroJunto with no name,
// and once it is on the disk whole (Terminar) it replaces that file in one step (Poner), keeping its
// permissions and owner. Until then, and on any failure, the file is as it was and nothing else is
// left behind, even by a writer killed half way where the file system makes files with no name.
// Every failure raises FalloFichero.
class VB_EXPORTA EscritorEntero {
public:
    explicit EscritorEntero(const std::string& destino);
    void Anadir(std::string_view contenido) { temporal_.Anadir(contenido); }
    // The content is on the disk whole, and a folder of the final name would not let it take its
    // place: after this, Poner fails only where the system itself fails.
    void Terminar();
    void Poner() { temporal_.PonerEn(destino_); }

private:
    static FicheroJunto Empezar(const std::string& destino);

    std::string destino_;
    FicheroJunto temporal_;
};

// Writes `contenido` as the file `destino` through an EscritorEntero.
VB_EXPORTA void EscribirEntero(const std::string& destino, std::string_view contenido);

// Copies the file `origen` into `copia`, whole and on the disk (Anadir, then Terminar), through the
// copy's own handle. A failure raises FalloFichero about the file it met: `origen` when reading it,
// the copy's Ruta when writing.
VB_EXPORTA void CopiarEn(FicheroJunto& copia, const std::string& origen);

// Removes from the folder the temporary files that writers killed half way left there: only names
// of that form, each only while no one holds it locked. Answers the files it removed.
VB_EXPORTA std::vector<std::string> QuitarRestos(const std::string& carpeta);

// The same in every folder where a file with a temporary name was made since the last time (a
// writer killed there, in a folder the user chose, would leave it there until the next writer):
// what the next start of the program does. Answers the files it removed.
VB_EXPORTA std::vector<std::string> QuitarRestosRecordados();

// The same in the folder of `destino`, and, in the same listing of it, what writers of earlier
// versions of the program, killed half way, left beside `destino`: they named their temporary file
// ".<final name>.XXXXXX" and held no lock on it. As such a file cannot say whether its writer
// still runs, it goes only once nothing was written in it for `quietud` (longer than any of those
// writings took), and while no one holds it locked. Answers the files it removed.
VB_EXPORTA std::vector<std::string> QuitarRestosJunto(const std::string& destino, std::chrono::seconds quietud);

}  // namespace vb
