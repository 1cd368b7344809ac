#pragma once
#include <string>

#include "vb/Error.h"

namespace svr {

// Members whose work is not written yet answer with this error, so that every class identifier
// can be created and every member reached meanwhile.
[[noreturn]] inline void Pendiente(const std::string& miembro) {
    throw vb::Error(445, "svrQuelva", miembro + ": not implemented");
}

}  // namespace svr
