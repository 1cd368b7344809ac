/*
 * Turns one row of the server's taxpayer list into a record, then fits each of its text fields to
 * that field's width in the interchange file; ClaveDeLista reads only the key, with the same rule
 * for numbers.
 */
#include "RegistroContribuyente.h"

#include "General/general.h"
#include "Intercambio.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace {

namespace L = SvrQuelva::vBufferListaContribuyentesTodo;

// A number of the list; a text that is not one counts as 0.
int32_t Numero(const vb::Variant& lista, int32_t campo, int32_t fila) {
    // A numeric value converts directly. A string converts only if IsNumeric accepts it, and is
    // then cast to int32. Null, empty or any other value reads 0.
    const vb::Variant v = ValorCampo(lista, campo, fila);
    if (v.isNumber()) return vb::CLng(v);
    const std::string t = v.isString() ? v.str() : std::string();
    return vb::IsNumeric(vb::Variant(t)) ? static_cast<int32_t>(vb::Val(t)) : 0;
}

}  // namespace

int32_t RegistroContribuyente::ClaveDeLista(const vb::Variant& lista, int32_t fila) { return Numero(lista, L::CSCO, fila); }

RegistroContribuyente RegistroContribuyente::DeLista(const vb::Variant& lista, int32_t fila) {
    RegistroContribuyente r;
    auto texto = [&](int32_t campo) { return TextoCampo(lista, campo, fila); };
    auto numero = [&](int32_t campo) { return Numero(lista, campo, fila); };
    r.CSCO = numero(L::CSCO);
    r.TIPODNI = texto(L::TIPODNI);
    r.DNI = texto(L::DNIC);
    r.NOMBRE = texto(L::NOMBREC);
    r.VIA = texto(L::VIAC);
    r.DOMICILIO = texto(L::DOMICILIOC);
    r.NUMERO = numero(L::NUMEROC);
    r.LETRA = texto(L::LETRAC);
    r.ESCALERA = texto(L::ESCALERAC);
    r.PISO = texto(L::PISOC);
    r.MANO = texto(L::MANOC);
    r.TIPODOMICILIO = texto(L::TIPODOMI);
    r.PAIS = texto(L::PAIS);
    r.CODIGOPROVINCIA = numero(L::CODPROVC);
    r.NOMBREPROVINCIA = texto(L::NOMPROVC);
    r.CODIGOPOSTAL = numero(L::CODPOSC);
    r.CODIGOMUNICIPIO = numero(L::CODMUNC);
    r.NOMBREMUNICIPIO = texto(L::NOMMUNC);
    r.NUMSP = numero(L::NUMSP);
    r.NUMTR = numero(L::NUMTR);
    // Fitting runs last, so the record returned already holds what its line will hold.
    r.Ajustar();
    return r;
}

void RegistroContribuyente::Ajustar() {
    for (const intercambio::Campo& c : intercambio::Campos()) {
        // Entries of the field table with no text member are number fields and are left as they
        // are.
        if (!c.texto) continue;
        QString& t = this->*c.texto;
        // Example: with width 3, ABCD becomes ABC and A becomes A followed by two blanks.
        if (t.size() > c.ancho) t.truncate(c.ancho);
        else if (t.size() < c.ancho) t.resize(c.ancho, QLatin1Char(' '));
    }
}
