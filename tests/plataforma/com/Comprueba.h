#pragma once
#include <string>

#include "com/Objeto.h"

// The interface of the test library's one class, shared by the library and the tests as the
// server's interfaces are shared by the server and the program.
class IComprueba : public com::Object {
public:
    // Which factory made the object, and the identifier it was asked for.
    virtual std::string Origen() const = 0;
    virtual std::string Identificador() const = 0;
    // The order of this object among those the library's factory has made.
    virtual int Numero() const = 0;
};
