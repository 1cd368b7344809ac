#include "ColeccionTerceros.h"

#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace {
namespace L = SvrQuelva::vBufferResultadoSP;

std::deque<cTerceros>& Vacia() {
    static std::deque<cTerceros> vacia;
    return vacia;
}

QString Texto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

cTerceros DeLaFila(const vb::Variant& v, int32_t i) {
    cTerceros t;
    t.CST(vb::CInt(v(L::CST, i)));
    t.CSCO(vb::CLng(v(L::CSCO, i)));
    t.TIPODNI(Texto(v(L::TIPODNI, i)));
    t.DNI(Texto(v(L::DNIT, i)));
    t.NOMBRE(Texto(v(L::NOMBRET, i)));
    t.SIGLAS(Texto(v(L::VIAT, i)));
    t.DIRECCION(Texto(v(L::DOMICILIOT, i)));
    t.NUMERO(vb::CLng(v(L::NUMEROT, i)));
    t.LETRA(Texto(v(L::LETRAT, i)));
    t.ESCALERA(Texto(v(L::ESCALERAT, i)));
    t.PISO(Texto(v(L::PISOT, i)));
    t.MANO(Texto(v(L::MANOT, i)));
    t.TIPODOMI(Texto(v(L::TIPODOMI, i)));
    t.PAIS(Texto(v(L::PAIS, i)));
    t.CODPROV(CodigoConCeros(v(L::CODPROVT, i), QStringLiteral("00")));
    t.NOMPROV(Texto(v(L::NOMPROVT, i)));
    t.CODPOS(CodigoPostal(v(L::CODPOST, i), t.TIPODOMI()));
    t.CODMUN(Texto(v(L::CODMUN, i)));
    t.NOMMUN(Texto(v(L::NOMMUN, i)));
    t.PORCEN(vb::CDbl(v(L::PPARTI, i)));
    t.Enlace(Texto(v(L::DNIC, i)), Texto(v(L::NOMBREC, i)));
    return t;
}
}  // namespace

void ColeccionTerceros::Crear() {
    if (!entradas_) entradas_.emplace();
}

cTerceros& ColeccionTerceros::Add(const cTerceros& tercero) {
    Crear();
    return entradas_->emplace_back(tercero);
}

void ColeccionTerceros::Cargar(const vb::Variant& vBufferResultado) {
    Nothing();
    if (!vBufferResultado.isArray()) return;
    Crear();
    for (int32_t i = vBufferResultado.LBound(2); i <= vBufferResultado.UBound(2); ++i)
        entradas_->push_back(DeLaFila(vBufferResultado, i));
}

std::deque<cTerceros>::iterator ColeccionTerceros::begin() {
    return entradas_ ? entradas_->begin() : Vacia().begin();
}
std::deque<cTerceros>::iterator ColeccionTerceros::end() {
    return entradas_ ? entradas_->end() : Vacia().end();
}
std::deque<cTerceros>::const_iterator ColeccionTerceros::begin() const {
    return entradas_ ? entradas_->cbegin() : Vacia().cbegin();
}
std::deque<cTerceros>::const_iterator ColeccionTerceros::end() const {
    return entradas_ ? entradas_->cend() : Vacia().cend();
}

std::vector<cTerceros*> ColeccionTerceros::Vivos() {
    std::vector<cTerceros*> vivos;
    for (cTerceros& t : *this)
        if (t.Vivo()) vivos.push_back(&t);
    return vivos;
}

std::vector<const cTerceros*> ColeccionTerceros::Vivos() const {
    std::vector<const cTerceros*> vivos;
    for (const cTerceros& t : *this)
        if (t.Vivo()) vivos.push_back(&t);
    return vivos;
}

int32_t ColeccionTerceros::NumeroVivos() const { return static_cast<int32_t>(Vivos().size()); }

const cTerceros* ColeccionTerceros::PrimerVivo() const {
    for (const cTerceros& t : *this)
        if (t.Vivo()) return &t;
    return nullptr;
}

cTerceros* ColeccionTerceros::BuscarVivo(const QString& dni) {
    for (cTerceros& t : *this)
        if (t.Vivo() && t.DNI() == dni) return &t;
    return nullptr;
}

const cTerceros* ColeccionTerceros::BuscarVivo(const QString& dni) const {
    return const_cast<ColeccionTerceros*>(this)->BuscarVivo(dni);
}

const cTerceros* ColeccionTerceros::BuscarCST(int16_t cst) const {
    for (const cTerceros& t : *this)
        if (t.CST() == cst) return &t;
    return nullptr;
}

int16_t ColeccionTerceros::UltimoCST() const {
    return entradas_ && !entradas_->empty() ? entradas_->back().CST() : int16_t{0};
}
