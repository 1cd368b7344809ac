/*
 * Each instance is a function-local static: it is built on its first call, C++ makes that first
 * build thread-safe, and it lives until the program exits.
 */
#include "Instancias.h"

#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Declaraciones/cDecLista.h"

cDecDatos60x& oDecDatos60x() {
    static cDecDatos60x o;
    return o;
}

cDecDatos620& oDecDatos620() {
    static cDecDatos620 o;
    return o;
}

cConcepto& oConcepto() {
    static cConcepto o;
    return o;
}

cDecLista& oDecLista() {
    static cDecLista o;
    return o;
}
