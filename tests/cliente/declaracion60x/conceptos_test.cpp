// The concept list of the 60A/60S/60T form: the version of the concept table the accrual date
// typed reads, and a stored declaration passed through its list without choosing another concept.
#include <string>
#include <utility>

#include <QAbstractItemView>
#include <QLineEdit>

#include "ui/CajaFecha.h"

#include "Ventana60X.h"
#include "comun/CajaDe.h"
#include "comun/Sqlite.h"

namespace {

using prueba::Esperar;

class ConceptosVentana : public prueba::Ventana60X {
protected:
    // A stored declaration of the model, of 2010, with a concept of its own.
    static int32_t Guardada(const char* modelo, const char* codcon) {
        namespace D60 = SvrQuelva::vBufferDeclaracion60X;
        vb::Variant b = partes::Declaracion60A(0, "ANTIGUA", "SUJETO", "12345678Z", 20100615);
        b(D60::MODELO) = modelo;
        b(D60::CODCON) = codcon;
        return oDecDatos60x().GuardarDeclaracion(b);
    }
    // The stored rows of the declaration, every column.
    std::string Fila(int32_t csde) {
        const std::string donde = " WHERE c.T03_CSDE = " + std::to_string(csde);
        return Mod().Valor("SELECT quote(c.T03_CSDE) || quote(c.T03_REFERENCIA) || quote(c.T03_TOTAL) || quote(x.T04_CODCON) || "
                           "quote(x.T04_TIPOIMP) || quote(x.T04_CUOTA) || quote(x.T04_BASEI) FROM T03_COMUNDECLA c JOIN T04_60XDECLA x "
                           "ON x.T04_CSDE = c.T03_CSDE" + donde);
    }
};

// The accrual date typed on the first day of a version, and the day before: the record holds the
// version in force and the list offers that version's concepts (the mortgage deed of 2002, code 209,
// is no concept of 2009).
TEST_F(ConceptosVentana, TheDateTypedOnTheFirstDayOfAVersionReadsThatVersion) {
    const struct {
        const char* fecha;
        int32_t version;
        int conceptos;
        bool con209;
    } casos[] = {
        {"31122008", 20020101, 9, true},
        {"01012009", 20090101, 8, false},
        {"02012009", 20090101, 8, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha);
        FrmDeclaracion60X* f = Nueva("60A");
        ASSERT_TRUE(f);
        Teclas(QLatin1String(c.fecha));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(oDecDatos60x().FECHACON(), c.version);
        EXPECT_EQ(f->cmbconcepto->count(), c.conceptos);
        EXPECT_EQ(f->cmbconcepto->findText(QStringLiteral("-209-"), Qt::MatchEndsWith) >= 0, c.con209);
        Concepto(f, "203");
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(oDecDatos60x().CODCON(), "HIP");
        EXPECT_EQ(oDecDatos60x().FECHACON(), c.version);
        mensajes_.Responder(ui::mb::Yes);
        Tecla(Qt::Key_Escape);
        ASSERT_FALSE(Forma());
        mensajes_.Olvidar();
    }
}

// A stored declaration whose concept list the user passes through, by Tab, by Enter or by a click
// in it and another out of it, or whose shown concept he picks again (Alt+Down, Return), keeps its
// concept untouched: Escape then leaves without asking about changes, and the stored rows are as
// they were.
TEST_F(ConceptosVentana, PassingThroughTheConceptListOfAStoredDeclarationChangesNothing) {
    enum class Paso { Tab, Intro, Clic, Elegir };
    const struct {
        const char* modelo;
        const char* codcon;
        const char* codext;
    } modelos[] = {{"60A", "HIP", "203"}, {"60S", "AMP", "302"}, {"60T", "TIU", "101"}};
    const struct {
        const char* nombre;
        Paso paso;
    } pasos[] = {{"Tab", Paso::Tab}, {"Enter", Paso::Intro}, {"click", Paso::Clic}, {"pick", Paso::Elegir}};
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const auto& m : modelos) {
            const int32_t csde = Guardada(m.modelo, m.codcon);
            const std::string antes = Fila(csde);
            for (const auto& p : pasos) {
                SCOPED_TRACE(std::string(idioma) + " " + m.modelo + " " + p.nombre);
                FrmDeclaracion60X* f = Abrir("C", csde, "", m.modelo);
                ASSERT_TRUE(f);
                ASSERT_TRUE(f->cmbconcepto->currentText().endsWith(QStringLiteral("-%1-").arg(QLatin1String(m.codext))));
                ASSERT_EQ(Foco(), static_cast<QWidget*>(f->txtfechadt));
                if (p.paso == Paso::Clic) {
                    QTest::mouseClick(f->cmbconcepto->lineEdit(), Qt::LeftButton);
                    Esperar();
                    ASSERT_EQ(Foco(), f->cmbconcepto) << NombreFoco();
                    QTest::mouseClick(f->txtreferencia, Qt::LeftButton);
                    Esperar();
                    EXPECT_EQ(Foco(), f->txtreferencia) << NombreFoco();
                } else if (p.paso == Paso::Elegir) {
                    Tecla(Qt::Key_Tab);
                    Tecla(Qt::Key_Tab);
                    ASSERT_EQ(Foco(), f->cmbconcepto) << NombreFoco();
                    Tecla(Qt::Key_Down, Qt::AltModifier);
                    ASSERT_TRUE(f->cmbconcepto->view()->isVisible());
                    QTest::keyClick(f->cmbconcepto->view(), Qt::Key_Return);
                    Esperar();
                    EXPECT_FALSE(f->cmbconcepto->view()->isVisible());
                    EXPECT_EQ(Foco(), f->cmbconcepto) << NombreFoco();
                } else {
                    const Qt::Key tecla = p.paso == Paso::Tab ? Qt::Key_Tab : Qt::Key_Return;
                    Tecla(tecla);
                    Tecla(tecla);
                    ASSERT_EQ(Foco(), f->cmbconcepto) << NombreFoco();
                    Tecla(tecla);
                    EXPECT_NE(Foco(), f->cmbconcepto);
                }
                EXPECT_EQ(oDecDatos60x().CODCON(), m.codcon);
                mensajes_.Olvidar();
                Tecla(Qt::Key_Escape);
                EXPECT_EQ(Mostrados(), std::vector<int>{}) << "a question about changes";
                EXPECT_FALSE(Forma());
                if (Forma()) {
                    mensajes_.Responder(ui::mb::Yes);
                    Pulsar(Forma()->cmdCancelar);
                }
                EXPECT_EQ(Fila(csde), antes);
            }
        }
    }
}

// The model, only shown, stands before the date on the form and in its order: a click on it puts
// the focus in the date, never on past it into the concept list, on a new declaration and on a
// stored one of each model, in either language.
TEST_F(ConceptosVentana, AClickOnTheModelPutsTheFocusInTheDate) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const auto& [modelo, codcon] : {std::pair{"60A", "HIP"}, std::pair{"60S", "AMP"}, std::pair{"60T", "TIU"}}) {
            const int32_t csde = Guardada(modelo, codcon);
            for (bool guardada : {false, true}) {
                SCOPED_TRACE(std::string(idioma) + " " + modelo + (guardada ? " stored" : " new"));
                FrmDeclaracion60X* f = guardada ? Abrir("C", csde, "", modelo) : Nueva(modelo);
                ASSERT_TRUE(f);
                if (!guardada) Teclas(::Idioma() == 0 ? QStringLiteral("15062010") : QStringLiteral("20100615"));
                QTest::mouseClick(f->txtreferencia, Qt::LeftButton);
                Esperar();
                ASSERT_EQ(Foco(), f->txtreferencia) << NombreFoco();
                QWidget* caja = prueba::CajaDe(f, cajas60x::kModelo);
                QTest::mouseClick(caja, Qt::LeftButton, {}, caja->rect().center());
                Esperar();
                Esperar();
                EXPECT_EQ(Foco(), f->txtfechadt) << NombreFoco();
                mensajes_.Responder(ui::mb::Yes);
                Tecla(Qt::Key_Escape);
                ASSERT_FALSE(Forma());
                mensajes_.Olvidar();
            }
        }
    }
}

}  // namespace
