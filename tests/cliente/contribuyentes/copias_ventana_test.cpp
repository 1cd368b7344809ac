// The taxpayer form's Aceptar, pressed with its access key, over a taxpayer that another copy of
// the program saved while the form was open.
#include "Contribuyentes.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "Contribuyentes/ModeloConDatos.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "ui/CajaNum.h"

namespace {

using prueba::Esperar;
using prueba::kDni1;
using prueba::Rellenar;
using prueba::Tecla;

// Opens taxpayer 3 in the real form over the main window, while another copy of the program saves
// the same taxpayer through its own record and model on the same user database.
class DosCopiasVentana : public prueba::ConPrincipal {
protected:
    // The shared record must name mode C and key 3 before the screen is shown. Esperar runs before
    // the form is returned, so the test types into a form that is already on screen.
    frmConDatos* Abrir() {
        oConDatos().MODO(QStringLiteral("C"));
        oConDatos().LISTA(QString());
        oConDatos().CSCO(3);
        auto* f = static_cast<frmConDatos*>(ui::Formularios().MostrarPantalla(QStringLiteral("frmConDatos")));
        Esperar();
        return f;
    }
    // Another copy of the program opens taxpayer 3, gives it a new name and saves it.
    static void OtraCopiaGuarda(const QString& nombre) {
        // This record is separate from the shared one, so the other copy's load and save leave the
        // open form's record untouched.
        cConDatos registro;
        registro.MODO(QStringLiteral("C"));
        registro.CSCO(3);
        ModeloConDatos otra(registro);
        otra.Cargar();
        otra.Salir(QStringLiteral("txtnombrec"), nombre);
        // As a gtest assertion in a void helper, a failed save ends only this helper, not the
        // test.
        ASSERT_TRUE(otra.Aceptar());
    }
    static bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("frmConDatos")) != nullptr; }
};

TEST_F(DosCopiasVentana, AceptarOverATaxpayerAnotherCopySavedSaysSoAndKeepsWhatWasTyped) {
    // The taxpayer is stored once for both languages. The last step of each pass restores its name
    // and number, so both passes start from the same row.
    Guardado(Con(3, kDni1));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        frmConDatos* f = Abrir();
        ASSERT_TRUE(f);
        Rellenar(prueba::CajaDe(f, cajasCon::kNumero), QStringLiteral("25"));
        OtraCopiaGuarda(QStringLiteral("NOMBRE DE B ") + QLatin1String(idioma));
        mensajes_.Olvidar();
        // The answer is queued before the key press, because the message box comes up inside the
        // Aceptar that the press triggers.
        mensajes_.Responder(ui::mb::No);
        Tecla(Qt::Key_A, Qt::AltModifier);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados()[0];
        // The title is resource 3 in Castilian, where Idioma() is 0, and is shifted by the
        // language index otherwise.
        EXPECT_EQ(m.titulo, LoadResString(3 + ::Idioma()));
        EXPECT_TRUE(m.texto.startsWith(::Idioma() == 0 ? QStringLiteral("No se han guardado los datos del contribuyente: otra copia")
                                                       : QStringLiteral("Zergadunaren datuak ez dira gorde: programaren beste kopia")))
            << m.texto.toStdString();
        const QString sufijo = ::Idioma() == 0 ? QStringLiteral("-castellano") : QStringLiteral("-euskera");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), QStringLiteral("contribuyente-cambiado") + sufijo));
        // Focus goes back to the main window after the message, so the later Alt+A keys reach the
        // form.
        QApplication::setActiveWindow(m_);
        Esperar();
        // No: the form stays with what was typed; the other copy's name is kept.
        EXPECT_TRUE(Abierta());
        EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNumero)->text(), "25");
        EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNombre)->text(), "GARCIA PEREZ ANA");
        EXPECT_EQ(Columna(3, "T02_NOMBREC"), "NOMBRE DE B " + std::string(idioma));
        EXPECT_EQ(Columna(3, "T02_NUMEROC"), "1");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("contribuyente-cambiado-formulario") + sufijo));
        // Yes: the form shows the stored taxpayer, and the number typed again is saved over it.
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        prueba::CajaDe(f, cajasCon::kNumero)->setFocus(Qt::MouseFocusReason);
        Esperar();
        Tecla(Qt::Key_A, Qt::AltModifier);
        // Yes still shows exactly one message, and the form stays open with the stored taxpayer
        // loaded.
        EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_TRUE(Abierta());
        EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNombre)->text(), QStringLiteral("NOMBRE DE B ") + QLatin1String(idioma));
        EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNumero)->text(), "1");
        Rellenar(prueba::CajaDe(f, cajasCon::kNumero), QStringLiteral("25"));
        mensajes_.Olvidar();
        Tecla(Qt::Key_A, Qt::AltModifier);
        // No message and a closed form mean the retyped number was saved over the other copy's
        // name.
        EXPECT_TRUE(mensajes_.Mostrados().empty());
        EXPECT_FALSE(Abierta());
        EXPECT_EQ(Columna(3, "T02_NOMBREC || '/' || T02_NUMEROC"), "NOMBRE DE B " + std::string(idioma) + "/25");
        Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMEROC = 1, T02_NOMBREC = 'GARCIA PEREZ ANA'");
    }
}

}  // namespace
