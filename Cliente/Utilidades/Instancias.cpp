/*
 * Gives the one cExportar, a function-local static built on its first call.
 */
#include "Instancias.h"

#include "cExportar.h"

cExportar& oExportar() {
    static cExportar o;
    return o;
}
