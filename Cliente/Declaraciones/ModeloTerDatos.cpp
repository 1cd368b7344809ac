/*
 * Holds the rules of a declaration's party form: it loads a party or a chosen taxpayer into the
 * shared cTerDatos record, reads and writes its boxes, checks it through the server and saves it.
 * The address part is handed to a ModeloDomicilio built over the record's address fields, which
 * marks the form changed and moves the focus through callbacks. Cargar resets the flags and must
 * come first; Salir and the Tomar/Comprobar pairs change the record and set bModificado_, which
 * EstadoBotones and Aceptar read. Cerrar picks the next screen from bSeleccionando_ and LISTA.
 */
#include "ModeloTerDatos.h"

#include <utility>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConSeleccion.h"
#include "General/Compartido.h"
#include "Formas/GuardadoFicha.h"
#include "General/OtraCopia.h"
#include "General/general.h"
#include "Intervinientes.h"
#include "General/Recursos.h"
#include "General/cGeneral.h"
#include "Instancias.h"
#include "Registros.h"
#include "Terceros/Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "cDecDatos60x.h"
#include "cDecDatos620.h"
#include "dinero/FormatoNumero.h"
#include "dinero/Porcentaje.h"
#include "Formas/ReglaFicha.h"
#include "Reglas.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

using namespace cajasTer;

namespace {

constexpr int kTitulo = 300;  // "Datos de Intervinientes", the form's caption

// After a subject liable with a foreign identity number or address is refused, the focus goes
// to the switch that has to be cleared.
namespace R = SvrQuelva::ReglaPersona;
namespace T = SvrQuelva::ReglaTercero;
// The table ValidarCampos hands to ficha::AtenderRegla: each rule code the server answers, with
// its message number and the box that gets the focus.
constexpr ficha::Regla kReglas[] = {
    {R::DniNoValido, 28, kDni},
    {R::SinDocumento, 29, kDni},
    {R::SinNombre, 30, kNombre},
    {R::SinDomicilio, 31, kDomicilioCalle},
    {R::SinPais, 32, kDomicilio.pais},
    {R::CodigoPostalDeOtraProvincia, 33, kDomicilio.codpos},
    {R::CodigoPostalSinCincoCifras, 34, kDomicilio.codpos},
    {R::CodigoPostalEnCeros, 35, kDomicilio.codpos},
    {R::SinCodigoPostal, 36, kDomicilio.codpos},
    {R::SinProvinciaExtranjera, 37, kDomicilio.nomprov},
    {R::SinNombreMunicipio, 38, kDomicilio.nommun},
    {R::SinProvincia, 39, kDomicilio.codprov},
    {R::SinCodigoMunicipio, 40, kDomicilio.codmun},
    {T::SujetoConDniExtranjero, 311, kDniExtranjero},
    {T::SujetoConDomicilioExtranjero, 312, kDomicilioExtranjero},
    {T::SinParticipacion, 313, kPorcentaje},
};

// An exact, case-sensitive comparison with a Latin-1 literal.
bool Es(const QString& valor, const char* texto) { return valor == QLatin1String(texto); }

// Binds a getter and setter pair of the record into a CampoTexto; both lambdas hold a reference to
// the record, so the record must outlive the field.
CampoTexto CampoDe(cTerDatos& r, const QString& (cTerDatos::*leer)() const, void (cTerDatos::*escribir)(const QString&)) {
    return {[&r, leer] { return (r.*leer)(); }, [&r, escribir](const QString& v) { (r.*escribir)(v); }};
}

// Each getter and setter share one name; the pointer's target type picks the const getter or the
// setter overload.
CamposDomicilio CamposDe(cTerDatos& r) {
    CamposDomicilio c;
    c.via = CampoDe(r, &cTerDatos::VIAT, &cTerDatos::VIAT);
    c.codprov = CampoDe(r, &cTerDatos::CODPROVT, &cTerDatos::CODPROVT);
    c.codpos = CampoDe(r, &cTerDatos::CODPOST, &cTerDatos::CODPOST);
    c.codmun = CampoDe(r, &cTerDatos::CODMUN, &cTerDatos::CODMUN);
    c.nommun = CampoDe(r, &cTerDatos::NOMMUN, &cTerDatos::NOMMUN);
    c.tipodomi = CampoDe(r, &cTerDatos::TIPODOMI, &cTerDatos::TIPODOMI);
    c.pais = CampoDe(r, &cTerDatos::PAIS, &cTerDatos::PAIS);
    c.nomprov = CampoDe(r, &cTerDatos::NOMPROVT, &cTerDatos::NOMPROVT);
    return c;
}

// The party's layout counts the home province by the exact code "20".
ModeloDomicilio::Opciones OpcionesTercero() {
    ModeloDomicilio::Opciones o;
    o.provinciaPorTexto = true;
    return o;
}

// Rounds a share to hundredths half away from zero, so that a retyped share compares with the
// stored one as integers: 7.25 gives 725.5, truncated to 725, and -7.25 gives -725.
int64_t Centesimas(double porcentaje) { return static_cast<int64_t>(porcentaje * 100 + (porcentaje < 0 ? -0.5 : 0.5)); }

}  // namespace

ModeloTerDatos::ModeloTerDatos() : ModeloTerDatos(oTerDatos()) {}

// Both callbacks capture this, so the address model calls back into this very object: one marks
// the form changed, the other sets the control to focus.
ModeloTerDatos::ModeloTerDatos(cTerDatos& registro)
    : registro_(registro), domicilio_(CamposDe(registro), OpcionesTercero(), [this] { bModificado_ = true; }, kDomicilio,
                  [this](const char* control) { foco_ = QLatin1String(control); }) {}

// The address lists load before the party data, and the address is presented last, once its names
// were looked up.
void ModeloTerDatos::Cargar() {
    bModificado_ = false;
    bSeleccionando_ = false;
    domicilio_.CargarListas();
    CargarDatosTercero();
    domicilio_.Presentar();
}

// ENTRADA "T" clears NUEVO and, with MODO "C", loads from the table the party whose key and role
// the party list holds; ENTRADA "C" loads the taxpayer of DNIT and counts as a change; any other
// ENTRADA leaves the record as it is.
void ModeloTerDatos::CargarDatosTercero() {
    cTerDatos& r = registro_;
    if (Es(r.ENTRADA(), "T")) {
        r.NUEVO(QString());
        if (Es(r.MODO(), "C")) {
            r.CLAVEST(oTerLista().CLAVEST());
            r.CST(oTerLista().CST());
            r.CargarTerceroTabla();
        }
    } else if (Es(r.ENTRADA(), "C")) {
        // The chosen taxpayer's data replace what was shown.
        bModificado_ = true;
        r.CargarTercero(r.DNIT());
    }
    domicilio_.BuscarNombres(true);
}

bool ModeloTerDatos::Nuevo() const { return Es(registro_.MODO(), "A"); }
// Any role other than "S", an empty one included, counts as a transmitter.
bool ModeloTerDatos::Transmitente() const { return !Es(registro_.CLAVEST(), "S"); }
bool ModeloTerDatos::DniExtranjero() const { return Es(registro_.TIPODNI(), "N"); }

// Three boxes are formatted here: the DNI as stored, NUMEROT with the five-digit pattern and the
// share through Porcentaje; every other box comes from the cTerceros field table.
QString ModeloTerDatos::Mostrado(const QString& control) const {
    if (control == QLatin1String(kDni)) return registro_.DNIT();
    if (control == QLatin1String(kNumero)) return dinero::FormatearNumero(registro_.NUMEROT(), QStringLiteral("#####"));
    if (control == QLatin1String(kPorcentaje)) return dinero::Porcentaje(registro_.PPARTI()).Texto();
    return campos::MostradoEnCaja<cTerceros>(registro_.Tercero(), cTerceros::Campos(), control);
}

// Answers whether the record changed: an equal value, or a DNI typed into a party that is not new,
// changes nothing and leaves bModificado_ as it was. The number is compared before it is
// truncated, so 3.7 differs from a stored 3 and is stored as 3.
bool ModeloTerDatos::Salir(const QString& control, const QString& texto) {
    cTerDatos& r = registro_;
    if (control == QLatin1String(kNumero)) {
        const double numero = ValorNumerico(Variante(texto));
        if (numero == r.NUMEROT()) return false;
        r.NUMEROT(static_cast<int32_t>(numero));
    } else if (control == QLatin1String(kDni)) {
        if (!Nuevo() || texto == r.DNIT()) return false;
        r.DNIT(texto);
    } else if (!campos::TomadoDeCaja<cTerceros>(r.Tercero(), cTerceros::Campos(), control, texto)) {
        return false;
    }
    bModificado_ = true;
    return true;
}

// The DNI, number and share rows come first, then the text boxes of the field table, then the
// address rows.
CajasRegistro ModeloTerDatos::Cajas() {
    CajaRegistro dni = CajaPorNombre(*this, kDni);
    dni.comprobar = [this](bool tomado) { CargarContribuyente(tomado); };
    // The identity number of a party already accepted is closed.
    dni.abierta = [this] { return Nuevo(); };
    // The share is read from the box as a number (TomarPorcentaje): its row only shows it.
    CajaRegistro porcentaje = CajaPorNombre(*this, kPorcentaje);
    porcentaje.tomar = {};
    CajasRegistro cajas = {dni, CajaPorNombre(*this, kNumero), porcentaje};
    // The boxes of texts kept as typed, as the party's field table names them.
    for (const CampoBuffer<cTerceros>& c : cTerceros::Campos())
        if (c.texto && c.caja) cajas.push_back(CajaPorNombre(*this, c.caja));
    for (CajaRegistro& fila : domicilio_.Cajas()) cajas.push_back(std::move(fila));
    return cajas;
}

// Only after the DNI box took a new text: the taxpayer with that number fills the party, and the
// address names are looked up and shown.
void ModeloTerDatos::CargarContribuyente(bool tomado) {
    if (!tomado) return;
    registro_.CargarTercero(registro_.DNIT());
    domicilio_.BuscarNombres(true);
    domicilio_.Presentar();
}

// Above 10000 hundredths (100%) is refused with message 314; 0 or less is refused with message 0,
// which ComprobarPorcentaje does not show; a value equal to the stored share is no change. For
// example, 2550 stores 25.5 and 10001 answers false.
bool ModeloTerDatos::TomarPorcentaje(int64_t centesimas) {
    porcentajeRechazado_.reset();
    if (centesimas > 100 * 100) porcentajeRechazado_ = 314;
    if (centesimas <= 0) porcentajeRechazado_ = 0;
    if (porcentajeRechazado_ || centesimas == Centesimas(registro_.PPARTI())) return false;
    registro_.PPARTI(static_cast<double>(centesimas) / 100);
    bModificado_ = true;
    return true;
}

// A pending refusal is consumed once, shown unless its message is 0, and answered as Restaurado;
// without one, only a share that was taken moves the focus on.
ModeloTerDatos::Porcentaje ModeloTerDatos::ComprobarPorcentaje(bool tomado) {
    if (const std::optional<int> mensaje = std::exchange(porcentajeRechazado_, std::nullopt)) {
        if (*mensaje != 0) ui::MsgBox(Texto(*mensaje), ui::mb::Exclamation, Texto(141));
        return Porcentaje::Restaurado;
    }
    if (!tomado) return Porcentaje::Nada;
    // A new share moves the user on to Aceptar.
    foco_ = QLatin1String(kAceptar);
    return Porcentaje::Tomado;
}

void ModeloTerDatos::ElegirRol(bool transmitente) {
    registro_.CLAVEST(transmitente ? QStringLiteral("T") : QStringLiteral("S"));
    bModificado_ = true;
}

void ModeloTerDatos::MarcarDniExtranjero(bool marcado) {
    registro_.TIPODNI(marcado ? QStringLiteral("N") : QStringLiteral("O"));
    bModificado_ = true;
    foco_ = QLatin1String(kDni);
}

void ModeloTerDatos::MarcarDomicilioExtranjero(bool marcado) {
    domicilio_.CambiarTipo(marcado);
    foco_ = QLatin1String(kDomicilio.via);
}

// A new party (MODO "A") shows the entry buttons, enables Aceptar, and enables the taxpayers
// button only when NUMCONTRI is above 0. A consulted party (MODO "C") already accepted (NUEVO "A")
// and unchanged enables Siguiente and atras; after a change only Aceptar is enabled.
ModeloTerDatos::Botones ModeloTerDatos::EstadoBotones() const {
    const bool nuevo = Nuevo();
    const bool aceptado = Es(registro_.NUEVO(), "A");
    const bool consultado = Es(registro_.MODO(), "C");
    Botones b{};
    b.colocacionEntrada = nuevo || aceptado;
    b.siguienteVisible = b.colocacionEntrada;
    b.siguienteHabilitado = consultado && aceptado && !bModificado_;
    b.contribuyentesVisible = b.colocacionEntrada;
    b.contribuyentesHabilitado = nuevo && oGeneral().NUMCONTRI() > 0;
    b.aceptarHabilitado = (consultado && bModificado_) || nuevo;
    b.atras = consultado && aceptado && !bModificado_;
    return b;
}

// The array runs from 0 to Ultimo, indexed by the server's positions; the share goes as a number,
// every other field as a text variant.
vb::Variant ModeloTerDatos::vBufferValidacionTercero() const {
    namespace V = SvrQuelva::vBufferValidacionTercero;
    const cTerDatos& r = registro_;
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::CLAVEST) = Variante(r.CLAVEST());
    v(V::TIPODNI) = Variante(r.TIPODNI());
    v(V::DNIT) = Variante(r.DNIT());
    v(V::NOMBRET) = Variante(r.NOMBRET());
    v(V::DOMICILIOT) = Variante(r.DOMICILIOT());
    v(V::TIPODOMI) = Variante(r.TIPODOMI());
    v(V::PAIS) = Variante(r.PAIS());
    v(V::CODPROVT) = Variante(r.CODPROVT());
    v(V::CODPOST) = Variante(r.CODPOST());
    v(V::NOMPROVT) = Variante(r.NOMPROVT());
    v(V::NOMMUN) = Variante(r.NOMMUN());
    v(V::CODMUN) = Variante(r.CODMUN());
    v(V::PPARTI) = r.PPARTI();
    return v;
}

std::span<const ficha::Regla> ModeloTerDatos::ReglasServidor() { return kReglas; }

// The server answers a rule code; AtenderRegla shows its message under the form's caption, sets
// the focus from kReglas and answers whether the fields passed.
bool ModeloTerDatos::ValidarCampos() {
    const int16_t regla = registro_.ValidarDatosTercero(vBufferValidacionTercero());
    return ficha::AtenderRegla(regla, kReglas, Texto(kTitulo), foco_);
}

// Answers whether the form closes: only for a party consulted (MODO "C" when the call began) whose
// NUEVO is empty. An unchanged party passes the checks and saves nothing.
bool ModeloTerDatos::Aceptar() {
    const QString modo = registro_.MODO();
    if (!ValidarCampos()) return false;
    if (bModificado_) {
        int16_t resultado = cTerDatos::Guardado;
        try {
            resultado = registro_.GuardarTercero();
        } catch (const vb::Error& e) {
            // Told as the taxpayer form tells it: the party's taxpayer is what was not saved.
            if (!ficha::DecirFallo(ContribuyenteNoGuardado(), Texto(kTitulo), e)) throw;
            return false;
        }
        if (resultado == cTerDatos::CambiadoPorOtro) {
            // Another copy saved the party's taxpayer since the form took him: writing over him
            // would undo that copy's change. What was typed stays unless the user takes the
            // stored taxpayer instead.
            if (OfrecerRecargar(ContribuyenteCambiado(), Texto(kTitulo))) Recargar();
            return false;
        }
        // Any result other than Guardado is told with message 310, and the typed data stay.
        if (resultado != cTerDatos::Guardado) {
            ui::MsgBox(Texto(310), ui::mb::Information, Texto(kTitulo));
            return false;
        }
        // The flag is cleared only after a save succeeded, so a failed save keeps the form
        // changed.
        bModificado_ = false;
    }
    return registro_.NUEVO().isEmpty() && Es(modo, "C");
}

// The stored taxpayer with the same DNI replaces what was typed, and its address names are looked
// up and shown.
void ModeloTerDatos::Recargar() {
    registro_.CargarTercero(registro_.DNIT());
    domicilio_.BuscarNombres(true);
    domicilio_.Presentar();
    // The party of the declaration still holds what it held: Aceptar takes the stored taxpayer in.
    bModificado_ = true;
}

// Prepares the next new party: MODO "A" with an empty NUEVO, which EstadoBotones reads as a fresh
// entry.
void ModeloTerDatos::Siguiente() {
    registro_.MODO(QStringLiteral("A"));
    registro_.NUEVO(QString());
    domicilio_.BuscarNombres(false);
    domicilio_.Presentar();
    foco_ = QLatin1String(kDni);
}

// Hands the party's taxpayer key to the taxpayer selection and flags it, so that Cerrar answers
// that screen instead of going back.
void ModeloTerDatos::Contribuyentes() {
    oConSeleccion().CSCO(registro_.CSCO());
    bSeleccionando_ = true;
}

// A pending taxpayer selection comes first. Then a party opened from the party list (LISTA "S")
// returns there with ENTRADA "P" and this party's key and role. Otherwise the declaration form of
// MODELO follows.
QString ModeloTerDatos::Cerrar() {
    if (bSeleccionando_) return QStringLiteral("FrmConSeleccion");
    const cTerDatos& r = registro_;
    if (Es(r.LISTA(), "S")) {
        cTerLista& lista = oTerLista();
        lista.ENTRADA(QStringLiteral("P"));
        lista.CST(r.CST());
        lista.CLAVEST(r.CLAVEST());
        return QStringLiteral("FrmTerLista");
    }
    return VolverADeclaracion(r.MODELO());
}
