/*
 * The taxpayer form's model works over a cConDatos record and leaves the address to a
 * ModeloDomicilio bound to the record's address fields. Loading reads the stored taxpayer when
 * MODO is "C", then lets the address block find and present the names of its codes. Boxes map to
 * fields through the record's field table, and each accepted edit sets bModificado_. Aceptar runs
 * the server check, whose failed rule kReglas turns into a message and a box, then saves only when
 * something changed; a save conflict may end in Recargar.
 */
#include "ModeloConDatos.h"


#include "Formas/GuardadoFicha.h"
#include "General/OtraCopia.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "Instancias.h"
#include "Registros.h"
#include "cConDatos.h"
#include "cConLista.h"
#include "dinero/FormatoNumero.h"
#include "Formas/ReglaFicha.h"
#include "Reglas.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

using namespace cajasCon;

namespace {

// The form's caption, the title of its messages.
constexpr int kCaption = 3;

namespace R = SvrQuelva::ReglaPersona;

// Each row ties a rule code that the server's check can answer to the text number of its message
// and the box that gets the focus. ficha::AtenderRegla looks the answered code up here, and four
// postal-code rules share the postal-code box.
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
};

// Display formats: the taxpayer number in up to five digits, and the counters grouped by
// thousands.
constexpr char kFormatoNumero[] = "#####";
constexpr char kFormatoContador[] = "#,###,###";

// Visual Basic style conversion: "12a" gives 12, and text without leading digits gives 0.
double Valor(const QString& texto) { return vb::Val(texto.toStdString()); }

// Gives the address model a reader and a writer for each address field; each member name is passed
// twice because the record uses one overloaded name for reading and writing.
CamposDomicilio CamposDe(cConDatos& r) {
    CamposDomicilio c;
    c.via = Campo(r, &cConDatos::VIAC, &cConDatos::VIAC);
    c.codprov = Campo(r, &cConDatos::CODPROVC, &cConDatos::CODPROVC);
    c.codpos = Campo(r, &cConDatos::CODPOSC, &cConDatos::CODPOSC);
    c.codmun = Campo(r, &cConDatos::CODMUNC, &cConDatos::CODMUNC);
    c.nommun = Campo(r, &cConDatos::NOMMUNC, &cConDatos::NOMMUNC);
    c.tipodomi = Campo(r, &cConDatos::TIPODOMI, &cConDatos::TIPODOMI);
    c.pais = Campo(r, &cConDatos::PAIS, &cConDatos::PAIS);
    c.nomprov = Campo(r, &cConDatos::NOMPROVC, &cConDatos::NOMPROVC);
    return c;
}

// A taxpayer's province is taken as typed text; the other address options keep their defaults.
ModeloDomicilio::Opciones OpcionesContribuyente() {
    ModeloDomicilio::Opciones o;
    o.provinciaPorTexto = true;
    return o;
}

}  // namespace

ModeloConDatos::ModeloConDatos() : ModeloConDatos(oConDatos()) {}

// The address model gets two callbacks. Any change it takes marks this model modified, and a box
// it wants focused is stored in foco_, the same request ValidarCampos fills.
ModeloConDatos::ModeloConDatos(cConDatos& registro)
    : registro_(registro),
      domicilio_(CamposDe(registro), OpcionesContribuyente(), [this] { bModificado_ = true; }, kDomicilio,
                 [this](const char* control) { foco_ = QLatin1String(control); }) {}

// The pick lists are filled before the taxpayer is read, so that the names of the codes can be
// found. The flag is cleared last, so nothing done while loading counts as a change.
void ModeloConDatos::Cargar() {
    domicilio_.CargarListas();
    CargarDatosContribuyente();
    domicilio_.Presentar();
    bModificado_ = false;
}

void ModeloConDatos::CargarDatosContribuyente() {
    // Only a stored taxpayer (MODO "C") is read again by its CSCO key; any other mode keeps what
    // the record holds. BuscarNombres is told which of the two cases applies.
    const bool guardado = registro_.MODO() == QLatin1String("C");
    if (guardado) registro_.CargarContribuyente(registro_.CSCO());
    domicilio_.BuscarNombres(guardado);
}

// The number box comes first, then each field-table entry marked as text that has a box, then the
// address rows, then the two counters.
CajasRegistro ModeloConDatos::Cajas() {
    CajasRegistro cajas = {CajaPorNombre(*this, kNumero)};
    // The boxes of texts kept as typed, as the taxpayer's field table names them.
    for (const CampoBuffer<cConDatos>& c : cConDatos::Campos())
        if (c.texto && c.caja) cajas.push_back(CajaPorNombre(*this, c.caja));
    for (CajaRegistro& fila : domicilio_.Cajas()) cajas.push_back(std::move(fila));
    // The counters of the taxpayer's declarations are shown only.
    for (const char* contador : {kDeclaracionesSujeto, kDeclaracionesTransmitente}) {
        CajaRegistro fila = CajaPorNombre(*this, contador);
        // With no tomar and an abierta that answers false, a counter box never writes back and
        // never opens for typing.
        fila.tomar = {};
        fila.abierta = [] { return false; };
        cajas.push_back(std::move(fila));
    }
    return cajas;
}

QString ModeloConDatos::Mostrado(const QString& control) const {
    if (control == QLatin1String(kNumero)) return dinero::FormatearNumero(registro_.NUMEROC(), QLatin1String(kFormatoNumero));
    if (control == QLatin1String(kDeclaracionesSujeto)) return dinero::FormatearNumero(registro_.NUMSP(), QLatin1String(kFormatoContador));
    if (control == QLatin1String(kDeclaracionesTransmitente)) return dinero::FormatearNumero(registro_.NUMTR(), QLatin1String(kFormatoContador));
    // Every box other than the number and the counters shows what the field table maps for it.
    return campos::MostradoEnCaja(registro_, cConDatos::Campos(), control);
}

bool ModeloConDatos::Salir(const QString& control, const QString& texto) {
    if (control == QLatin1String(kNumero)) {
        const double numero = Valor(texto);
        // Compared by value, so retyping the same number changes nothing; for example, "0042"
        // against a stored 42 answers false.
        if (numero == registro_.NUMEROC()) return false;
        // The conversion truncates: "12.7" stores 12.
        registro_.NUMEROC(static_cast<int32_t>(numero));
        bModificado_ = true;
        return true;
    }
    // Other boxes go through the field table, which tells whether the record took a new value;
    // only then is the form marked modified.
    if (!campos::TomadoDeCaja(registro_, cConDatos::Campos(), control, texto)) return false;
    bModificado_ = true;
    return true;
}

// Any TIPODNI other than "N", and any TIPODOMI other than "E", reads as unticked.
bool ModeloConDatos::DniExtranjero() const { return registro_.TIPODNI() == QLatin1String("N"); }

bool ModeloConDatos::DomicilioExtranjero() const { return registro_.TIPODOMI() == QLatin1String("E"); }

// The document number stays as typed: only its kind changes.
void ModeloConDatos::MarcarDniExtranjero(bool marcado) {
    bModificado_ = true;
    // Clearing the box writes "O", not an empty value.
    registro_.TIPODNI(marcado ? QStringLiteral("N") : QStringLiteral("O"));
    foco_ = QLatin1String(kDni);
}

void ModeloConDatos::MarcarDomicilioExtranjero(bool marcado) {
    bModificado_ = true;
    // The address model switches the address kind itself, so its own fields and boxes follow.
    domicilio_.CambiarTipo(marcado);
    foco_ = QLatin1String(kDomicilio.via);
}

std::span<const ficha::Regla> ModeloConDatos::ReglasServidor() { return kReglas; }

vb::Variant ModeloConDatos::vBufferValidacionContribuyente() const {
    namespace V = SvrQuelva::vBufferValidacionContribuyente;
    const cConDatos& r = registro_;
    // Only the fields the server checks, at the indices its enum names; the array's bounds run
    // from 0 to V::Ultimo inclusive.
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::TIPODNI) = Variante(r.TIPODNI());
    v(V::DNIC) = Variante(r.DNIC());
    v(V::NOMBREC) = Variante(r.NOMBREC());
    v(V::DOMICILIOC) = Variante(r.DOMICILIOC());
    v(V::TIPODOMI) = Variante(r.TIPODOMI());
    v(V::PAIS) = Variante(r.PAIS());
    v(V::CODPROVC) = Variante(r.CODPROVC());
    v(V::CODPOSC) = Variante(r.CODPOSC());
    v(V::NOMPROVC) = Variante(r.NOMPROVC());
    v(V::NOMMUNC) = Variante(r.NOMMUNC());
    v(V::CODMUNC) = Variante(r.CODMUNC());
    return v;
}

vb::Variant ModeloConDatos::vBufferContribuyente() const { return registro_.vBufferContribuyente(); }

bool ModeloConDatos::ValidarCampos() {
    // The rule code the server answers for this buffer becomes the answer and the focus request.
    const int16_t regla = registro_.ValidarDatosContribuyente(vBufferValidacionContribuyente());
    return ficha::AtenderRegla(regla, kReglas, Texto(kCaption), foco_);
}

// Called when the user takes the stored taxpayer after a save conflict. The form matches the
// database again, so it is no longer modified.
void ModeloConDatos::Recargar() {
    CargarDatosContribuyente();
    domicilio_.Presentar();
    bModificado_ = false;
}

// The taxpayer's save is told as any record's (ficha::Guardar): the data server answers the same codes.
static_assert(ModeloConDatos::Guardado == ficha::Guardado && ModeloConDatos::DniExistente == ficha::DniExistente &&
              ModeloConDatos::DniDeOtro == ficha::DniDeOtro && ModeloConDatos::NoGuardado == ficha::NoGuardado &&
              ModeloConDatos::CambiadoPorOtro == ficha::CambiadoPorOtro);

int16_t ModeloConDatos::GuardarContribuyente() {
    // The texts ficha::Guardar uses to tell a refused save, titled with the form's caption.
    const ficha::Textos textos{ContribuyenteNoGuardado(), 41, 42, Texto(kCaption)};
    // The first callback writes and gives back the server's code; the second runs only when the
    // stored taxpayer replaces what was typed.
    return ficha::Guardar(textos, [this] { return registro_.GuardarContribuyente(vBufferContribuyente()); },
                          [this] { Recargar(); });
}

bool ModeloConDatos::Aceptar() {
    if (!ValidarCampos()) return false;
    // An unchanged record closes after the check alone, with nothing written.
    if (bModificado_) {
        if (GuardarContribuyente() != Guardado) return false;
        // Only after a successful save: a new taxpayer (MODO "A") opened from the list gets his
        // key from the server by identity number, and the list takes it as its chosen key.
        if (registro_.MODO() == QLatin1String("A") && registro_.LISTA() == QLatin1String("S"))
            oConLista().CSCO(registro_.ObtenerCodigoContribuyente(registro_.DNIC()));
    }
    return true;
}

bool ModeloConDatos::VolverALista() {
    // Only a form opened from the list (LISTA "S") goes back to it.
    if (registro_.LISTA() != QLatin1String("S")) return false;
    oConLista().ENTRADA(QStringLiteral("P"));
    return true;
}
