#pragma once
// What libquelva-SvrOrbeLib shows to the binaries that link it: a class or function its headers mark with
// this. The library is built with everything else hidden, so only these are called from outside.
#define ORBE_EXPORTA __attribute__((visibility("default")))
