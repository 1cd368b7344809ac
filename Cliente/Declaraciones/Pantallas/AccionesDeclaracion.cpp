#include "AccionesDeclaracion.h"

#include "Declaraciones/ListasDeclaraciones.h"
#include "Declaraciones/generalDeclaraciones.h"
#include "FrmDecNueva.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Recursos.h"
#include "Listas/cEstadoDeclaraciones.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "ui/Rejilla.h"

namespace {

constexpr int kColumnaNombre = 4;
const QString kImpresion = QStringLiteral("FrmImOf");

}  // namespace

AccionesDeclaracion::AccionesDeclaracion(ui::Formulario& lista, PiezaLista& pieza, cEstadoDeclaraciones& estado,
                                         QString letra, bool conMarcador)
    : lista_(lista), pieza_(pieza), estado_(estado), letra_(std::move(letra)), conMarcador_(conMarcador) {}

bool AccionesDeclaracion::Registrada(const QString& pantalla) { return ui::Formularios().PantallaRegistrada(pantalla); }

bool AccionesDeclaracion::PuedeAbrir() const {
    return Registrada(PantallaDeclaracion(pieza_.Controlador().TextoElegido(1)));
}

bool AccionesDeclaracion::PuedeNueva() {
    return Registrada(PantallaDeclaracion(QStringLiteral("60A"))) || Registrada(PantallaDeclaracion(QStringLiteral("620")));
}

bool AccionesDeclaracion::PuedeImprimir() { return Registrada(kImpresion); }

void AccionesDeclaracion::Marcar(const char* marca) {
    if (conMarcador_) estado_.ENTRADA(estado_.ENTRADA() + QLatin1String(marca));
}

// The list goes before the entry form comes, so that it loads afresh when the form shows it again.
void AccionesDeclaracion::Entregar(const QString& modo, int32_t csde, const QString& modelo) {
    const QString pantalla = PantallaDeclaracion(modelo);
    if (!Registrada(pantalla)) return;
    Marcar("D");
    lista_.Descargar();
    EntregarDeclaracion(modo, letra_, csde, modelo);
    ui::Formularios().MostrarPantalla(pantalla);
}

void AccionesDeclaracion::Abrir(const QString& modo) {
    if (Desaparecida()) return;
    Entregar(modo, estado_.CSDE(), estado_.MODELO());
}

// Another running copy may have deleted the chosen declaration since the list read it: nothing
// opens, and the list drops its rows as after a deletion. A stored one that names no model opens
// nothing either, and stays listed.
bool AccionesDeclaracion::Desaparecida() {
    const EstadoGuardada estado = ComprobarGuardada(estado_.CSDE());
    if (estado == EstadoGuardada::Abrible) return false;
    if (estado == EstadoGuardada::Desaparecida) Quitada(true);
    return true;
}

// The chosen declaration is no longer stored (`quitada`) or stays: the list shows what is stored,
// and closes when nothing is left in it.
void AccionesDeclaracion::Quitada(bool quitada) {
    ControladorLista& c = pieza_.Controlador();
    if (quitada) c.QuitarElegido();
    else c.PresentaDatos();
    c.PresentaBotones();
    pieza_.Flex().setFocus(Qt::OtherFocusReason);
    if (estado_.NUMDECLASEL() == 0) lista_.Descargar();
}

void AccionesDeclaracion::Nueva(int x, int y) {
    CerrarSelector();
    auto* selector = new FrmDecNueva;
    frm_ = selector;
    ui::Conectar(selector, &FrmDecNueva::ClickOption, &lista_, [this](int16_t indice) { frm_ClickOption(indice); });
    selector->showNow(x, y);
}

void AccionesDeclaracion::frm_ClickOption(int16_t indice) {
    CerrarSelector();
    const QString modelo = ModeloDeOpcion(indice);
    if (!modelo.isEmpty()) Entregar(QStringLiteral("A"), 0, modelo);
}

void AccionesDeclaracion::CerrarSelector() {
    if (frm_) frm_->Descargar();
    frm_ = nullptr;
}

// The check loads the declaration into its record and the party collections, from which the
// print window prints; it shows its own warning when it fails, and the list stays.
void AccionesDeclaracion::Imprimir() {
    if (!PuedeImprimir() || Desaparecida()) return;
    if (!ValidarNifDeclaracion(QString::number(estado_.CSDE()), estado_.MODELO())) return;
    Marcar("I");
    const QString pantalla = EntregarImpresion(estado_.CSDE(), estado_.MODELO(), letra_);
    lista_.Descargar();
    ui::Formularios().MostrarPantalla(pantalla);
}

void AccionesDeclaracion::Eliminar() {
    ControladorLista& c = pieza_.Controlador();
    const QString pregunta = PreguntaBorrarDeclaracion(c.TextoElegido(0), c.TextoElegido(kColumnaNombre));
    const int respuesta = ui::MsgBox(pregunta, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, Texto(74));
    // A deletion that did not take effect has told the user so.
    if (respuesta == ui::mb::Yes) Quitada(BorrarDeclaracionCompleta(estado_.CSDE(), estado_.MODELO()));
    else pieza_.Flex().setFocus(Qt::OtherFocusReason);
}
