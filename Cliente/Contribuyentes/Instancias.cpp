#include "Instancias.h"

#include "cConLista.h"
#include "cConSeleccion.h"

cConLista& oConLista() {
    static cConLista o;
    return o;
}

cConSeleccion& oConSeleccion() {
    static cConSeleccion o;
    return o;
}
