#include "Instancias.h"

ColeccionTerceros& colSujetosPasivos() {
    static ColeccionTerceros o;
    return o;
}

ColeccionTerceros& colTransmitentes() {
    static ColeccionTerceros o;
    return o;
}
