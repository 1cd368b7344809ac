/*
 * Registers the component's two classes with the object factory under their identifiers.
 */
#include "SvrOrbeLib.h"

#include <memory>
#include <mutex>

#include "cMiscelaneos.h"
#include "cSaveAsRestore.h"
#include "com/Objeto.h"

namespace SvrOrbeLib {

void RegistrarClases() {
    static std::once_flag registradas;
    // call_once makes repeated or concurrent calls register them only once.
    std::call_once(registradas, [] {
        com::Register("SvrOrbeLib.cMiscelaneos", [] { return std::make_shared<cMiscelaneos>(); });
        com::Register("SvrOrbeLib.cSaveAsRestore", [] { return std::make_shared<cSaveAsRestore>(); });
    });
}

}  // namespace SvrOrbeLib
