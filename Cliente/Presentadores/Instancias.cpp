/*
 * Each accessor keeps a function-local static, built on its first call and destroyed at program
 * exit, so every caller shares one instance.
 */
#include "Instancias.h"

#include "cPreDatos.h"
#include "cPreDeclaraciones.h"
#include "cPreLista.h"
#include "cPreSeleccion.h"

cPreDatos& oPreDatos() {
    static cPreDatos instancia;
    return instancia;
}

cPreLista& oPreLista() {
    static cPreLista instancia;
    return instancia;
}

cPreSeleccion& oPreSeleccion() {
    static cPreSeleccion o;
    return o;
}

cPreDeclaraciones& oPreDeclaraciones() {
    static cPreDeclaraciones instancia;
    return instancia;
}
