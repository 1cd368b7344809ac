// The 620 entry form without its window: the checks of Aceptar and Imprimir and the save of the
// declaration with its parties.
#include "Declaracion620.h"

#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cDecDatos620.h"
#include "Registros.h"
#include "Reglas.h"

namespace {

namespace V = SvrQuelva::vBufferValidacion620;
namespace R = SvrQuelva::Regla620;

// The rules of the data server, with the message each shows and the box that takes the focus.
constexpr reglas::Regla kReglas[] = {
    {R::SinMarca, 191, false, cajas620::kMarca},
    {R::SinPotencia, 192, false, cajas620::kPotencia},
    {R::SinCilindrada, 193, false, cajas620::kCilindrada},
    {R::SinBastidor, 194, false, cajas620::kBastidor},
    {R::SinMatricula, 195, false, cajas620::kMatricula},
    {R::SinFechaMatricula, 196, false, cajas620::kFechaMat},
    {R::MatriculadoTrasVenta, 197, false, cajas620::kFechaMat},
    {R::SinPrecio, 199, false, cajas620::kPrecio},
    {R::SinBase, 167, false, cajas620::kBasei},
    {R::PrecioSobreBase, 200, false, cajas620::kBasei},
};

}  // namespace

std::span<const reglas::Regla> Declaracion620::ReglasServidor() { return kReglas; }

vb::Variant Declaracion620::VectorValidacion() const {
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::MARCA) = Variante(d_.MARCA());
    v(V::POTENCIA) = d_.POTENCIA();
    v(V::CILINDRADA) = d_.CILINDRADA();
    v(V::NBASTIDOR) = Variante(d_.NBASTIDOR());
    v(V::NMATRICULA) = Variante(d_.NMATRICULA());
    v(V::FECHAM) = d_.FECHAMAT();
    v(V::FECHAT) = d_.FECHATRA();
    v(V::ANOS) = d_.ANOS();
    v(V::PRECIOCV) = d_.PRECIOCV().Doble();
    v(V::EXENTO) = Variante(d_.EXENTO());
    v(V::BASEI) = d_.BASEI().Doble();
    return v;
}

vb::Variant Declaracion620::VectorDeclaracion() const { return d_.VectorDeclaracion(); }

bool Declaracion620::ValidarCampos() {
    return reglas::AtenderRegla(d_.ValidarDatosDeclaracion(VectorValidacion()), kReglas, foco_);
}

bool Declaracion620::ValidarTerceros() {
    // A sale has a buyer and a seller.
    return reglas::TercerosAceptados(d_.P_SUJ() == 0 ? 146 : d_.P_TRA() == 0 ? 150 : 0, d_.P_SUJ(), d_.P_TRA());
}

int32_t Declaracion620::GuardarDeclaracion() { return d_.GuardarDeclaracion(VectorDeclaracion()); }
