/*
 * Tests of ui::Controles, which builds a form's widgets from an array of ui::Control rows. Each
 * row gives a name, a class and a rectangle in twips, and may also give options such as caption,
 * tab place, parent frame, limits and flags. RecursosTabla supplies how captions are read from the
 * string table, which key filter goes with each Filtro, and the image list. Captions() reads
 * captions again after a change of language. A table with repeated names or unusable parents
 * raises kErrTablaControles naming the control.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "Ayudas.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "ui/CajaTexto.h"
#include "ui/Combo.h"
#include "ui/Formulario.h"
#include "ui/ListaImagenes.h"
#include "ui/ListaSeleccion.h"
#include "ui/Rejilla.h"
#include "ui/TablaControles.h"
#include "ui/Twips.h"
#include "vb/Error.h"

namespace {

using ui::Clase;
namespace op = ui::op;

// A string table of two languages: id n reads "es<n>" or "eu<n>".
struct Idioma {
    QString prefijo = QStringLiteral("es");
    // A caption id n reads as the current prefix followed by n, so switching prefijo stands for
    // switching language.
    QString operator()(int id) const { return prefijo + QString::number(id); }
};

const ui::Control kFicha[] = {
    {"fraDatos", Clase::Marco, {120, 90, 6000, 2400}, {.caption = 10}},
    {"lblNombre", Clase::Etiqueta, {120, 300, 1500, 285}, {.caption = 11, .tab = 0, .padre = "fraDatos"}},
    {"txtNombre", Clase::Texto, {1695, 300, 3000, 285},
     {.tab = 1, .padre = "fraDatos", .maxLength = 5, .filtro = ui::Filtro::Caracter}},
    {"txtCodigo", Clase::Numero, {1700, 700, 1000, 285},
     {.tab = 3, .padre = "fraDatos", .enteros = 3, .decimales = 2, .formato = "#,##0.00"}},
    {"txtFecha", Clase::Fecha, {1700, 1100, 1400, 285}, {.tab = 2, .padre = "fraDatos", .mascara = "##/##/####"}},
    {"txtClave", Clase::Texto, {1700, 1500, 1000, 285}, {.tab = 4, .padre = "fraDatos", .opciones = op::Bloqueado}},
    {"cboTipo", Clase::Combo, {3000, 1500, 1500, 315}, {.tab = 5, .padre = "fraDatos", .opciones = op::SoloLista}},
    {"optUno", Clase::Opcion, {120, 2600, 1500, 285}, {.texto = "Uno", .tab = 6}},
    {"optDos", Clase::Opcion, {1700, 2600, 1500, 285}, {.texto = "{12} / Dos", .tab = 7}},
    {"chkActivo", Clase::Casilla, {3300, 2600, 2000, 285}, {.caption = 13, .tab = 8}},
    {"grdLista", Clase::Rejilla, {120, 3000, 6000, 1200}, {.tab = 9}},
    {"lstVias", Clase::Lista, {1700, 585, 3000, 1200}, {.opciones = op::Oculto}},
    {"picLogo", Clase::Imagen, {6300, 90, 480, 480}},
    {"Line1", Clase::Linea, {120, 4300, 6000, 15}},
    {"cmdAceptar", Clase::Boton, {3600, 4400, 1200, 375}, {.caption = 6, .tab = 10, .opciones = op::PorDefecto, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {4900, 4400, 1200, 375}, {.caption = 4, .tab = 11, .opciones = op::Cancelar}},
};

class Tabla : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 1; k <= 16; ++k) {
            QPixmap p(16, 16);
            p.fill(QColor(k * 10, 0, 0));
            imagenes_.Agregar(p);
        }
        // Texts are read through idioma_ each time, so a later change to prefijo reaches
        // Captions().
        recursos_.texto = [this](int id) { return idioma_(id); };
        // Only Filtro::Caracter gets a filter, and every other kind gets an empty one.
        recursos_.filtro = [](ui::Filtro f) -> ui::FiltroTecla {
            if (f == ui::Filtro::Caracter) return prueba::FiltroLibre;
            return {};
        };
        recursos_.imagenes = &imagenes_;
    }

    Idioma idioma_;
    ui::ListaImagenes imagenes_;
    ui::RecursosTabla recursos_;
};

TEST_F(Tabla, EachRowIsAControlOfItsKindNamedPlacedInItsParentAndCaptioned) {
    QWidget forma;
    ui::Controles c(forma, kFicha, recursos_);
    struct Caso {
        const char* nombre;
        const char* clase;
        const char* padre;
    };
    const Caso casos[] = {
        {"fraDatos", "QGroupBox", ""},          {"lblNombre", "QLabel", "fraDatos"},
        {"txtNombre", "ui::CajaTexto", "fraDatos"}, {"txtCodigo", "ui::CajaNum", "fraDatos"},
        {"txtFecha", "ui::CajaFecha", "fraDatos"},  {"cboTipo", "ui::Combo", "fraDatos"},
        {"optUno", "QRadioButton", ""},         {"chkActivo", "QCheckBox", ""},
        {"grdLista", "ui::Rejilla", ""},        {"lstVias", "ui::ListaSeleccion", ""},
        {"picLogo", "QLabel", ""},              {"Line1", "QFrame", ""},
        {"cmdAceptar", "ui::Boton", ""},
    };
    for (const Caso& caso : casos) {
        QWidget* w = c.Buscar(caso.nombre);
        ASSERT_NE(w, nullptr) << caso.nombre;
        EXPECT_EQ(w->objectName(), QLatin1String(caso.nombre));
        EXPECT_STREQ(w->metaObject()->className(), caso.clase) << caso.nombre;
        // Controls placed on the form itself report an empty parent name.
        const QString padre = w->parentWidget() == &forma ? QString() : w->parentWidget()->objectName();
        EXPECT_EQ(padre, QLatin1String(caso.padre)) << caso.nombre;
    }
    // Reading the rectangle back in twips gives the table's values, so placement and measuring
    // agree.
    EXPECT_EQ(ui::RectanguloEnTwips(*c.Buscar("txtNombre")), QRect(1695, 300, 3000, 285));
    EXPECT_EQ(ui::RectanguloEnTwips(*c.Buscar("fraDatos")), QRect(120, 90, 6000, 2400));
    EXPECT_EQ(c.Dar<QFrame>("Line1")->frameShape(), QFrame::HLine);
    EXPECT_FALSE(c.Buscar("lstVias")->isVisibleTo(&forma));
    EXPECT_TRUE(c.Buscar("grdLista")->isVisibleTo(&forma));

    EXPECT_EQ(c.Dar<QGroupBox>("fraDatos")->title(), QStringLiteral("es10"));
    EXPECT_EQ(c.Dar<QLabel>("lblNombre")->text(), QStringLiteral("es11"));
    EXPECT_EQ(c.Dar<QRadioButton>("optUno")->text(), QStringLiteral("Uno"));
    EXPECT_EQ(c.Dar<QRadioButton>("optDos")->text(), QStringLiteral("es12 / Dos"));
    EXPECT_EQ(c.Dar<QCheckBox>("chkActivo")->text(), QStringLiteral("es13"));
    EXPECT_EQ(c.Dar<ui::Boton>("cmdAceptar")->text(), QStringLiteral("es6"));
    // cmdAceptar asks for an image and shows an icon, while cmdCancelar asks for none and shows
    // none.
    EXPECT_FALSE(c.Dar<ui::Boton>("cmdAceptar")->icon().isNull());
    EXPECT_TRUE(c.Dar<ui::Boton>("cmdCancelar")->icon().isNull());

    // A change of language: the captions are read again.
    idioma_.prefijo = QStringLiteral("eu");
    c.Captions();
    EXPECT_EQ(c.Dar<QGroupBox>("fraDatos")->title(), QStringLiteral("eu10"));
    EXPECT_EQ(c.Dar<QRadioButton>("optDos")->text(), QStringLiteral("eu12 / Dos"));
    EXPECT_EQ(c.Dar<ui::Boton>("cmdCancelar")->text(), QStringLiteral("eu4"));
    // optUno's literal text holds no {n}, so it stays the same in both languages.
    EXPECT_EQ(c.Dar<QRadioButton>("optUno")->text(), QStringLiteral("Uno"));
}

TEST_F(Tabla, BoxesTakeTheirLimitsAndTabFollowsTheTableOrder) {
    QWidget forma;
    ui::Controles c(forma, kFicha, recursos_);
    prueba::Activar(forma);

    auto* nombre = c.Dar<ui::CajaTexto>("txtNombre");
    nombre->setFocus();
    QTest::keyClicks(nombre, "ab'cdefg");
    // The apostrophe is dropped and the letters come out upper case. maxLength 5 then keeps ABCDE
    // out of ABCDEFG.
    EXPECT_EQ(nombre->text(), QStringLiteral("ABCDE")) << "the program's filter, then the length";
    EXPECT_EQ(c.Dar<ui::CajaNum>("txtCodigo")->Enteros(), 3);
    EXPECT_EQ(c.Dar<ui::CajaNum>("txtCodigo")->Decimales(), 2);
    // An empty date box shows its "##/##/####" mask as underscores.
    EXPECT_EQ(c.Dar<ui::CajaFecha>("txtFecha")->Text(), QStringLiteral("__/__/____"));
    auto* clave = c.Dar<ui::CajaTexto>("txtClave");
    EXPECT_TRUE(clave->Locked());
    EXPECT_FALSE(clave->TabStop());
    // op::Bloqueado gives a locked box that Tab skips and that is painted ColorBloqueado.
    EXPECT_EQ(clave->BackColor(), ui::ColorBloqueado);
    // op::SoloLista makes the combo refuse typed text.
    EXPECT_FALSE(c.Dar<ui::Combo>("cboTipo")->isEditable());

    // The label's access key leads to the control after it in the order.
    EXPECT_EQ(c.Dar<QLabel>("lblNombre")->buddy(), nombre);

    // Tab stops once at the options of a group, as it does at every other control.
    QStringList visitados;
    for (int i = 0; i < 10; ++i) {
        visitados << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The order follows .tab: 1, 2, 3, then txtClave at 4 is skipped because it is locked. Then
    // come 5 and 6, optDos at 7 is skipped as the second option of the group, then 8 to 11, and
    // the order wraps back to tab 1.
    EXPECT_EQ(visitados, QStringList({"txtNombre", "txtFecha", "txtCodigo", "cboTipo", "optUno", "chkActivo",
                                      "grdLista", "cmdAceptar", "cmdCancelar", "txtNombre"}));
}

TEST_F(Tabla, EnterPressesTheDefaultButtonAndEscapeTheCancelOne) {
    ui::Formulario forma(QStringLiteral("FrmTabla"), ui::TipoFormulario::Dialogo);
    ui::Controles c(forma, kFicha, recursos_);
    // The form is loaded before it is shown, and it is unloaded at 756.
    forma.Cargar();
    prueba::Activar(forma);
    QStringList pulsados;
    for (const char* b : {"cmdAceptar", "cmdCancelar"})
        QObject::connect(c.Dar<ui::Boton>(b), &QPushButton::clicked, [&, b] { pulsados << b; });

    QTest::keyClick(c.Buscar("txtNombre"), Qt::Key_Return);
    // Enter in a text box presses the default button, and Escape in a check box presses the cancel
    // button.
    QTest::keyClick(c.Buscar("chkActivo"), Qt::Key_Escape);
    // A button with the focus takes Enter itself.
    c.Buscar("cmdCancelar")->setFocus();
    QTest::keyClick(c.Buscar("cmdCancelar"), Qt::Key_Return);
    // Neither key reaches a button that cannot be pressed.
    c.Buscar("cmdAceptar")->setEnabled(false);
    c.Buscar("cmdCancelar")->setEnabled(false);
    QTest::keyClick(c.Buscar("txtNombre"), Qt::Key_Return);
    QTest::keyClick(c.Buscar("txtNombre"), Qt::Key_Escape);
    // The two disabled buttons add nothing, so the list ends with the press taken by the focused
    // cmdCancelar.
    EXPECT_EQ(pulsados, QStringList({"cmdAceptar", "cmdCancelar", "cmdCancelar"}));
    forma.Descargar();
}

TEST_F(Tabla, ATableThatDoesNotHoldTogetherIsRefusedByName) {
    // Three broken tables: a repeated name, a parent that does not exist, and a parent that is a
    // text box rather than a frame.
    const ui::Control repetido[] = {{"txtA", Clase::Texto, {0, 0, 100, 100}}, {"txtA", Clase::Texto, {0, 0, 100, 100}}};
    const ui::Control sinMarco[] = {{"txtA", Clase::Texto, {0, 0, 100, 100}, {.padre = "fraNo"}}};
    const ui::Control marcoNoContenedor[] = {{"txtB", Clase::Texto, {0, 0, 100, 100}},
                                             {"txtA", Clase::Texto, {0, 0, 100, 100}, {.padre = "txtB"}}};
    struct Caso {
        const char* nombre;
        std::span<const ui::Control> tabla;
    };
    for (const Caso& caso : {Caso{"repetido", repetido}, Caso{"sinMarco", sinMarco}, Caso{"marcoNoContenedor", marcoNoContenedor}}) {
        QWidget forma;
        try {
            ui::Controles c(forma, caso.tabla, recursos_);
            ADD_FAILURE() << caso.nombre;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), ui::kErrTablaControles) << caso.nombre;
            // The error's description names the offending control, txtA, in every case.
            EXPECT_NE(e.description().find("txtA"), std::string::npos) << caso.nombre << ": " << e.description();
        }
    }
    QWidget forma;
    ui::Controles c(forma, kFicha, recursos_);
    // Dar throws both when the widget is not of the asked type and when no control has that name.
    EXPECT_THROW(c.Dar<QLabel>("txtNombre"), vb::Error);
    EXPECT_THROW(c.Dar<QLabel>("lblNoHay"), vb::Error);

    // Captions from the string table need the program's way of reading it.
    QWidget otra;
    ui::RecursosTabla sinTextos = recursos_;
    sinTextos.texto = nullptr;
    // kFicha has captions from the string table, so a RecursosTabla without texto cannot build it.
    EXPECT_THROW(ui::Controles(otra, kFicha, sinTextos), vb::Error);
}

}  // namespace
