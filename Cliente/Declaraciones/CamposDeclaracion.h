#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include <QString>

#include "Declaraciones/Carga.h"
#include "Declaraciones/ImporteRegistro.h"
#include "General/CampoBuffer.h"
#include "General/general.h"
#include "Registros.h"
#include "Terceros/CajasTer.h"
#include "vb/Conversion.h"
#include "vb/Variant.h"

namespace campos {

// A rate the database keeps in single precision, read back with its two decimals.
template <auto Campo, class R>
CampoBuffer<R> Porcentaje(int32_t lugar) {
    return {lugar, [](const R& r) { return vb::Variant(r.*Campo); },
            [](R& r, const vb::Variant& v) { r.*Campo = carga::DosDecimales(v); }};
}
// How an amount's box takes it: worked out by the form in 11 whole digits or in 12, or typed by
// the user in 12.
enum class CajaImporte { Calculada, CalculadaLarga, Tecleada };

// An amount and its box: its units out, a stored fraction of a unit rounded in.
template <auto Campo, class R>
CampoBuffer<R> Importe(int32_t lugar, const char* caja, CajaImporte como) {
    CampoBuffer<R> c{lugar, [](const R& r) { return vb::Variant((r.*Campo).Doble()); },
                     [](R& r, const vb::Variant& v) { r.*Campo = r.Redondeado(vb::CDbl(v)); }};
    c.importe = Campo;
    c.caja = caja;
    c.larga = como != CajaImporte::Calculada;
    c.tecleado = como == CajaImporte::Tecleada;
    return c;
}

// The record's amounts and their boxes, as its field table names them.
template <class R>
std::vector<ImporteRegistro<R>> ImportesDe(std::span<const CampoBuffer<R>> tabla) {
    std::vector<ImporteRegistro<R>> importes;
    for (const CampoBuffer<R>& c : tabla)
        if (c.importe) importes.push_back({c.caja, c.importe, c.larga, c.tecleado});
    return importes;
}

// The controls of the common part on a declaration's form: the total's box; the reference's box,
// and whether it shows the reference as typed (else the form computes what it shows); the model's
// box and the frame of the currency's options.
struct CajasComunes {
    const char* total;
    const char* referencia;
    bool referenciaTecleada;
    const char* modelo;
    const char* moneda;
};

// The common part of both declaration layouts, which stands at the same entries in both, then
// the model's own fields; `Fecha` is the record's date of the declaration, and the total is worked
// out from what that date's concept asks. The first subject's identity number and name are typed
// on the party form.
template <class R, auto Fecha>
std::vector<CampoBuffer<R>> ConParteComun(const CajasComunes& cajas, std::initializer_list<CampoBuffer<R>> propios) {
    namespace C = SvrQuelva::vBufferDeclaracion60X;
    static_assert(C::MONEDA == SvrQuelva::vBufferDeclaracion620::MONEDA &&
                  C::FECHADT == SvrQuelva::vBufferDeclaracion620::FECHADT);
    std::vector<CampoBuffer<R>> t = {
        Numero<&R::csde_, R>(C::CSDE),
        cajas.referenciaTecleada ? Texto<&R::referencia_, R>(C::REFERENCIA).EnCaja(cajas.referencia)
                                 : Texto<&R::referencia_, R>(C::REFERENCIA).Muestra(cajas.referencia),
        Numero<&R::cspr_, R>(C::CSPR),
        Texto<&R::modelo_, R>(C::MODELO).Conserva().Muestra(cajas.modelo),
        Texto<&R::dnisp_, R>(C::DNISP).Muestra(cajasTer::kDni),
        Texto<&R::nombresp_, R>(C::NOMBRESP).Muestra(cajasTer::kNombre),
        Numero<Fecha, R>(C::FECHADT),
        Importe<&R::total_, R>(C::TOTAL, cajas.total, CajaImporte::Calculada).SegunFecha(),
        Texto<&R::moneda_, R>(C::MONEDA).Empieza("E").Muestra(cajas.moneda),
    };
    t.insert(t.end(), propios);
    return t;
}

}  // namespace campos
