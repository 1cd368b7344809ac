#pragma once
// The number of the runtime error an action raises, 0 when it raises none.
#include <cstdint>

#include "vb/Error.h"

inline int32_t ErrorDe(auto&& accion) {
    try {
        accion();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}
