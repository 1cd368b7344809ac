#pragma once
#include <string>

#include "Exporta.h"

namespace vb {

// The folders of the account the program runs as, as the base-directory convention of the desktop
// gives them.

// The account's home: HOME, or, where it is unset or empty, the home of the account's entry in the
// system's list of accounts. Empty when neither names one.
VB_EXPORTA std::string CarpetaPersonal();

// The base folder that the convention's variable names (XDG_DATA_HOME, XDG_STATE_HOME...): its
// value when it is an absolute path (a relative or empty one is ignored, as the convention says),
// or `predeterminada` under the home ("~/.local/share"). Empty when there is no home either.
VB_EXPORTA std::string CarpetaBase(const char* variable, const char* predeterminada);

// Makes the folder and every missing folder on its way, each one its owner's only (0700) whatever
// the file creation mask, as the convention asks of a folder it makes. A folder already there keeps
// its permissions. A failure raises FalloFichero about the folder that could not be made.
VB_EXPORTA void CrearCarpetaPrivada(const std::string& carpeta);

}  // namespace vb
