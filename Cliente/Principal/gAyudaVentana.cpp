/*
 * Opens the program's help pages in one shared help window, chosen and placed by MostrarAyuda. A
 * screen carries its own pages as a property set by AsignarAyuda; MostrarAyudaDe reads it and
 * picks the language, and AtenderF1 ties F1 to that for dialogs. The one window is kept in a
 * guarded pointer, reused while it lives and made again when it was closed or when its owner must
 * change.
 */
#include "gAyudaVentana.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "General/Compartido.h"
#include "General/Imagenes.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/general.h"
#include "General/Carpetas.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"

namespace {
// A QPointer goes null by itself when the window is deleted, as closing it does
// (WA_DeleteOnClose), so a closed window is never reused.
QPointer<VentanaAyuda>& Abierta() {
    static QPointer<VentanaAyuda> ventana;
    return ventana;
}

// Where a screen keeps its own page of the help.
constexpr char kPaginaPropia[] = "quelvaAyuda";

// The contents page of the current language.
QString Contenido() { return SegunIdioma(QStringLiteral("cap.html"), QStringLiteral("kap.html")); }
}  // namespace

// For "rellenar.html" in Spanish: the resources folder of the program folder, then
// "/Ayuda/Ayuda/rellenar.html"; callers strip any '#' part first.
QString RutaAyuda(const QString& tema) {
    return CarpetaRecursos(CarpetaPrograma()) + QStringLiteral("/Ayuda/") + SegunIdioma(QStringLiteral("Ayuda"), QStringLiteral("Laguntza")) +
           QStringLiteral("/") + tema;
}

void MostrarAyuda(const QString& tema, QWidget* formulario) {
    // Only the part before '#' is a file: "rellenar.html#60x" looks for rellenar.html, and "60x"
    // becomes the page's fragment further down.
    const QString fichero = RutaAyuda(tema.section(QLatin1Char('#'), 0, 0));
    if (!QFileInfo(fichero).isFile()) {
        ui::MsgBox(SegunIdioma(QStringLiteral("No se encuentra la ayuda:\n"), QStringLiteral("Ez da laguntza aurkitu:\n")) + fichero,
                   ui::mb::Exclamation);
        return;
    }
    // The help belongs to the main window, whichever screen asked for it: it stays above it. While
    // a window that blocks the others is up (the preferences), it belongs to that one, or it could
    // not be read until that window closed.
    QWidget* propietario = QApplication::activeModalWidget();
    if (!propietario && VentanaPrincipal::Actual()) propietario = VentanaPrincipal::Actual()->Widget();
    if (!propietario && formulario) propietario = formulario->window();
    VentanaAyuda* ventana = Abierta();
    // A window open under another owner is deleted and made again under the new one, since the
    // owner decides which window it stays above; the delete also empties Abierta.
    if (ventana && ventana->parentWidget() != propietario) {
        delete ventana;
        ventana = nullptr;
    }
    // The new window records itself in Abierta from its constructor.
    if (!ventana) ventana = new VentanaAyuda(propietario);
    QUrl pagina = QUrl::fromLocalFile(fichero);
    if (tema.contains(QLatin1Char('#'))) pagina.setFragment(tema.section(QLatin1Char('#'), 1));
    // The contents page of the same language is where the Contenido button leads.
    ventana->Abrir(pagina, QUrl::fromLocalFile(RutaAyuda(Contenido())));
}

void AsignarAyuda(QWidget& pantalla, const QString& castellano, const QString& euskera) {
    // Stored as a dynamic property holding the two pages in order, Spanish first; MostrarAyudaDe
    // uses it only when it has exactly two entries.
    pantalla.setProperty(kPaginaPropia, QStringList{castellano, euskera});
}

void AtenderF1(QWidget& ventana) {
    // The shortcut is a child of the window and the window is the connection's context, so both
    // end with it and the captured reference never outlives it; the window is both the screen
    // whose page is sought and the help's owner when nothing else is.
    ui::Conectar(new QShortcut(QKeySequence(Qt::Key_F1), &ventana), &QShortcut::activated, &ventana,
                 [&ventana] { MostrarAyudaDe(&ventana, &ventana); });
}

void MostrarAyudaDe(const QWidget* pantalla, QWidget* formulario) {
    const QStringList pagina = pantalla ? pantalla->property(kPaginaPropia).toStringList() : QStringList();
    // A null screen, no property, or a list of any other length gives the contents page.
    MostrarAyuda(pagina.size() == 2 ? SegunIdioma(pagina[0], pagina[1]) : Contenido(), formulario);
}

VentanaAyuda* VentanaAyuda::Actual() { return Abierta(); }

// Qt::Window makes it a separate top-level window even though it has an owner.
VentanaAyuda::VentanaAyuda(QWidget* propietario) : QWidget(propietario, Qt::Window) {
    setObjectName(QStringLiteral("VentanaAyuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(Imagenes::Programa());
    // Recorded at once, so Actual and MostrarAyuda find it before any page is shown.
    Abierta() = this;
    auto* barra = new QToolBar(this);
    // The three actions start without text; Abrir gives it in the current language each time it
    // runs.
    Atras = barra->addAction(QString());
    Adelante = barra->addAction(QString());
    Inicio = barra->addAction(QString());
    Pagina = new QTextBrowser(this);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setOpenLinks(true);
    // Links are followed inside this window, and none is handed to the desktop.
    Pagina->setOpenExternalLinks(false);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(barra);
    disposicion->addWidget(Pagina);
    connect(Atras, &QAction::triggered, Pagina, &QTextBrowser::backward);
    connect(Adelante, &QAction::triggered, Pagina, &QTextBrowser::forward);
    connect(Inicio, &QAction::triggered, this, [this] { Pagina->setSource(inicio_); });
    connect(Pagina, &QTextBrowser::backwardAvailable, Atras, &QAction::setEnabled);
    connect(Pagina, &QTextBrowser::forwardAvailable, Adelante, &QAction::setEnabled);
    connect(Pagina, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(Pagina->documentTitle()); });
    // Nothing to go back or forward to yet; the two signals above enable them as the history
    // grows.
    Atras->setEnabled(false);
    Adelante->setEnabled(false);
    // Escape closes it, as it closes every other window of the program.
    ui::Conectar(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { close(); });
    resize(720, 560);
}

void VentanaAyuda::Abrir(const QUrl& pagina, const QUrl& inicio) {
    Atras->setText(SegunIdioma(QStringLiteral("Atrás"), QStringLiteral("Atzera")));
    Adelante->setText(SegunIdioma(QStringLiteral("Adelante"), QStringLiteral("Aurrera")));
    Inicio->setText(SegunIdioma(QStringLiteral("Contenido"), QStringLiteral("Edukia")));
    inicio_ = inicio;
    Pagina->setSource(pagina);
    // Set here as well as on sourceChanged, so the title matches the page just opened.
    setWindowTitle(Pagina->documentTitle());
    // It opens centred over its owner (its frame known once shown); once open, it stays where
    // the user put it.
    const bool abierta = isVisible();
    show();
    if (!abierta && parentWidget()) move(pos() + parentWidget()->geometry().center() - geometry().center());
    // A reused window may lie behind others; it is brought forward and given the focus.
    raise();
    activateWindow();
}
