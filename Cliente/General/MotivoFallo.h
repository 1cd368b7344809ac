#pragma once
#include <cstdint>
#include <string>

#include <QString>

#include "vb/Causas.h"
#include "vb/Error.h"

// Why a file or the database could not be written, as the user is told it, in the user's language:
// the one vocabulary of causes (vb::CausaFallo), to follow a colon ("no queda espacio en el disco").

QString MotivoFallo(vb::CausaFallo causa);
// The one sentence of a file that could not be read, written, created or saved (vb::FraseFallo),
// the path shown with the system's separators.
QString FraseFallo(vb::Accion accion, vb::ClaseFichero clase, const QString& fichero, vb::CausaFallo causa);
// What the user may do about the cause before he tries again, as a sentence; empty when nothing.
QString RemedioFallo(vb::CausaFallo causa);

// The cause of an error the database engine raised, by its number. The engine's own text is for the
// log (the program's error output), never for a box.
QString MotivoFallo(const vb::Error& error);

// The error's number, its source and the engine's own text, written to the log (the program's error
// output): where the engine's words go instead of a box.
void AnotarError(int32_t numero, const std::string& origen, const QString& texto);
void AnotarError(const vb::Error& error);

// Whether the engine's error is one of a file the vocabulary has words for.
bool FalloDeFichero(const vb::Error& error);

// What the user is told of an error: for one about the reference database that is no longer there,
// that the program was removed or replaced while it ran and must be started again; for one the
// database engine raised, its cause in words as a
// sentence ("No queda espacio en el disco."), the engine's own text going to the log; for any other
// error, its description.
QString DescripcionParaElUsuario(const vb::Error& error);
