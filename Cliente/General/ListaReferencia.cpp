/*
 * Fills the lists from (2, rows) arrays and searches them item by item. ListasDomicilio reloads
 * its three lists in turn, reusing one Variant for every read.
 */
#include "ListaReferencia.h"

#include "general.h"

void ListaReferencia::Cargar(const vb::Variant& datos) {
    for (int32_t i = datos.LBound(2); i <= datos.UBound(2); ++i)
        elementos_.push_back({TextoLista(datos(0, i)), TextoLista(datos(1, i))});
}

QString ListaReferencia::Texto(const QString& clave) const {
    for (const Elemento& e : elementos_)
        if (e.clave == clave) return e.texto;
    return QString();
}

int32_t ListaReferencia::BuscarTexto(const QString& inicio) const {
    for (size_t i = 0; i < elementos_.size(); ++i)
        if (elementos_[i].texto.startsWith(inicio, Qt::CaseInsensitive)) return static_cast<int32_t>(i) + 1;
    return 0;
}

void ListasDomicilio::Cargar() {
    vb::Variant datos;
    LeerVias(SqlVias(), datos);
    // Emptying is needed because Cargar appends to what the list already holds.
    vias.Vaciar();
    vias.Cargar(datos);
    LeerProvincias(SqlProvincias(), datos);
    provincias.Vaciar();
    provincias.Cargar(datos);
    LeerMunicipios(SqlMunicipios(), datos);
    municipios.Vaciar();
    municipios.Cargar(datos);
}
