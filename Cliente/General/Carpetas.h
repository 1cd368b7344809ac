#pragma once
#include <QString>

// Where the program and its data lie: read by start-up and by every screen that shows or writes
// a file beside the program.

// The folder of the program file, without a trailing "/".
QString CarpetaPrograma();

// The data folder of a program folder, ending in "/": "Tablas" in the program folder, or
// beside the first folder of its path whose name begins with "cliente" (any case).
QString RutaDeTablas(const QString& carpetaPrograma);
// Sets RutaTablas, RutaBDLec and RutaBDMod; the files are not looked at.
void InicializarTodo(const QString& carpetaPrograma);
// The backups folder of a program folder, ending in "/", where the backup of the user database
// goes under the name kCopiaDatos.
QString CarpetaCopias(const QString& carpetaPrograma);
inline constexpr char kCopiaDatos[] = "QuelvaMod_bak.mdb";
