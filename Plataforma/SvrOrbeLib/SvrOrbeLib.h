#pragma once
#include "Exporta.h"

namespace SvrOrbeLib {

// Registers the component's classes ("SvrOrbeLib.<class>") with the object factory. Static
// libraries lose self-registering objects at link time, so whoever creates these classes by
// identifier calls this first; calling it again does nothing.
ORBE_EXPORTA void RegistrarClases();

}  // namespace SvrOrbeLib
