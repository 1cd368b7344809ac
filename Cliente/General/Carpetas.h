#pragma once
#include <QString>

// Where the program and its data lie: read by start-up and by every screen that shows or writes
// a file beside the program.
//
// A built program (the build folder, the tests) keeps its data beside its own folder. An installed
// one lies in <prefix>/<libdir>/quelvaro, its read-only files (help, reference database, the empty
// user database) in <prefix>/<datadir>/quelvaro, and writes nothing there: each user's data go to
// the user's data folder ($XDG_DATA_HOME/quelvaro when the variable is an absolute path, otherwise
// ~/.local/share/quelvaro; the home from HOME, or from the account's entry where HOME is unset). The prefix
// is the one the program is found under, so an installed tree moved elsewhere still finds its files.

// The folder of the program file, without a trailing "/".
QString CarpetaPrograma();

// Whether the program in this folder is an installed one.
bool ProgramaInstalado(const QString& carpetaPrograma);
// The folder of the program's read-only files, without a trailing "/": the installed data folder,
// or the program folder of a built program.
QString CarpetaRecursos(const QString& carpetaPrograma);
// The folder the program writes its own files in (data, backups, the default export), without a
// trailing "/": the user's data folder of an installed program, the program folder of a built one.
QString CarpetaPropia(const QString& carpetaPrograma);

// The taxpayer interchange file that the export and the import propose: "Contri.txt" in the
// program's own folder for a built program; in the user's documents folder for an installed one
// (the desktop's, where it exists), else in the home, where the user finds it to hand on.
QString FicheroIntercambio(const QString& carpetaPrograma);

// The data folder of a program folder, ending in "/": "Tablas" in the program folder, or
// beside the first folder of its path whose name begins with "cliente" (any case); "Tablas" in
// the user's folder for an installed program.
QString RutaDeTablas(const QString& carpetaPrograma);
// The office's settings of an installed program (its update address), a file of the
// administrator's that no package owns, in the system's configuration folder of the prefix the
// program lies under: /etc/quelvaro/actualizacion.ini under /usr. Empty for a built program.
QString FicheroAjustesOficina(const QString& carpetaPrograma);
// Sets RutaTablas, RutaBDLec and RutaBDMod; the files are not looked at.
void InicializarTodo(const QString& carpetaPrograma);
// The program's own files are no writer's target, whatever account runs it: an installed program's
// folder and its read-only files, a built one's reference database and help (vb::ReservarAlPrograma).
void ReservarFicherosPropios(const QString& carpetaPrograma);
// At an installed program's start, the user's data folder with the empty user database, made when
// the user has none yet, its folders the account's alone (0700) and the database too (0600). The
// first start of this version closes what an earlier one may have left open to others (every folder
// and file of the account's under the data folder and the state folder) and records in the data
// folder that it did: later starts change no mode the user set meanwhile.
// A failure raises vb::FalloFichero about the file or folder it met: the home (ENOENT) when the
// account's home is missing, an empty name when the account has none.
void PrepararCarpetaDatos(const QString& carpetaPrograma);
// The backups folder of a program folder, ending in "/", where the backup of the user database
// goes under the name kCopiaDatos: "backups" in the program's own folder (CarpetaPropia).
QString CarpetaCopias(const QString& carpetaPrograma);
inline constexpr char kCopiaDatos[] = "QuelvaMod_bak.mdb";
