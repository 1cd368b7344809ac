#include <QScrollBar>

#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "Principal/frmAbout.h"
#include "Arranque/Pantallas/frmInicio.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "Principal/MDIQuelva.h"
#include "Pantallas.h"
#include "Programa.h"
#include "comun/Capturas.h"
#include "comun/Recortes.h"
#include "ui/ListaSeleccion.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

class Recortes : public prueba::ConServidor {
protected:
    // Shows the window, measures its texts and unloads it.
    void Medir(ui::Formulario* f, const char* idioma) {
        if (!f->isVisible()) f->Mostrar();
        prueba::Esperar();
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << f->Nombre().toStdString() << ", " << idioma;
        f->Descargar();
        prueba::Esperar();
    }
};

TEST_F(Recortes, NoTextOfTheShellsWindowsIsCutInEitherLanguage) {
    Declaraciones({{1, "60A", "GARCÍA PÉREZ, ANA"}});
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        delete new MDIQuelva;
        Medir(new frmInicio, idioma);
        MDIQuelva* m = AbrirPrincipal();
        EXPECT_EQ(prueba::TextosRecortados(*m), QStringList()) << idioma;
        auto* acerca = new frmAbout;
        acerca->Cargar();
        acerca->setCaption(m->Caption());
        Medir(acerca, idioma);
        Medir(new frmPreferencias, idioma);
        Medir(new FrmIdioma, idioma);
        auto* selector = new FrmDecNueva;
        selector->showNow(60, 1500);
        Medir(selector, idioma);
        m->Descargar();
        prueba::Esperar();
    }
}

// The headings of a grid that its columns cut: a heading wider than its cell within the cell's
// margins, or one that the sort arrow standing over its column covers; and columns that, so widened,
// no longer fit the grid side by side.
QStringList CabecerasRecortadas(const ui::Rejilla& g, const QWidget& pantalla) {
    QStringList r;
    if (g.horizontalScrollBar()->isVisibleTo(&g)) r << g.objectName() + QStringLiteral(" scrolls its columns sideways");
    const QFontMetrics medida(g.font());
    QRect flecha;
    for (const char* nombre : {"picasc", "picdesc"})
        if (auto* f = pantalla.findChild<QWidget*>(QLatin1String(nombre)); f && f->isVisibleTo(&pantalla))
            flecha = QRect(g.mapFrom(&pantalla, f->mapTo(&pantalla, QPoint(0, 0))), f->size());
    for (int32_t c = 0; c < g.Cols(); ++c) {
        const QString texto = g.TextMatrix(0, c);
        if (texto.isEmpty() || g.ColWidth(c) <= 0) continue;
        const int ancho = medida.horizontalAdvance(texto);
        const int izquierda = ui::APixeles(g.ColPos(c)), celda = ui::APixeles(g.ColWidth(c));
        if (ancho + 6 > celda) r << QStringLiteral("%1 «%2» needs %3 px wide, has %4").arg(g.objectName(), texto).arg(ancho + 6).arg(celda);
        const bool derecha = g.ColAlignment(c) >= 6 && g.ColAlignment(c) <= 8;
        const int desde = derecha ? izquierda + celda - 3 - ancho : izquierda + 3;
        const QRect sitio(desde, ui::APixeles(g.RowPos(0)), ancho, ui::APixeles(g.RowHeight(0)));
        if (flecha.isValid() && flecha.intersects(sitio))
            r << QStringLiteral("%1 «%2» lies %3 px under the sort arrow").arg(g.objectName(), texto).arg((flecha & sitio).width());
    }
    return r;
}

class RecortesPantallas : public prueba::ConPantallas {};

// Every list in both languages: the help line above the grid and the result line below it hold
// their texts, every button its caption, and every heading fits its column, also under the sort
// arrow of each order the user can pick by clicking a heading.
TEST_F(RecortesPantallas, NoTextOfTheListsIsCutInEitherLanguage) {
    EnCadaPantalla(
        [&](const char* idioma, const Pantalla& p, ui::Formulario& w) {
            auto* g = w.findChild<ui::Rejilla*>();
            if (!g) return;
            QStringList cortados;
            const auto medir = [&] {
                for (const QLabel* l : w.findChildren<QLabel*>())
                    if (l->isVisibleTo(&w)) prueba::recortes::Etiqueta(*l, cortados);
                for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
                    if (b->isVisibleTo(&w)) prueba::recortes::Boton(*b, cortados);
                cortados << CabecerasRecortadas(*g, w);
            };
            medir();
            for (int32_t c = 0; c < g->Cols(); ++c) {
                prueba::Clic(*g, 0, c);
                medir();
            }
            cortados.removeDuplicates();
            EXPECT_EQ(cortados, QStringList());
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("recortes-%1-%2").arg(QLatin1String(p.nombre), QLatin1String(idioma))));
        },
        true);
}

// The pick lists of an address (street types, provinces, municipalities), each dropped down by its
// button on the taxpayer's, the presenter's and the party's form, in both languages: every name
// fits its list, which needs no bar to scroll them sideways.
TEST_F(RecortesPantallas, NoNameOfTheAddressListsIsCutInEitherLanguage) {
    int abiertas = 0;
    EnCadaPantalla([&](const char* idioma, const Pantalla&, ui::Formulario& w) {
        for (const char* boton : {"cmdVia", "cmdProvincia", "cmdMunicipio"}) {
            auto* b = w.findChild<QAbstractButton*>(QLatin1String(boton));
            if (!b || !b->isVisibleTo(&w) || !b->isEnabled()) continue;
            prueba::Pulsar(b);
            ui::ListaSeleccion* lista = nullptr;
            for (ui::ListaSeleccion* l : w.findChildren<ui::ListaSeleccion*>())
                if (l->isVisibleTo(&w)) lista = l;
            EXPECT_TRUE(lista) << boton << " dropped no list down";
            if (!lista) continue;
            ++abiertas;
            EXPECT_EQ(prueba::TextosRecortados(w), QStringList()) << boton << ", " << idioma;
            QTest::keyClick(lista, Qt::Key_Escape);
            prueba::Esperar();
        }
    });
    // Street types and provinces on each of the three forms, in each language.
    EXPECT_GE(abiertas, 12);
}

// The measure itself: a label too small for its text, a button too narrow for its caption, and a
// check box whose text runs past its box are each told; the same controls at their size are not.
TEST(MedidaDeRecortes, TellsEachKindOfControlThatCutsItsText) {
    QWidget ventana;
    ventana.resize(400, 300);
    auto* etiqueta = new QLabel(QStringLiteral("Un texto bastante largo que necesita varias líneas para caber"), &ventana);
    etiqueta->setObjectName(QStringLiteral("lblLarga"));
    etiqueta->setWordWrap(true);
    etiqueta->setGeometry(0, 0, 120, 20);
    auto* boton = new QPushButton(QStringLiteral("&Restaurar copia de seguridad"), &ventana);
    boton->setObjectName(QStringLiteral("cmdEstrecho"));
    boton->setGeometry(0, 100, 60, 28);
    auto* casilla = new QCheckBox(QStringLiteral("Activar actualizaciones al iniciar programa"), &ventana);
    casilla->setObjectName(QStringLiteral("chkCorta"));
    casilla->setGeometry(0, 140, 80, 20);
    auto* fuera = new QLabel(QStringLiteral("Fuera"), &ventana);
    fuera->setObjectName(QStringLiteral("lblFuera"));
    fuera->setGeometry(380, 280, 100, 40);
    ventana.show();
    const QStringList cortados = prueba::TextosRecortados(ventana);
    for (const char* nombre : {"lblLarga", "cmdEstrecho", "chkCorta", "lblFuera"})
        EXPECT_TRUE(cortados.filter(QLatin1String(nombre)).size() > 0) << nombre << ": " << cortados.join(QLatin1Char('\n')).toStdString();

    etiqueta->setGeometry(0, 0, 400, 90);
    boton->setGeometry(0, 100, 300, 28);
    casilla->setGeometry(0, 140, 390, 24);
    fuera->setGeometry(300, 250, 100, 40);
    EXPECT_EQ(prueba::TextosRecortados(ventana), QStringList());
}

}  // namespace
