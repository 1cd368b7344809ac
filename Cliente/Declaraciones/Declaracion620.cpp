// The 620 entry form without its window: opening, display, dates, self-assessment and currency.
#include "Declaracion620.h"

#include <functional>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Compartido.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "General/general.h"
#include "dinero/FormatoNumero.h"
#include "dinero/Porcentaje.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

namespace {

// The tax on the sale of a used vehicle, in percent of the taxable base.
constexpr double kTipo = 4;

const QString kPotencia = QStringLiteral("##0.00");
const QString kCilindrada = QStringLiteral("#,###");
const QString kAnos = QStringLiteral("##0");

const QString kX = QStringLiteral("X");


}  // namespace

const Declaracion620::Regla Declaracion620::kReglasImportes[] = {
    {cajas620::kPrecio, nullptr, &Declaracion620::RechazoPrecio},
    // An exempt sale closes the base to the user.
    {cajas620::kBasei, &Pantalla620::baseiBloqueada, &Declaracion620::RechazoBase, true},
};

Declaracion620::Declaracion620() : ModeloDeclaracion(oDecDatos620(), pantalla_, true) {
    // The boxes as the form is built: an empty date box shows its mask.
    pantalla_.fechadt = pantalla_.fechamat = oFecha().FecVacia();
}

void Declaracion620::Mensaje(int id) { ui::MsgBox(reglas::Texto(id), ui::mb::Exclamation, reglas::Texto(141)); }

bool Declaracion620::FechaVacia(const QString& texto) const { return texto == oFecha().FecVacia(); }

// ---- Opening ----

void Declaracion620::InicializarDeclaracion() {
    if (d_.ENTRADA() != QLatin1String("A")) {
        // Back from a sub-screen: the record in memory is the declaration, marked changed unless
        // it comes back from printing, which saved whatever had changed.
        modificado_ = d_.ENTRADA() != QLatin1String("PI");
        ContarTerceros();
        FormatosMoneda();
        return;
    }
    modificado_ = false;
    SoltarTerceros();
    const QString& modo = d_.MODO();
    if (modo == QLatin1String("C")) {
        d_.CargarDeclaracion();
        FormatosMoneda();
        d_.CargarTablasMemoria();
    } else if (modo == QLatin1String("D")) {
        modificado_ = true;
        d_.CargarDeclaracion();
        CopiaEnEuros();
        CalcularValores();
        FormatosMoneda();
        d_.CargarTablasMemoria();
        d_.CSDE(0);
    }
}

std::vector<FormatoCaja> Declaracion620::FormatosMoneda(const QString& moneda) { return Formatos(moneda); }

std::span<const Declaracion620::Regla> Declaracion620::ReglasImportes() const { return kReglasImportes; }

// ---- Display ----

void Declaracion620::PresentaDatosDeclaracion() {
    Pantalla620& p = pantalla_;
    p.modelo = d_.MODELO();
    p.fechadt = oFecha().LongToString(d_.FECHATRA());
    p.pesetas = d_.Moneda() == dinero::Moneda::Pesetas;
    p.gasolina = d_.GASOLINA() == kX;
    p.diesel = d_.DIESEL() == kX;
    p.potencia = dinero::FormatearNumero(d_.POTENCIA(), kPotencia);
    p.cilindrada = dinero::FormatearNumero(d_.CILINDRADA(), kCilindrada);
    p.fechamat = oFecha().LongToString(d_.FECHAMAT());
    p.anos = dinero::FormatearNumero(d_.ANOS(), kAnos);
    p.exento = d_.EXENTO() == kX;
    p.baseiBloqueada = !d_.EXENTO().trimmed().isEmpty();
    p.tipoimp = dinero::Porcentaje(d_.TIPOIMP()).Texto();
    p.conPresentador = d_.CSPR() != 0;
    p.nombrepr = d_.NOMBREPR();
    p.dnipr = d_.DNIPR();
    p.nombresp = d_.NOMBRESP();
    p.dnisp = d_.DNISP();
}

// ---- Dates ----

bool Declaracion620::ValidarFechaTra(const QString& texto, bool avisar) {
    if (!oFecha().EsFecha(texto, 0)) {
        if (avisar) Mensaje(185);
        return false;
    }
    const int32_t fecha = oFecha().StringToLong(texto);
    if (fecha < oGeneral().FECMIN() || fecha > oGeneral().FECMAX()) {
        if (avisar)
            ui::MsgBox(reglas::MensajeRango(QStringLiteral("La Fecha de Transmisión"), QStringLiteral("Eskualdaketa data")),
                       ui::mb::Exclamation, reglas::Texto(141));
        return false;
    }
    if (fecha < d_.FECHAMAT()) {
        if (avisar) Mensaje(188);
        return false;
    }
    return true;
}

bool Declaracion620::ValidarFechaMat(const QString& texto, bool avisar) {
    if (FechaVacia(texto) || !oFecha().EsFecha(texto, 0)) {
        if (avisar) Mensaje(189);
        return false;
    }
    // Before the transfer date is known there is nothing to compare the registration with.
    if (d_.FECHATRA() != 0 && d_.FECHATRA() < oFecha().StringToLong(texto)) {
        if (avisar) Mensaje(190);
        return false;
    }
    return true;
}

bool Declaracion620::ComprobarFechaTra(const QString& texto) {
    if (!ValidarFechaTra(texto)) return false;
    d_.FECHATRA(oFecha().StringToLong(texto));
    return true;
}

bool Declaracion620::ComprobarFechaMat(const QString& texto) {
    if (!ValidarFechaMat(texto)) return false;
    d_.FECHAMAT(oFecha().StringToLong(texto));
    PresentaDatosDeclaracion();
    return true;
}

int16_t Declaracion620::AnosCirculacion(int32_t fechatra, int32_t fechamat) {
    if (fechatra == 0 || fechamat == 0) return 0;
    // yyyymmdd less yyyymmdd: the thousands of ten are the whole years, the anniversary counting.
    return static_cast<int16_t>((fechatra - fechamat) / 10000);
}

bool Declaracion620::FechaTenida(const QString& texto, int32_t fecha) {
    return texto != oFecha().FecVacia() && oFecha().StringToLong(texto) == fecha;
}

bool Declaracion620::TomarFechaTra(const QString& texto) {
    pantalla_.fechadt = texto;
    if (FechaTenida(texto, d_.FECHATRA()) || !ValidarFechaTra(texto, false)) return false;
    ComprobarFechaTra(texto);
    d_.ANOS(AnosCirculacion(d_.FECHATRA(), d_.FECHAMAT()));
    modificado_ = true;
    ComprobarMoneda();
    return true;
}

void Declaracion620::ComprobarFechaTraDejada() {
    const QString& texto = pantalla_.fechadt;
    if (FechaTenida(texto, d_.FECHATRA()) || ValidarFechaTra(texto)) return;
    pantalla_.fechadt = oFecha().LongToString(d_.FECHATRA());
    foco_ = QLatin1String(cajas620::kFecha);
}

// The registration date is checked and stored only once a transfer date has been typed.
bool Declaracion620::TomarFechaMat(const QString& texto) {
    if (FechaVacia(pantalla_.fechadt)) return false;
    pantalla_.fechamat = texto;
    if (FechaTenida(texto, d_.FECHAMAT()) || !ValidarFechaMat(texto, false)) return false;
    ComprobarFechaMat(texto);
    d_.ANOS(AnosCirculacion(d_.FECHATRA(), d_.FECHAMAT()));
    modificado_ = true;
    PresentaDatosDeclaracion();
    return true;
}

void Declaracion620::ComprobarFechaMatDejada() {
    const QString& texto = pantalla_.fechamat;
    if (FechaVacia(pantalla_.fechadt) || FechaTenida(texto, d_.FECHAMAT()) || ValidarFechaMat(texto)) return;
    pantalla_.fechamat = oFecha().LongToString(d_.FECHAMAT());
    foco_ = QLatin1String(cajas620::kFechaMat);
}

// ---- Self-assessment and currency ----

void Declaracion620::CalcularValores() {
    d_.TIPOIMP(d_.BASEI() != 0 ? kTipo : 0);
    d_.TOTAL(d_.Redondeado(d_.TIPOIMP() * d_.BASEI().Doble() / 100));
}

void Declaracion620::ElegirMotor(bool diesel) {
    modificado_ = true;
    d_.GASOLINA(diesel ? QString() : kX);
    d_.DIESEL(diesel ? kX : QString());
    PresentaDatosDeclaracion();
}

void Declaracion620::MarcarExento(bool marcado) {
    modificado_ = true;
    if (marcado) {
        d_.EXENTO(kX);
        d_.BASEI(d_.Cero());
        CalcularValores();
    } else {
        d_.EXENTO(QString());
    }
    PresentaDatosDeclaracion();
}

// ---- Boxes left by the user ----

bool Declaracion620::TomarTexto(QString cDecDatos620::*campo, const QString& texto) {
    // Through std::invoke: GCC's check of dynamic types misreads `(d_.*campo)` on this reference
    // member of a class with a vtable, and would stop the sanitized build on a sound call.
    QString& valor = std::invoke(campo, d_);
    if (texto == valor) return false;
    valor = texto;
    modificado_ = true;
    return true;
}

bool Declaracion620::TomarPotencia(const QString& texto) {
    const double potencia = dinero::LeerNumero(texto);
    if (potencia == d_.POTENCIA()) return false;
    d_.POTENCIA(potencia);
    modificado_ = true;
    PresentaDatosDeclaracion();
    return true;
}

bool Declaracion620::TomarCilindrada(const QString& texto) {
    const double cilindrada = dinero::LeerNumero(texto);
    if (cilindrada == d_.CILINDRADA()) return false;
    d_.CILINDRADA(vb::CInt(vb::Variant(cilindrada)));
    modificado_ = true;
    PresentaDatosDeclaracion();
    return true;
}

// The base may not be below the price.
int Declaracion620::RechazoPrecio(const dinero::Importe& precio) const {
    const dinero::Importe& base = d_.BASEI();
    return !pantalla_.baseiBloqueada && precio != 0 && base != 0 && base < precio ? 201 : 0;
}

int Declaracion620::RechazoBase(const dinero::Importe& base) const {
    return base != 0 && base < d_.PRECIOCV() ? 200 : 0;
}

CajasRegistro Declaracion620::Cajas() {
    const Pantalla620& p = pantalla_;
    CajasRegistro cajas = {
        {cajas620::kFecha, [this](const QString& t) { return TomarFechaTra(t); }, [this](bool) { ComprobarFechaTraDejada(); },
         Mostrar(p.fechadt)},
        {cajas620::kFechaMat, [this](const QString& t) { return TomarFechaMat(t); }, [this](bool) { ComprobarFechaMatDejada(); },
         Mostrar(p.fechamat)},
        {cajas620::kPotencia, [this](const QString& t) { return TomarPotencia(t); }, {}, Mostrar(p.potencia)},
        {cajas620::kCilindrada, [this](const QString& t) { return TomarCilindrada(t); }, {}, Mostrar(p.cilindrada)},
    };
    // The texts kept as typed, as the record's field table names their boxes.
    for (const CampoBuffer<cDecDatos620>& c : cDecDatos620::Campos()) {
        if (!c.texto || !c.caja) continue;
        cajas.push_back({c.caja, [this, campo = c.texto](const QString& t) { return TomarTexto(campo, t); }, {},
                         [this, campo = c.texto] { return std::invoke(campo, d_); }});
    }
    // The amounts, as the amounts list gives them: the price and the base typed, the total shown.
    for (CajaRegistro& fila : FilasImportes()) cajas.push_back(std::move(fila));
    cajas.insert(cajas.end(), {
        // The other boxes that only show: the model, the years in circulation and the rate the form
        // works out, the presenter and the subject liable.
        CajaMostrada(cajas620::kModelo, p.modelo),
        CajaMostrada(cajas620::kAnos, p.anos),
        CajaMostrada(cajas620::kTipo, p.tipoimp),
        CajaMostrada(cajas620::kDniPresentador, p.dnipr),
        CajaMostrada(cajas620::kNombrePresentador, p.nombrepr),
        CajaMostrada(cajas620::kDniSujeto, p.dnisp),
        CajaMostrada(cajas620::kNombreSujeto, p.nombresp),
    });
    return cajas;
}
