#pragma once
#include <cstdint>

#include <QByteArray>
#include <QString>

// The notices of a data copy (its error file) while the copy is being stored. They are kept whole,
// under a name of their own beside the error file, with the counts of rows the user database holds
// once the copy is stored, from before the commit until the error file took its place; a copy
// killed in between leaves them there, and the next start of the program tells from those counts
// whether the copy was stored: then the error file is written from them, otherwise they go. So the
// error file exists exactly when the copy was stored, wherever a kill comes.

// The error file of a copy into the user database `usuario`: beside it, in the program's own data
// folder, since the earlier installation may be on a medium that cannot be written.
QString FicheroErroresTraspaso(const QString& usuario);

// Rows of the user database: declarations, taxpayers, presenters.
struct CuentasTraspaso {
    int32_t declaraciones = 0, contribuyentes = 0, presentadores = 0;
};

// Keeps the notices `contenido` of a copy into `usuario` that leaves it with `despues` rows, whole;
// raises vb::FalloFichero when they cannot be written.
void AnotarAvisosPendientes(const QString& usuario, const CuentasTraspaso& despues, const QByteArray& contenido);

// The notices are in their file: what was kept of them goes.
void OlvidarAvisosPendientes(const QString& usuario);

// At start-up: notices a killed copy left are written as its error file when the user database
// holds the rows that copy stored, and go when it does not. Notices that cannot be written yet
// stay for the next start.
void CompletarAvisosPendientes(const QString& usuario);
