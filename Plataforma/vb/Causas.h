#pragma once
#include <cstdint>
#include <string>

#include "Exporta.h"

namespace vb {

// Why a file, a save, a backup or a restore failed, as the user is told it: one vocabulary for
// every writer and every save, with one wording per language. The system's or the engine's own
// text never stands in for it.
enum class CausaFallo {
    DiscoLleno,     // the disk or the user's quota takes no more
    TemporalLleno,  // the temporary folder takes no more (the data disk may have room)
    FicheroGrande,  // the file may not grow further (the size the system lets a file reach)
    SinPermiso,     // the file or its folder may not be written or read by this user
    SoloLectura,    // the disk or the folder is read-only
    EnUso,          // another copy of the program or another program holds the file
    BaseAbierta,    // the file is a database a running copy of the program works on (MarcarEnUso)
    DelPrograma,    // the file is one of the program's own (ReservarAlPrograma), which no writer replaces
    NoEsBase,       // the file is damaged or is no database
    SinCarpeta,     // the file or its folder is not there
    NoEsFichero,    // the name is a folder or a special file, not a file
    NombreLargo,    // the name of the file, or of a folder on its way, is longer than the system takes
    Otra,
};

// The program's own number for the one cause the system has none for, given where a system error
// number would be (FalloFichero): the file is a database a running copy of the program works on.
// Past every number the system gives.
inline constexpr int kBaseAbierta = 0x10000;
// And the same for a file of the program's own (ReservarAlPrograma), whatever the account.
inline constexpr int kFicheroPropio = 0x10001;

// The cause a system error number (errno), kBaseAbierta or kFicheroPropio gives.
VB_EXPORTA CausaFallo CausaDe(int codigo);

// The database engine's numbers of the failures of a file, by which the database layer raises
// them, the data server passes them on and the program reads them.
namespace motor {
constexpr int32_t FileNotFound = 3024;  // the database file does not exist
constexpr int32_t DiskFull = 3026;      // the disk or the user's quota takes no more
constexpr int32_t FileTooLarge = 3036;  // the file has reached the size the system lets it reach
constexpr int32_t ReadOnly = 3027;      // the database is read-only
constexpr int32_t Damaged = 3049;       // the database file is damaged
constexpr int32_t CannotOpen = 3051;    // the file cannot be opened (permissions...)
constexpr int32_t Locked = 3260;        // locked by another user past the wait
constexpr int32_t NotADatabase = 3343;  // the file is not a database
}  // namespace motor

// The cause an error number of the database engine gives; Otra for a number that is no failure of
// the file.
VB_EXPORTA CausaFallo CausaDeMotor(int32_t numero);
// Whether the cause is a place that takes no more: a full disk, a file at its size limit, a full
// temporary folder (what was not written may be once there is room).
VB_EXPORTA bool SinSitio(CausaFallo causa);
// Whether an error number of the database engine says so.
VB_EXPORTA bool SinSitioMotor(int32_t numero);

// What was being done with a file when it failed.
enum class Accion { Leer, Escribir, Crear, Guardar };
// Which file it was, as the sentence names it.
enum class ClaseFichero {
    Fichero,          // a file the user chose or the program writes for him
    Errores,          // the import's error file
    ErroresTraspaso,  // the data copy's error file
    CopiaSeguridad,   // a backup of the user database
};

// The cause in words, in Spanish or in Basque, to follow a colon: "no queda espacio en el disco".
// A file that was being read is told as such where the words differ ("no permission to read").
VB_EXPORTA std::string Palabras(CausaFallo causa, bool euskera, Accion accion = Accion::Escribir);
// The one sentence of a file that could not be read, written, created or saved: the action, the
// file (its path as the user knows it) and the cause, ending in a full stop:
//   "No se ha podido escribir el fichero de errores /datos/Errores.txt: no queda espacio en el disco."
//   "Ezin izan da /datos/Errores.txt akatsen fitxategia idatzi: diskoan ez dago leku librerik."
VB_EXPORTA std::string FraseFallo(Accion accion, ClaseFichero clase, const std::string& fichero, CausaFallo causa, bool euskera);
// What the user may do about the cause before he tries again, as a sentence ("Libere espacio en el
// disco y vuelva a intentarlo."); empty when there is nothing he can do from the program's side.
VB_EXPORTA std::string Remedio(CausaFallo causa, bool euskera);

}  // namespace vb
