#include "FrmTerLista.h"

#include <QLabel>

#include "General/Pantallas/MostrarPantalla.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "General/Compartido.h"
#include "Terceros/cTerLista.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Rejilla.h"
#include "ui/Teclas.h"

namespace {

using ui::Clase;
namespace op = ui::op;

constexpr const char* kCabecera = "fraCabecera";
constexpr const char* kRejilla = "flxTerceros";

// Places in twips. The header frame names the declaration: its model and date on the first
// line with the count of subjects liable at the right, the concept (or the registration) on the
// second with the count of transferors, and the legal act (or the vehicle) across the whole third
// line, where an act of the 50 characters its box takes shows whole.
const ui::Control kControles[] = {
    {"fraCabecera", Clase::Marco, {90, 60, 9255, 1140}},
    {"lblModelo", Clase::Etiqueta, {150, 240, 1095, 225}, {.caption = 317, .padre = kCabecera, .opciones = op::UnaLinea}},
    {"lblModeloValor", Clase::Etiqueta, {1290, 240, 600, 225}, {.padre = kCabecera, .opciones = op::UnaLinea | op::Negrita}},
    {"lblFecha", Clase::Etiqueta, {2040, 240, 855, 225}, {.caption = 316, .padre = kCabecera, .opciones = op::UnaLinea}},
    {"lblFechaValor", Clase::Etiqueta, {2940, 240, 1140, 225}, {.padre = kCabecera, .opciones = op::UnaLinea | op::Negrita}},
    {"lblPrimera", Clase::Etiqueta, {150, 540, 1575, 225}, {.padre = kCabecera, .opciones = op::UnaLinea}},
    {"lblPrimeraValor", Clase::Etiqueta, {1770, 540, 3600, 225}, {.padre = kCabecera, .opciones = op::UnaLinea | op::Negrita}},
    {"lblSegunda", Clase::Etiqueta, {150, 840, 1575, 225}, {.padre = kCabecera, .opciones = op::UnaLinea}},
    {"lblSegundaValor", Clase::Etiqueta, {1770, 840, 7350, 225}, {.padre = kCabecera, .opciones = op::UnaLinea | op::Negrita}},
    {"lblSujetos", Clase::Etiqueta, {6120, 240, 2400, 225}, {.caption = 318, .padre = kCabecera, .opciones = op::UnaLinea}},
    {"lblSujetosValor", Clase::Etiqueta, {8580, 240, 540, 225},
     {.padre = kCabecera, .opciones = op::UnaLinea | op::Negrita, .alineacion = ui::Alineacion::Derecha}},
    {"lblTransmitentes", Clase::Etiqueta, {6120, 540, 2400, 225}, {.caption = 319, .padre = kCabecera, .opciones = op::UnaLinea}},
    {"lblTransmitentesValor", Clase::Etiqueta, {8580, 540, 540, 225},
     {.padre = kCabecera, .opciones = op::UnaLinea | op::Negrita, .alineacion = ui::Alineacion::Derecha}},
    {kRejilla, Clase::Rejilla, {90, 1320, 9255, 3225}, {.tab = 0}},
    {"lblResultado", Clase::Etiqueta, {180, 4620, 5000, 240}, {.caption = 64, .opciones = op::UnaLinea}},
    {"cmdAceptar", Clase::Boton, {120, 4995, 1800, 495}, {.caption = 57, .tab = 1, .imagen = 2}},
    {"cmdCancelar", Clase::Boton, {2490, 4995, 1800, 495}, {.caption = 59, .tab = 2, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"cmdEliminar", Clase::Boton, {4950, 4995, 1800, 495}, {.caption = 61, .tab = 3, .imagen = 5}},
    {"cmdNuevo", Clase::Boton, {7320, 4995, 1800, 495}, {.caption = 81, .tab = 4, .imagen = 3}},
};

// What a one-line label `ancho` pixels wide can show of the text: all of it when it fits,
// otherwise its words that fit followed by " …", never a word cut.
QString QueQuepa(const QString& texto, const QFontMetrics& medida, int ancho) {
    if (medida.horizontalAdvance(texto) <= ancho) return texto;
    const QString marca = QStringLiteral(" …");
    for (qsizetype blanco = texto.lastIndexOf(u' '); blanco > 0; blanco = texto.lastIndexOf(u' ', blanco - 1)) {
        const QString palabras = texto.left(blanco);
        if (medida.horizontalAdvance(palabras + marca) <= ancho) return palabras + marca;
    }
    return marca.trimmed();
}

// The label shows what it can of the text, and the whole text as its tip when that is not all.
void MostrarLoQueQuepa(QLabel& etiqueta, const QString& texto) {
    const QString visto = QueQuepa(texto, etiqueta.fontMetrics(), etiqueta.contentsRect().width());
    etiqueta.setText(visto);
    etiqueta.setToolTip(visto == texto ? QString() : texto);
}

}  // namespace

FrmTerLista::FrmTerLista() : Formulario(QStringLiteral("FrmTerLista"), ui::TipoFormulario::Hijo, ui::Intro::ComoTab) {
    Dimensionar(9420, 5745);
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    setKeyPreview(true);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(flxTerceros, kRejilla);
    controles_.Tomar(lblModeloValor, "lblModeloValor");
    controles_.Tomar(lblFechaValor, "lblFechaValor");
    controles_.Tomar(lblPrimera, "lblPrimera");
    controles_.Tomar(lblPrimeraValor, "lblPrimeraValor");
    controles_.Tomar(lblSegunda, "lblSegunda");
    controles_.Tomar(lblSegundaValor, "lblSegundaValor");
    controles_.Tomar(lblSujetosValor, "lblSujetosValor");
    controles_.Tomar(lblTransmitentesValor, "lblTransmitentesValor");
    controles_.Tomar(lblResultado, "lblResultado");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdEliminar, "cmdEliminar");
    controles_.Tomar(cmdNuevo, "cmdNuevo");
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { Entregar(false); });
    ui::Conectar(cmdNuevo, &QPushButton::clicked, this, [this] { Entregar(true); });
    ui::Conectar(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

FrmTerLista::~FrmTerLista() = default;

void FrmTerLista::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    pieza_ = std::make_unique<PiezaLista>(*this, kRejilla, modelo_.ConfiguracionTerceros(), modelo_.Estado());
    // The counts come with the rows: the header is written after every load of the list.
    ui::Conectar(flxTerceros, &ui::Rejilla::Click, this, [this] { PresentaCabecera(); });
    pieza_->Controlador().Abrir([this] { modelo_.Inicializar(); });
    PresentaCabecera();
}

void FrmTerLista::Anadir_captions() {
    setCaption(Texto(315));
    controles_.Captions();
    cmdNuevo->setToolTip(Texto(320));
    cmdEliminar->setToolTip(Texto(321));
    cmdCancelar->setToolTip(Texto(322));
    cmdAceptar->setToolTip(Texto(323));
}

// Enter on a party of the grid opens it, as Datos does; anywhere else it moves on as Tab does.
void FrmTerLista::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != ui::tecla::Intro || !flxTerceros->hasFocus() || !cmdAceptar->isEnabled()) return;
    KeyAscii = 0;
    Entregar(false);
}

void FrmTerLista::PresentaCabecera() {
    const cTerLista& e = modelo_.Estado();
    lblModeloValor->setText(e.MODELO());
    lblFechaValor->setText(oFecha().LongToString(e.FECHADT()));
    lblPrimera->setText(modelo_.EtiquetaPrimera());
    lblPrimeraValor->setText(modelo_.ValorPrimero());
    lblSegunda->setText(modelo_.EtiquetaSegunda());
    MostrarLoQueQuepa(*lblSegundaValor, modelo_.ValorSegundo());
    lblSujetosValor->setText(QString::number(e.P_SUJ()));
    lblTransmitentesValor->setText(QString::number(e.P_TRA()));
}

void FrmTerLista::Entregar(bool nuevo) {
    if (!nuevo && !pieza_->Controlador().Habilitado(QStringLiteral("cmdAceptar"))) return;
    nuevo ? modelo_.Nuevo() : modelo_.Datos();
    Descargar();
}

void FrmTerLista::cmdEliminar_Click() {
    ControladorLista& c = pieza_->Controlador();
    if (modelo_.Eliminar(c.TextoElegido(3), c.TextoElegido(2))) {
        modelo_.Estado().CST(0);
        modelo_.Estado().CLAVEST(QString());
        c.PresentaDatos();
        c.PresentaBotones();
        PresentaCabecera();
        // The last party gone, the list has nothing to show: back to the declaration.
        if (modelo_.Estado().NUMTERSEL() == 0) {
            Descargar();
            return;
        }
    }
    flxTerceros->setFocus(Qt::OtherFocusReason);
}

void FrmTerLista::Form_Unload(int16_t&) {
    HabilitarMenus();
    const QString siguiente = modelo_.Cerrar();
    MostrarSiRegistrada(siguiente);
}
