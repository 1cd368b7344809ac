#include "frmInicio.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "Actualizacion/ActualizacionOnline.h"
#include "Actualizacion/Pantallas/ComprobarActualizacion.h"
#include "General/Compartido.h"
#include "General/Imagenes.h"
#include "General/Recursos.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Reloj.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/cActOnline.h"
#include "ui/Twips.h"

namespace {

using ui::Clase;
namespace op = ui::op;

// Two white bands, across the top and along the bottom, hold the title and the version; the
// texts are the program's in both languages (PonerTextos), in Verdana.
const ui::Control kControles[] = {
    {"picArriba", Clase::Imagen, {30, 30, 7410, 1110}},
    {"Logo", Clase::Imagen, {135, 150, 1125, 660}, {.padre = "picArriba"}},
    {"lblTitulo", Clase::Etiqueta, {1350, 15, 5940, 480},
     {.padre = "picArriba", .opciones = op::Negrita, .puntos = 18, .alineacion = ui::Alineacion::Centro}},
    {"lblTitulo1", Clase::Etiqueta, {1350, 480, 5940, 630},
     {.padre = "picArriba", .opciones = op::Negrita, .puntos = 9, .alineacion = ui::Alineacion::Centro}},
    {"lblDescripcion", Clase::Etiqueta, {105, 1155, 7155, 975}, {.opciones = op::Negrita, .puntos = 8.25}},
    {"Line1", Clase::Linea, {60, 2055, 7350, 15}},
    {"lblDescripcion1", Clase::Etiqueta, {90, 2115, 7155, 975}, {.opciones = op::Negrita, .puntos = 8.25}},
    {"picAbajo", Clase::Imagen, {30, 3120, 7410, 330}},
    {"lblAviso", Clase::Etiqueta, {90, 45, 3500, 240}, {.padre = "picAbajo", .puntos = 6}},
    {"LblAct", Clase::Etiqueta, {3110, 45, 2300, 240},
     {.caption = 418, .padre = "picAbajo", .opciones = op::Negrita | op::Oculto | op::UnaLinea, .puntos = 8.25,
      .alineacion = ui::Alineacion::Centro}},
    {"lblVersion", Clase::Etiqueta, {5220, 45, 2100, 240}, {.padre = "picAbajo", .puntos = 8.25, .alineacion = ui::Alineacion::Derecha}},
    {"lblEspera", Clase::Etiqueta, {90, 0, 5100, 330}, {.padre = "picAbajo", .opciones = op::Negrita | op::Oculto, .puntos = 6}},
};

}  // namespace

frmInicio::frmInicio() : Formulario(QStringLiteral("frmInicio"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(ui::APixeles(7470), ui::APixeles(3480));
    setFont(QFont(QStringLiteral("Verdana")));
    controles_ = ConstruirControles(*this, kControles);
    for (const char* nombre : {"picArriba", "picAbajo"}) {
        auto* banda = controles_.Dar<QLabel>(nombre);
        banda->setAutoFillBackground(true);
        QPalette blanco = banda->palette();
        blanco.setColor(QPalette::Window, Qt::white);
        banda->setPalette(blanco);
    }
    auto* gris = controles_.Dar<QFrame>("Line1");
    gris->setFrameShadow(QFrame::Plain);
    gris->setStyleSheet(QStringLiteral("color: #808080"));
    controles_.Tomar(Logo, "Logo");
    controles_.Tomar(lblTitulo, "lblTitulo");
    controles_.Tomar(lblTitulo1, "lblTitulo1");
    controles_.Tomar(lblDescripcion, "lblDescripcion");
    controles_.Tomar(lblDescripcion1, "lblDescripcion1");
    controles_.Tomar(lblAviso, "lblAviso");
    controles_.Tomar(LblAct, "LblAct");
    controles_.Tomar(lblVersion, "lblVersion");
    controles_.Tomar(lblEspera, "lblEspera");
    // The logo is drawn when the splash first paints, not while the program starts.
    Logo->installEventFilter(this);
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(4);
    marco->setGeometry(rect());
}

bool frmInicio::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Logo && evento->type() == QEvent::Paint && Logo->pixmap().isNull())
        Logo->setPixmap(Imagenes::Logo(Logo->width(), Logo->height()));
    return Formulario::eventFilter(objeto, evento);
}

void frmInicio::MostrarEsperando() {
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) move(pantalla->geometry().center() - rect().center());
    show();
    PonerTextos();
    // The language is kept in the data being waited for: both, Basque first, as the splash's own.
    lblEspera->setText(QStringLiteral("Programaren beste kopia bat datuak gordetzen ari da: itxaron, mesedez.\n"
                                      "Otra copia del programa está guardando datos: espere, por favor."));
    lblAviso->hide();
    lblEspera->show();
}

void frmInicio::Form_Load() {
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) move(pantalla->geometry().center() - rect().center());
    show();
    PonerTextos();
    lblEspera->hide();
    lblAviso->show();
    // The splash stays 3 s, 4 s when it looks for a newer version; the look's own time counts in it.
    // Without an update address it does not look, and stays as long as when it is not asked to.
    const bool buscar = oActOnline().ActOnline == 1 && HayDireccionActualizacion();
    const Reloj::Momento fin = Reloj::Empezar(buscar ? 4 : 3, true);
    if (buscar) {
        LblAct->show();
        ComprobarActualizacion();
        LblAct->hide();
    }
    Reloj::EsperarHasta(fin, true);
}

void frmInicio::Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) {
    if (modoDescarga != ui::modo::MenuControl) return;
    TerminarPrograma();
    cancelar = 1;
}

void frmInicio::PonerTextos() {
    // The titles and descriptions are in both languages, Basque first, whatever the language.
    lblVersion->setText(QStringLiteral("Bertsioa/Versión") + VersionPrograma());
    lblTitulo->setText(LoadResString(10332) + QStringLiteral("/") + LoadResString(332));
    lblTitulo1->setText(LoadResString(10415) + QStringLiteral("/") + LoadResString(415));
    lblDescripcion->setText(LoadResString(10417));
    lblDescripcion1->setText(LoadResString(417));
    controles_.Captions();
    lblAviso->setText(QStringLiteral("Doan banatzeko programa / Distribución gratuita"));
}
