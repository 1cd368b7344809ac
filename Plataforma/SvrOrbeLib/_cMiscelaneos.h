#pragma once
#include <string>

#include "com/Objeto.h"

namespace SvrOrbeLib {

// The miscellaneous services of the component, created as "SvrOrbeLib.cMiscelaneos".
class _cMiscelaneos : public com::Object {
public:
    // True when the text is a well-formed official Spanish identity number with its correct
    // check character: NIF of a person, NIE, NIF of K, L or M, or CIF of an entity.
    virtual bool ValidaNifCif(const std::string& nif) = 0;
};

}  // namespace SvrOrbeLib
