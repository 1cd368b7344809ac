/*
 * Keeps the presenter form's rules on a cPreDatos record, handing the address block to a
 * ModeloDomicilio built on the same record's fields. Cargar reads the pick lists, then the stored
 * presenter when MODO is "C", then the names of its codes. Mostrado and Salir move text between
 * the boxes and the record and raise the changed flag that Aceptar reads. Aceptar runs the data
 * server's check and saves only after a change; for a presenter created from the list it hands the
 * new code to oPreLista(). Focus requests from the check and from the address block both end in
 * foco_.
 */
#include "ModeloPreDatos.h"

#include "Formas/GuardadoFicha.h"
#include "Formas/ReglaFicha.h"
#include "General/general.h"
#include "General/Recursos.h"
#include "Instancias.h"
#include "Registros.h"
#include "Reglas.h"
#include "cPreDatos.h"
#include "cPreLista.h"
#include "dinero/FormatoNumero.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

using namespace cajasPre;

namespace {

namespace R = SvrQuelva::ReglaPresentador;

// Pairs each rule code the server's check answers with its message and the box the focus goes to;
// the postcode box serves three rules.
constexpr ficha::Regla kReglas[] = {
    {R::DniNoValido, 325, kDni},
    {R::SinNombre, 30, kNombre},
    {R::SinDomicilio, 31, kDomicilioCalle},
    {R::SinCodigoMunicipio, 40, kDomicilio.codmun},
    {R::SinNombreMunicipio, 38, kDomicilio.nommun},
    {R::SinCodigoPostal, 36, kDomicilio.codpos},
    {R::CodigoPostalDeOtraProvincia, 33, kDomicilio.codpos},
    {R::CodigoPostalEnCeros, 35, kDomicilio.codpos},
    {R::TelefonoSinNueveCifras, 271, kTelefono},
    {R::TelefonoEnCeros, 272, kTelefono},
};

constexpr char kFormatoNumero[] = "#####";

double Valor(const QString& texto) { return vb::Val(texto.toStdString()); }

// The address block reads and writes these five fields straight on the record, each through the
// accessor of the same name used both to get and to set.
CamposDomicilio CamposDe(cPreDatos& r) {
    CamposDomicilio c;
    c.via = Campo(r, &cPreDatos::VIAP, &cPreDatos::VIAP);
    c.codprov = Campo(r, &cPreDatos::CODPROVP, &cPreDatos::CODPROVP);
    c.codpos = Campo(r, &cPreDatos::CODPOSP, &cPreDatos::CODPOSP);
    c.codmun = Campo(r, &cPreDatos::CODMUNP, &cPreDatos::CODMUNP);
    c.nommun = Campo(r, &cPreDatos::NOMMUNP, &cPreDatos::NOMMUNP);
    return c;
}

ModeloDomicilio::Opciones OpcionesPresentador() {
    ModeloDomicilio::Opciones o;
    o.guardarNombreMunicipio = true;
    return o;
}

}  // namespace

// Delegates to oPreDatos(), so a model built this way works on the same shared record that
// FrmPreLista prepares before showing the form.
ModeloPreDatos::ModeloPreDatos() : ModeloPreDatos(oPreDatos()) {}

// Any change the address block takes marks the record modified, and its focus requests land in
// foco_, the same slot ValidarCampos fills.
ModeloPreDatos::ModeloPreDatos(cPreDatos& registro)
    : registro_(registro), domicilio_(CamposDe(registro), OpcionesPresentador(), [this] { bModificado_ = true; }, kDomicilio,
                  [this](const char* control) { foco_ = QLatin1String(control); }) {}

// The flag is cleared last, so whatever the loading and showing steps set through the change
// callback does not count as an edit.
void ModeloPreDatos::Cargar() {
    domicilio_.CargarListas();
    CargarDatosPresentador();
    domicilio_.Presentar();
    bModificado_ = false;
}

void ModeloPreDatos::CargarDatosPresentador() {
    // Only a stored presenter ("C") is read back by its CSPR; a new one ("A") keeps the fields
    // that MODO reset, and BuscarNombres is told which case it is.
    const bool guardado = registro_.MODO() == QLatin1String("C");
    if (guardado) registro_.CargarPresentador(registro_.CSPR());
    domicilio_.BuscarNombres(guardado);
}

CajasRegistro ModeloPreDatos::Cajas() {
    // The number box comes first and on its own, as it is no text field: Mostrado and Salir handle
    // kNumero separately.
    CajasRegistro cajas = {CajaPorNombre(*this, kNumero)};
    // The boxes of texts kept as typed, as the presenter's field table names them.
    for (const CampoBuffer<cPreDatos>& c : cPreDatos::Campos())
        if (c.texto && c.caja) cajas.push_back(CajaPorNombre(*this, c.caja));
    // The address block's rows follow and are moved into the list rather than copied.
    for (CajaRegistro& fila : domicilio_.Cajas()) cajas.push_back(std::move(fila));
    return cajas;
}

QString ModeloPreDatos::Mostrado(const QString& control) const {
    // NUMEROP is an integer, shown through the same "#####" pattern the form gives the box.
    if (control == QLatin1String(kNumero)) return dinero::FormatearNumero(registro_.NUMEROP(), QLatin1String(kFormatoNumero));
    const QString valor = campos::MostradoEnCaja(registro_, cPreDatos::Campos(), control);
    // A telephone that is only zeros is kept as typed but shown empty.
    if (control == QLatin1String(kTelefono) && Valor(valor) == 0) return QString();
    return valor;
}

bool ModeloPreDatos::Salir(const QString& control, const QString& texto) {
    if (control == QLatin1String(kNumero)) {
        const double numero = Valor(texto);
        // Leaving the box with the stored number, e.g. "12" over 12, changes nothing and answers
        // false, so the form does not redraw.
        if (numero == registro_.NUMEROP()) return false;
        // The cast drops any fraction, e.g. 12.5 becomes 12; the form's digit filter keeps the
        // text to whole numbers.
        registro_.NUMEROP(static_cast<int32_t>(numero));
        bModificado_ = true;
        return true;
    }
    // Every other box goes through the field table; when it answers false the changed flag is left
    // as it was.
    if (!campos::TomadoDeCaja(registro_, cPreDatos::Campos(), control, texto)) return false;
    bModificado_ = true;
    return true;
}

std::span<const ficha::Regla> ModeloPreDatos::ReglasServidor() { return kReglas; }

vb::Variant ModeloPreDatos::vBufferValidacionPresentador() const {
    namespace V = SvrQuelva::vBufferValidacionPresentador;
    const cPreDatos& r = registro_;
    // Only the eight fields the check looks at are set; the other places of the array, from 0 to
    // V::Ultimo, are not written here.
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    v(V::DNIP) = Variante(r.DNIP());
    v(V::NOMBREP) = Variante(r.NOMBREP());
    v(V::DOMICILIOP) = Variante(r.DOMICILIOP());
    v(V::CODPROVP) = Variante(r.CODPROVP());
    v(V::CODMUNP) = Variante(r.CODMUNP());
    v(V::NOMMUNP) = Variante(r.NOMMUNP());
    v(V::CODPOSP) = Variante(r.CODPOSP());
    v(V::TELEFONOP) = Variante(r.TELEFONOP());
    return v;
}

vb::Variant ModeloPreDatos::vBufferPresentador() const { return registro_.vBufferPresentador(); }

bool ModeloPreDatos::ValidarCampos(bool blnMensajes) {
    // The server answers one rule code; AtenderRegla looks it up in kReglas, answers whether the
    // record passes and puts the failed rule's box in foco.
    const int16_t regla = registro_.ValidarDatosPresentador(vBufferValidacionPresentador());
    QString foco;
    const bool cumple = ficha::AtenderRegla(regla, kReglas, QString(), foco);
    // Without blnMensajes the focus request is dropped, so a declaration's check moves no focus.
    if (blnMensajes && !foco.isEmpty()) foco_ = foco;
    return cumple;
}

void ModeloPreDatos::Recargar() {
    // Unlike Cargar, this does not read the pick lists again.
    CargarDatosPresentador();
    domicilio_.Presentar();
    bModificado_ = false;
}

// The presenter's save is told as any record's (ficha::Guardar): the data server answers the same codes.
static_assert(ModeloPreDatos::Guardado == ficha::Guardado && ModeloPreDatos::DniExistente == ficha::DniExistente &&
              ModeloPreDatos::DniDeOtro == ficha::DniDeOtro && ModeloPreDatos::NoGuardado == ficha::NoGuardado &&
              ModeloPreDatos::CambiadoPorOtro == ficha::CambiadoPorOtro);

int16_t ModeloPreDatos::GuardarPresentador() {
    const ficha::Textos textos{SegunIdioma(QStringLiteral("No se han guardado los datos del presentador"),
                                           QStringLiteral("Aurkezlearen datuak ez dira gorde")),
                               269, 270, Texto(266)};
    // ficha::Guardar gets the server call and Recargar, which it runs when the user takes the
    // stored presenter in place of what was typed.
    return ficha::Guardar(textos, [this] { return registro_.GuardarPresentador(vBufferPresentador()); },
                          [this] { Recargar(); });
}

bool ModeloPreDatos::Aceptar() {
    // A failed check has already shown its message and asked for the focus; the form stays open.
    if (!ValidarCampos(true)) return false;
    if (bModificado_) {
        // An unchanged record is not saved, yet Aceptar still answers true, so the form may close.
        if (GuardarPresentador() != Guardado) return false;
        // A new presenter opened from the list has no code until it is saved, so the list's CSPR
        // takes the code the server now gives for the DNI.
        if (registro_.MODO() == QLatin1String("A") && registro_.LISTA() == QLatin1String("S"))
            oPreLista().CSPR(registro_.ObtenerCodigoPresentador(registro_.DNIP()));
    }
    return true;
}

bool ModeloPreDatos::VolverALista() {
    // LISTA is "S" only when FrmPreLista opened the form; ENTRADA "P" then tells the list it is a
    // return.
    if (registro_.LISTA() != QLatin1String("S")) return false;
    oPreLista().ENTRADA(QStringLiteral("P"));
    return true;
}
