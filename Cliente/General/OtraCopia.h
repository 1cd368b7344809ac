#pragma once
#include <cstdint>

#include <QString>

#include "vb/Causas.h"
#include "vb/Error.h"

// Two copies of the program may work on one user database at once. What the saves tell the user
// when the other copy is in their way, in the user's language.

// Whether an error of the data server says the other copy kept the file locked past the wait.
bool BloqueadaPorOtraCopia(const vb::Error& e);
// The question after a save refused because another copy changed what it would write over.
QString PreguntaRecargar();
// A save refused because another copy changed what it would write over: `motivo` says what, the
// question `pregunta` follows, in a box titled `titulo`; true when the user answers Yes (No is the
// default: what was typed stays).
bool OfrecerRemedio(const QString& motivo, const QString& pregunta, const QString& titulo);
// The same with PreguntaRecargar: true when the stored data are to be loaded again.
bool OfrecerRecargar(const QString& motivo, const QString& titulo);
// The motive: `noGuardados` (what was not saved, "No se han guardado los datos del ...") because
// another copy changed it since it was opened.
QString CambiadoPorOtraCopia(const QString& noGuardados);
// A delete refused because some declaration names the record, though the list showed him in none:
// when the count the list read (`leidas`) is not the one stored now (`ahora`), another copy put
// him into declarations since, and the words say so; either way they say in how many declarations
// he is (`declaraciones`, each counted once whatever roles he has in it). Then `necesario`, the
// list's own message for a record that some declaration names.
QString BorradoEnDeclaraciones(int32_t leidas, int32_t ahora, int32_t declaraciones, const QString& necesario);
// What was not saved when it was a taxpayer, and the motive, whether the taxpayer form or the
// party form would have written over him.
QString ContribuyenteNoGuardado();
QString ContribuyenteCambiado();
