#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vb {

// Files that reach their final name whole or not at all. A file is written beside its final name
// under a hidden temporary name of its own, ".<final name>.quelvaro-XXXXXX" (six letters or
// digits), held locked from its making until it took its place, was kept or was removed; so a
// writer killed half way leaves only that temporary file, unlocked, and QuitarRestos can tell it
// from one that another running copy of the program is still writing.

// A system call on a file failed: the file (or the folder) it was about and the system's error
// number, in code().
class FalloFichero : public std::system_error {
public:
    FalloFichero(std::string fichero, int codigo);
    const std::string& Fichero() const { return fichero_; }

private:
    std::string fichero_;
};

// What a system error number (errno) says of a failed write, as the program tells it to the user.
enum class CausaFallo {
    SinSitio,    // the disk, the user's quota or the size a file may reach takes no more
    SinPermiso,  // the file or its folder may not be written (also a read-only file system)
    NoExiste,    // the file's folder is not there
    Otra,
};
CausaFallo CausaDe(int codigo);

// The temporary file beside `junto`, made new and locked. When the object goes the file goes too,
// unless it was put in the place of another file or kept. Every failure raises FalloFichero.
class FicheroJunto {
public:
    explicit FicheroJunto(const std::string& junto);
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
    // Puts the file in the place of `destino`, in one step.
    void PonerEn(const std::string& destino);
    // Keeps the file, under a visible name beside it that no file has: `base` with the date and
    // time before its extension. Answers where it is.
    std::string Conservar(const std::string& base);

private:
    void Soltar();

    std::string ruta_;
    int fd_ = -1;
};

// Writes `contenido` as the file `destino` through a FicheroJunto: once it is written whole it
// replaces a file of that name in one step; on any failure a file of that name is left as it was,
// nothing else is left behind, and FalloFichero rises.
void EscribirEntero(const std::string& destino, std::string_view contenido);

// Removes from the folder the temporary files that writers killed half way left there: only names
// of that form, each only while no one holds it locked. Answers the files it removed.
std::vector<std::string> QuitarRestos(const std::string& carpeta);

// The same in the folder of `destino`, and, in the same listing of it, what writers of earlier
// versions of the program, killed half way, left beside `destino`: they named their temporary file
// ".<final name>.XXXXXX" and held no lock on it. As such a file cannot say whether its writer
// still runs, it goes only once nothing was written in it for `quietud` (longer than any of those
// writings took), and while no one holds it locked. Answers the files it removed.
std::vector<std::string> QuitarRestosJunto(const std::string& destino, std::chrono::seconds quietud);

}  // namespace vb
