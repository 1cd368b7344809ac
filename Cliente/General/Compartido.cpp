/*
 * Each accessor returns one function-local static, built on its first call and kept until the
 * process ends; C++11 makes that first construction thread-safe.
 */
#include "Compartido.h"

#include "Correcciones.h"
#include "cActOnline.h"
#include "cFecha.h"
#include "cGeneral.h"
#include "cImOf.h"

cGeneral& oGeneral() {
    static cGeneral o;
    return o;
}

cFecha& oFecha() {
    static cFecha o;
    return o;
}

cActOnline& oActOnline() {
    static cActOnline o;
    return o;
}

cImOf& oImOf() {
    static cImOf o;
    return o;
}

Correcciones& oCorrecciones() {
    static Correcciones o;
    return o;
}

ValoresGenerales& Valores() {
    static ValoresGenerales v;
    return v;
}
