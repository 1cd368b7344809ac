#include "Instancias.h"

#include "cPreDatos.h"
#include "cPreLista.h"

cPreDatos& oPreDatos() {
    static cPreDatos instancia;
    return instancia;
}

cPreLista& oPreLista() {
    static cPreLista instancia;
    return instancia;
}
