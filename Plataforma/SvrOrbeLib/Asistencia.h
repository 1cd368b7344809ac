#pragma once
#include <string>

#include "Exporta.h"

namespace SvrOrbeLib {

// True for an absolute web address: "http://" or "https://" (any case), a host of letters,
// digits, dots and hyphens with an optional port, and a rest without blanks, control
// characters, quotes, angle brackets, braces, bars, carets, grave accents or backslashes.
// Anything else (another scheme, a file, a command) is not opened.
ORBE_EXPORTA bool EsDireccionWeb(const std::string& direccion);

// The component's settings file, SvrOrbeLib.ini in the program folder.
std::string FicheroConfiguracionPrograma();

// The address of the on-line assistance in a language: the key "Castellano" or "Euskera" of
// the section [AsistenciaOnline] of the settings file, or the component's own address when the
// file or the key is missing. The value is given as written; the caller checks it.
ORBE_EXPORTA std::string DireccionAsistencia(const std::string& ficheroConfiguracion, bool euskera);

}  // namespace SvrOrbeLib
