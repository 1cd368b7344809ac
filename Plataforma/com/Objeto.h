#pragma once
#include <functional>
#include <memory>
#include <string>

#include "vb/Error.h"
#include "Exporta.h"

namespace com {

// Base of every object created by class identifier.
class COM_EXPORTA Object {
public:
    virtual ~Object() = default;
};

using Factory = std::function<std::shared_ptr<Object>()>;

// Registers an in-process class (a stand-in of the platform) under its identifier.
COM_EXPORTA void Register(const std::string& classId, Factory factory);

// Binds every identifier "<library>.<class>" to a shared library file, loaded on first use
// and asked through its one exported factory `quelva_CreateObject`. A relative file name is
// looked for in the program folder. "svrQuelva" is bound to "libsvrQuelva.so" from the start.
// A library once loaded stays loaded: its objects may live until the program ends.
COM_EXPORTA void RegisterLibrary(const std::string& library, const std::string& file);

// Loads a bound library ahead of its first object, typically on another thread while the
// program does other work. An unknown name or a library that cannot be loaded is left as it
// was: the first object asked of it reports the error.
COM_EXPORTA void Preload(const std::string& library);

// Creates an object by class identifier, matched without regard to case. An unknown
// identifier or a library that cannot be loaded raises 429 naming the identifier.
COM_EXPORTA std::shared_ptr<Object> CreateObject(const std::string& classId);

// The same, as the interface the caller expects; another type raises 13.
template <class T>
std::shared_ptr<T> CreateObject(const std::string& classId) {
    auto object = std::dynamic_pointer_cast<T>(CreateObject(classId));
    if (!object) vb::Raise(vb::err::TypeMismatch);
    return object;
}

}  // namespace com

// The signature a server library exports (extern "C"): a new object, or nullptr for an
// identifier it does not know. The caller owns the object.
using quelva_CreateObject_fn = com::Object* (*)(const char* classId);
