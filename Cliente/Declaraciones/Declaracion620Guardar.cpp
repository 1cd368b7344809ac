// The 620 entry form without its window: the checks of Aceptar and Imprimir and the save of the
// declaration with its parties.
#include "Declaracion620.h"

#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cDecDatos620.h"
#include "Registros.h"

namespace {

namespace V = SvrQuelva::vBufferValidacion620;
namespace D = SvrQuelva::vBufferDeclaracion620;

// The rules of the data server, with the message each shows and the box that takes the focus.
constexpr reglas::Regla kReglas[] = {
    {1, 191, false, cajas620::kMarca},     {2, 192, false, cajas620::kPotencia},  {3, 193, false, cajas620::kCilindrada},
    {4, 194, false, cajas620::kBastidor},  {5, 195, false, cajas620::kMatricula}, {6, 196, false, cajas620::kFechaMat},
    {7, 197, false, cajas620::kFechaMat},  {9, 199, false, cajas620::kPrecio},    {11, 167, false, cajas620::kBasei},
    {10, 200, false, cajas620::kBasei},
};

}  // namespace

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

vb::Variant Declaracion620::VectorDeclaracion() const {
    vb::Variant v = reglas::VectorDeclaracion(d_, d_.FECHATRA(), D::Ultimo);
    v(D::MARCA) = Variante(d_.MARCA());
    v(D::POTENCIA) = d_.POTENCIA();
    v(D::GASOLINA) = Variante(d_.GASOLINA());
    v(D::DIESEL) = Variante(d_.DIESEL());
    v(D::CILINDRADA) = d_.CILINDRADA();
    v(D::NBASTIDOR) = Variante(d_.NBASTIDOR());
    v(D::NMATRICULA) = Variante(d_.NMATRICULA());
    v(D::FECHAM) = d_.FECHAMAT();
    v(D::ANOS) = d_.ANOS();
    v(D::PRECIOCV) = d_.PRECIOCV().Doble();
    v(D::EXENTO) = Variante(d_.EXENTO());
    v(D::BASEI) = d_.BASEI().Doble();
    v(D::TIPOIMP) = d_.TIPOIMP();
    return v;
}

bool Declaracion620::ValidarCampos() {
    return reglas::AtenderRegla(d_.ValidarDatosDeclaracion(VectorValidacion()), kReglas, foco_);
}

bool Declaracion620::ValidarTerceros() {
    // A sale has a buyer and a seller.
    return reglas::TercerosAceptados(d_.P_SUJ() == 0 ? 146 : d_.P_TRA() == 0 ? 150 : 0, d_.P_SUJ(), d_.P_TRA());
}

int32_t Declaracion620::GuardarDeclaracion() { return d_.GuardarDeclaracion(VectorDeclaracion()); }
