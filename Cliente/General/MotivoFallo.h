#pragma once
#include <cstdint>

#include <QString>

#include "vb/FicheroJunto.h"

// Why a file or the database could not be written, as the user is told it, in the user's language.

// The database engine's error for a disk, a quota or a file size that takes no more.
constexpr int32_t kErrDiscoLleno = 3026;

// The cause in words, to follow a colon ("no queda espacio en el disco"); "" for one that says no
// more than that the write failed.
QString MotivoFallo(vb::CausaFallo causa);
