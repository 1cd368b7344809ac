#pragma once
#include <cstdint>

#include <QString>

#include "vb/Error.h"

// Two copies of the program may work on one user database at once. What the saves tell the user
// when the other copy is in their way, in the user's language.

// The database engine's error for a file that another copy kept locked past the wait.
constexpr int32_t kErrBloqueada = 3260;

// Whether an error of the data server says the other copy kept the file locked past the wait.
bool BloqueadaPorOtraCopia(const vb::Error& e);
// Another copy is saving: the user waits for it and tries again.
QString OtraCopiaGuardando();
// The question after a save refused because another copy changed what it would write over.
QString PreguntaRecargar();
