#include "Instancias.h"

#include "cConLista.h"

cConLista& oConLista() {
    static cConLista o;
    return o;
}
