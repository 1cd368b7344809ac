/*
 * Builds the start-up splash window, frameless and of fixed size. A boxed border surrounds it. A
 * white top band holds the logo and two titles, two descriptions are split by a grey line, and a
 * white bottom band holds the notice, an update label and the version. Form_Load centres the
 * window on the primary screen, shows it and writes the texts. It then waits, handling events, for
 * three seconds, or four when ActOnline is 1, before returning to its caller.
 */
#include "frmInicio.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "Compartido.h"
#include "Imagenes.h"
#include "Recursos.h"
#include "Reloj.h"
#include "cActOnline.h"
#include "ui/Twips.h"

namespace {

// A word-wrapped Verdana label at `puntos` points, bold or not, aligned as asked and placed in
// twips inside `padre`.
QLabel* Etiqueta(QWidget* padre, const char* nombre, int left, int top, int width, int height, double puntos, bool negrita,
                 Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(alineacion);
    ui::Colocar(*l, left, top, width, height);
    return l;
}

// A frame with a white background placed in twips; the controls put in it are placed relative to
// its corner.
QFrame* Banda(QWidget* padre, int left, int top, int width, int height) {
    auto* b = new QFrame(padre);
    b->setAutoFillBackground(true);
    QPalette blanco = b->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    b->setPalette(blanco);
    ui::Colocar(*b, left, top, width, height);
    return b;
}

}  // namespace

frmInicio::frmInicio() : Formulario(QStringLiteral("frmInicio"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(ui::APixeles(7470), ui::APixeles(3480));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(4);
    // The border frame covers the whole window and is raised at the end, so the bands created
    // after it do not paint over its line.
    marco->setGeometry(rect());

    QFrame* arriba = Banda(this, 30, 30, 7410, 1110);
    Logo = new QLabel(arriba);
    Logo->setObjectName(QStringLiteral("Logo"));
    ui::Colocar(*Logo, 135, 150, 1125, 660);
    Logo->setPixmap(Imagenes::Logo(Logo->width(), Logo->height()));
    lblTitulo = Etiqueta(arriba, "lblTitulo", 1350, 15, 5940, 480, 18, true, Qt::AlignCenter);
    lblTitulo1 = Etiqueta(arriba, "lblTitulo1", 1350, 480, 5940, 630, 9, true, Qt::AlignCenter);

    lblDescripcion = Etiqueta(this, "lblDescripcion", 105, 1155, 7155, 975, 8.25, true);
    auto* gris = new QFrame(this);
    gris->setFrameShape(QFrame::HLine);
    gris->setStyleSheet(QStringLiteral("color: #808080"));
    ui::Colocar(*gris, 60, 2055, 7350, 15);
    lblDescripcion1 = Etiqueta(this, "lblDescripcion1", 90, 2115, 7155, 975, 8.25, true);

    QFrame* abajo = Banda(this, 30, 3120, 7410, 330);
    lblAviso = Etiqueta(abajo, "lblAviso", 90, 45, 3500, 240, 6, false);
    LblAct = Etiqueta(abajo, "LblAct", 3600, 45, 1600, 240, 8.25, true, Qt::AlignHCenter | Qt::AlignTop);
    LblAct->hide();
    lblVersion = Etiqueta(abajo, "lblVersion", 5220, 45, 2100, 240, 8.25, false, Qt::AlignRight | Qt::AlignTop);
    marco->raise();
}

void frmInicio::Form_Load() {
    // The window is centred on the screen's full geometry; with no primary screen it stays where
    // the toolkit put it.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) move(pantalla->geometry().center() - rect().center());
    show();
    PonerTextos();
    // Dentro scales the seconds by Reloj's scale, so at a scale of 0.5 the three seconds become
    // 1.5.
    Reloj::Momento fin = Reloj::Dentro(3);
    if (oActOnline().ActOnline == 1) {
        fin = Reloj::Dentro(4);
        LblAct->show();
        // The look for a newer version runs here once the update check is part of the program.
        LblAct->hide();
    }
    // Events are handled during the wait, so the window keeps painting while it is shown.
    Reloj::EsperarHasta(fin, true);
}

void frmInicio::PonerTextos() {
    // The titles and descriptions are in both languages, Basque first, whatever the language.
    lblVersion->setText(QStringLiteral("Bertsioa/Versión") + VersionPrograma());
    // Each Basque id is its Spanish id plus 10000, for example 10332 and 332, joined by a slash.
    lblTitulo->setText(LoadResString(10332) + QStringLiteral("/") + LoadResString(332));
    lblTitulo1->setText(LoadResString(10415) + QStringLiteral("/") + LoadResString(415));
    lblDescripcion->setText(LoadResString(10417));
    lblDescripcion1->setText(LoadResString(417));
    // Only the update label follows the interface language.
    LblAct->setText(LoadResString(Idioma() + 418));
    lblAviso->setText(QStringLiteral("Doan banatzeko programa / Distribución gratuita"));
}
