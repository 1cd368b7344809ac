// A declaration's whole life through the program's own windows, as a user goes through it: the
// list of all declarations, the model chooser, the 60A entry form and its party form, the list's
// search, a copy, and the list in delete mode. No screen stands in for another.
#include <QRadioButton>

#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/cConcepto.h"
#include "General/cGeneral.h"
#include "Listas.h"
#include "cliente/ventanas/Usuario.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "comun/CajaDe.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "ui/Combo.h"
#include "ui/ListaSeleccion.h"

namespace {

using prueba::Esperar;
using prueba::Clic;
using prueba::Criterio;
using prueba::Columna;
using prueba::Pulsar;
using prueba::Foco;
using prueba::Rellenar;
using prueba::Teclas;

class Recorrido : public prueba::ConListas {
protected:
    void SetUp() override {
        ConListas::SetUp();
        // The real entry forms and print window, in place of the stand-ins of the other list tests.
        RegistrarPantallas();
        oGeneral().FECMIN(19900101);
        oGeneral().FECMAX(20301231);
        oDecDatos60x() = cDecDatos60x();
        oConcepto() = cConcepto();
        oTerDatos() = cTerDatos();
        oTerLista() = cTerLista();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        // Wide enough for the entry form.
        m_->resize(1024, 768);
        Esperar();
    }
    void TearDown() override {
        ConListas::TearDown();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    // The concept whose entry ends in its external code, reached with the arrow keys.
    static void Concepto(FrmDeclaracion60X* f, const char* codext) {
        const int i = f->cmbconcepto->findText(QStringLiteral("-%1-").arg(QLatin1String(codext)), Qt::MatchEndsWith);
        ASSERT_GE(i, 0) << codext;
        f->cmbconcepto->setFocus(Qt::MouseFocusReason);
        Esperar();
        while (f->cmbconcepto->currentIndex() < i) prueba::Tecla(Qt::Key_Down);
        while (f->cmbconcepto->currentIndex() > i) prueba::Tecla(Qt::Key_Up);
        prueba::Tecla(Qt::Key_Tab);
    }

    static FrmDecLista* Lista() { return ui::Formularios().Buscar<FrmDecLista>(); }
    static FrmDeclaracion60X* Forma() { return ui::Formularios().Buscar<FrmDeclaracion60X>(); }
    // The grid row that shows declaration `csde`; 0 none.
    static int32_t Fila(ui::Rejilla& g, int32_t csde) {
        for (int32_t f = 1; f < g.Rows(); ++f)
            if (g.TextMatrix(f, 0) == QString::number(csde)) return f;
        return 0;
    }
    int32_t Ultima() { return std::stoi(Mod().Valor("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA")); }
    std::string Partes(int32_t csde) {
        return Mod().Valor("SELECT COUNT(*) || ':' || IFNULL(MIN(T06_DNIT), '') FROM T06_TERCEROS WHERE T06_CSDE = " +
                           std::to_string(csde));
    }
};

TEST_F(Recorrido, ANew60AIsSavedFoundCopiedAndDeletedThroughTheWindows) {
    // Two declarations stored before, so that the list opens from the menu; sorted by name, the
    // new one will stand between them.
    Declaracion(1, "60A", 20240105, "ARRIETA SOLA IKER");
    Declaracion(2, "60T", 20240106, "ZUBIRI ALDA MIREN");
    HabilitarMenus();
    ASSERT_TRUE(m_->mnuAbrirDeclaracion->isEnabled());
    m_->mnuAbrirDeclaracion->trigger();
    Esperar();
    FrmDecLista* l = Lista();
    ASSERT_TRUE(l);
    Clic(*l->flxDeclaraciones, 0, 4);
    EXPECT_EQ(Columna(*l->flxDeclaraciones, 0, 2), (QStringList{"1", "2"}));

    // Nueva, then 60A in the model chooser.
    Pulsar(l->cmdNuevo);
    auto* selector = ui::Formularios().Buscar<FrmDecNueva>();
    ASSERT_TRUE(selector);
    ui::ListaSeleccion* modelos = selector->LstModelos;
    QTest::mouseClick(modelos->viewport(), Qt::LeftButton, {}, modelos->visualItemRect(modelos->item(0)).center());
    // The desktop gives the main window the activation back when the chooser goes; here no
    // window manager does.
    QApplication::setActiveWindow(m_);
    Esperar();
    EXPECT_FALSE(Lista());
    FrmDeclaracion60X* f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kModelo)->text(), "60A");

    // A mortgage of 2010 with its notary, the property, a declared value and a base.
    ASSERT_EQ(Foco(), f->txtfechadt);
    Teclas(QStringLiteral("15062010"));
    prueba::Tecla(Qt::Key_Return);
    Rellenar(f->txtreferencia, QStringLiteral("hip-77"));
    Concepto(f, "203");
    Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("garcia notario"));
    Rellenar(prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1234"));
    Rellenar(prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("finca en la calle mayor"));
    Rellenar(prueba::CajaDe(f, cajas60x::kRefcat[0]), QStringLiteral("1234567"));
    Rellenar(prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("1000"));
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("1200"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "6,00");

    // The subject liable, a taxpayer typed into the party form, which hands the declaration back.
    Pulsar(f->CmdTerceros);
    EXPECT_FALSE(Forma());
    auto* t = ui::Formularios().Buscar<FrmTerDatos>();
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->optclavest0->isChecked()) << "a subject liable";
    Rellenar(prueba::CajaDe(t, cajasTer::kDni), QStringLiteral("12345678Z"));
    Rellenar(prueba::CajaDe(t, cajasTer::kNombre), QStringLiteral("lopez ruiz maria"));
    Rellenar(prueba::CajaDe(t, cajasTer::kDomicilioCalle), QStringLiteral("nagusia"));
    Rellenar(prueba::CajaDe(t, cajasTer::kDomicilio.codmun), QStringLiteral("69"));
    Rellenar(prueba::CajaDe(t, cajasTer::kDomicilio.codpos), QStringLiteral("20069"));
    Rellenar(t->txtpparti, QStringLiteral("100"));
    Pulsar(t->cmdAceptar);
    ASSERT_TRUE(mensajes_.Mostrados().empty()) << mensajes_.Mostrados()[0].texto.toStdString();
    Pulsar(t->cmdCancelar);  // Atrás
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kDniSujeto)->text(), "12345678Z");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "6,00");

    // Saved, the form closes and the list comes back with the new declaration chosen, in the
    // order the user left it.
    Pulsar(f->cmdAceptar);
    ASSERT_TRUE(mensajes_.Mostrados().empty()) << mensajes_.Mostrados()[0].texto.toStdString();
    EXPECT_FALSE(Forma());
    const int32_t nueva = Ultima();
    EXPECT_EQ(nueva, 3);
    EXPECT_EQ(Partes(nueva), "1:12345678Z");
    l = Lista();
    ASSERT_TRUE(l);
    ui::Rejilla* g = l->flxDeclaraciones;
    EXPECT_EQ(Columna(*g, 0, 3), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(Pintadas(*g), std::vector<int32_t>{2});
    EXPECT_EQ(oDecLista().CSDE(), nueva);
    EXPECT_EQ(l->Caption(), Texto(202));

    // Found by the start of its subject liable's name.
    Pulsar(l->cmdBuscar);
    Criterio(*g, 4, QStringLiteral("lop"));
    Pulsar(l->cmdBuscar);  // Resultado
    EXPECT_EQ(Columna(*g, 0, 2), (QStringList{"3", ""}));
    EXPECT_EQ(Etiqueta(l, "lblResultado"), "1" + Texto(206) + "Nombre empieza por 'LOP' ");
    EXPECT_EQ(Pintadas(*g), std::vector<int32_t>{1});

    // Copied into a new declaration and saved: the list keeps its search and chooses the copy.
    Pulsar(l->cmdCopiarDeclaracion);
    EXPECT_FALSE(Lista());
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtreferencia->text(), "HIP-77");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kDniSujeto)->text(), "12345678Z");
    Pulsar(f->cmdAceptar);
    ASSERT_TRUE(mensajes_.Mostrados().empty()) << mensajes_.Mostrados()[0].texto.toStdString();
    EXPECT_FALSE(Forma());
    const int32_t copia = Ultima();
    EXPECT_EQ(copia, 4);
    EXPECT_EQ(Partes(copia), "1:12345678Z");
    l = Lista();
    ASSERT_TRUE(l);
    g = l->flxDeclaraciones;
    QStringList halladas = Columna(*g, 0, 3);
    halladas.sort();
    EXPECT_EQ(halladas, (QStringList{"", "3", "4"}));
    const std::vector<int32_t> elegidas = Pintadas(*g);
    ASSERT_EQ(elegidas.size(), 1u);
    EXPECT_EQ(g->TextMatrix(elegidas[0], 0), QString::number(copia));
    EXPECT_EQ(oDecLista().CSDE(), copia);
    EXPECT_EQ(Mod().Valor("SELECT T02_NUMSP FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '12345678Z'"), "2.0");

    // Back to the main window, then its delete mode: the copy goes with its party.
    QTest::keyClick(g, Qt::Key_Escape);
    Esperar();
    EXPECT_FALSE(Lista());
    ASSERT_TRUE(m_->mnuEliminarDeclaracion->isEnabled());
    m_->mnuEliminarDeclaracion->trigger();
    Esperar();
    l = Lista();
    ASSERT_TRUE(l);
    g = l->flxDeclaraciones;
    EXPECT_EQ(l->Caption(), Texto(62));
    EXPECT_EQ(Columna(*g, 0, 4), (QStringList{"4", "3", "2", "1"})) << "delete mode starts afresh";
    Clic(*g, Fila(*g, copia), 1);
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(l->cmdAceptar);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, Texto(74));
    ASSERT_EQ(Lista(), l);
    EXPECT_EQ(Fila(*g, copia), 0);
    EXPECT_EQ(Columna(*g, 0, 3), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(copia)), "0");
    EXPECT_EQ(Partes(copia), "0:");
    EXPECT_EQ(Partes(nueva), "1:12345678Z");
    EXPECT_EQ(Mod().Valor("SELECT T02_NUMSP FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '12345678Z'"), "1.0");
}

}  // namespace
