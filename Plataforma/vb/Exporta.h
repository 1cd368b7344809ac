#pragma once
// What libquelva-vb shows to the binaries that link it: a class or function its headers mark with
// this. The library is built with everything else hidden, so only these are called from outside.
#define VB_EXPORTA __attribute__((visibility("default")))
