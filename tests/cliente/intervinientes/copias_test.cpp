// A party's data written into the taxpayer register while another copy of the program saved that
// taxpayer: the party form never undoes the other copy's change without the user seeing it.
#include "Intervinientes.h"

#include "Contribuyentes/ModeloConDatos.h"
#include "Contribuyentes/cConDatos.h"
#include "Declaraciones/ModeloTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "General/OtraCopia.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/CajaTexto.h"

namespace {

using prueba::kDniC;

// Another copy of the program opens taxpayer 7 in its taxpayer form, renames him and saves.
void OtraCopiaGuarda(const QString& nombre) {
    cConDatos registro;
    registro.MODO(QStringLiteral("C"));
    registro.CSCO(7);
    ModeloConDatos otra(registro);
    otra.Cargar();
    otra.Salir(QStringLiteral("txtnombrec"), nombre);
    ASSERT_TRUE(otra.Aceptar());
}

class DosCopias : public prueba::ConTerceros {
protected:
    std::string Guardado(const std::string& columna) {
        return Mod().Valor("SELECT " + columna + " FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 7");
    }
    // Taxpayer 7 made a subject liable of the declaration, as the party form adds him.
    static void Anadido() {
        DesdeDeclaracion();
        ModeloTerDatos m;
        m.Cargar();
        m.CargarContribuyente(m.Salir(QStringLiteral("txtdnit"), kDniC));
        m.ComprobarPorcentaje(m.TomarPorcentaje(10000));
        m.Aceptar();
    }
};

// The two ways the party form takes a taxpayer's data: a new party whose identity number the
// register knows, and a party of the declaration opened from the party list. The other copy saves
// a new name meanwhile; this one then saves a new street number. The other copy's name stays, the
// user is told and may take the stored taxpayer, and then saves the number over it.
TEST_F(DosCopias, APartyDoesNotUndoTheOtherCopysChangeToItsTaxpayer) {
    struct Caso {
        const char* como;
        void (*abrir)();
        bool cierra;  // Aceptar of a party opened from the list closes the form
    };
    const Caso casos[] = {
        {"a new party", [] {
             DesdeDeclaracion();
         }, false},
        {"a party from the list", [] {
             Anadido();
             oTerLista().CLAVEST(QStringLiteral("S"));
             oTerLista().CST(1);
             cTerDatos& t = oTerDatos();
             t.ENTRADA(QStringLiteral("T"));
             t.LISTA(QStringLiteral("S"));
             t.MODO(QStringLiteral("C"));
         }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        colSujetosPasivos().Nothing();
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        Contribuyente(7, kDniC);
        c.abrir();
        ModeloTerDatos a;
        a.Cargar();
        if (!c.cierra) {
            ASSERT_TRUE(a.Salir(QStringLiteral("txtdnit"), kDniC));
            a.CargarContribuyente(true);
            a.ComprobarPorcentaje(a.TomarPorcentaje(10000));
        }
        ASSERT_EQ(oTerDatos().CSCO(), 7);
        OtraCopiaGuarda(QStringLiteral("NOMBRE DE B"));
        ASSERT_TRUE(a.Salir(QStringLiteral("txtnumerot"), QStringLiteral("25")));
        const size_t vivos = Vivos().size();

        // No: nothing is written, not even into the declaration's parties; what was typed stays.
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::No);
        EXPECT_FALSE(a.Aceptar());
        EXPECT_EQ(Guardado("T02_NOMBREC || '/' || T02_NUMEROC"), "NOMBRE DE B/4");
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados()[0];
        EXPECT_EQ(m.texto.split(QStringLiteral("\r\n")),
                  (QStringList{QStringLiteral("No se han guardado los datos del contribuyente: otra copia del programa lo ha "
                                              "modificado desde que lo abrió."),
                               QStringLiteral("¿Desea volver a cargar los datos guardados? Se perderán los cambios que ha "
                                              "hecho.")}));
        EXPECT_EQ(m.titulo, Texto(300));
        EXPECT_EQ(m.botones(), ui::mb::YesNo);
        EXPECT_EQ(m.botonPorDefecto(), 2);
        EXPECT_EQ(Vivos().size(), vivos);
        if (vivos) {
            EXPECT_EQ(colSujetosPasivos().Vivos()[0]->NUMERO(), 4);
        }
        EXPECT_EQ(oTerDatos().NUMEROT(), 25);
        EXPECT_EQ(oTerDatos().NOMBRET(), "CONTRIBUYENTE 7");
        EXPECT_TRUE(a.Modificado());

        // Yes: the stored taxpayer in place of what was typed, the share kept; a number typed over
        // it is saved.
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        EXPECT_FALSE(a.Aceptar());
        EXPECT_EQ(oTerDatos().NOMBRET(), "NOMBRE DE B");
        EXPECT_EQ(oTerDatos().NUMEROT(), 4);
        EXPECT_EQ(oTerDatos().PPARTI(), 100);
        EXPECT_EQ(a.Mostrado(QStringLiteral("txtnombret")), "NOMBRE DE B");
        ASSERT_TRUE(a.Salir(QStringLiteral("txtnumerot"), QStringLiteral("25")));
        mensajes_.Olvidar();
        EXPECT_EQ(a.Aceptar(), c.cierra);
        EXPECT_TRUE(mensajes_.Mostrados().empty());
        EXPECT_EQ(Guardado("T02_NOMBREC || '/' || T02_NUMEROC"), "NOMBRE DE B/25");
        ASSERT_EQ(Vivos().size(), 1u);
        EXPECT_EQ(colSujetosPasivos().Vivos()[0]->NOMBRE(), "NOMBRE DE B");
        EXPECT_EQ(colSujetosPasivos().Vivos()[0]->NUMERO(), 25);
        if (c.cierra) continue;
        // The form stays for the party just added: a second change is saved over this copy's own.
        ASSERT_TRUE(a.Salir(QStringLiteral("txtnumerot"), QStringLiteral("26")));
        EXPECT_FALSE(a.Aceptar());
        EXPECT_TRUE(mensajes_.Mostrados().empty());
        EXPECT_EQ(Guardado("T02_NOMBREC || '/' || T02_NUMEROC"), "NOMBRE DE B/26");
    }
}

// The same through the party form, in both languages: Aceptar by its access key says so with the
// form's caption, and Sí shows the stored taxpayer in the form's boxes.
class DosCopiasVentana : public prueba::ConVentana {};

TEST_F(DosCopiasVentana, AceptarSaysInTheUsersLanguageThatAnotherCopySavedTheTaxpayer) {
    using prueba::Rellenar;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        colSujetosPasivos().Nothing();
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        Contribuyente(7, kDniC);
        DesdeDeclaracion();
        auto* f = static_cast<FrmTerDatos*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerDatos")));
        prueba::Esperar();
        ASSERT_TRUE(f);
        Rellenar(prueba::CajaDe(f, cajasTer::kDni), kDniC);
        Rellenar(f->txtpparti, QStringLiteral("100"));
        OtraCopiaGuarda(QStringLiteral("NOMBRE DE B"));
        Rellenar(prueba::CajaDe(f, cajasTer::kNumero), QStringLiteral("25"));
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        prueba::Tecla(Qt::Key_A, Qt::AltModifier);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados()[0];
        EXPECT_EQ(m.titulo, Texto(300));
        EXPECT_TRUE(m.texto.startsWith(::Idioma() == 0 ? QStringLiteral("No se han guardado los datos del contribuyente: otra copia")
                                                       : QStringLiteral("Zergadunaren datuak ez dira gorde: programaren beste kopia")))
            << m.texto.toStdString();
        EXPECT_TRUE(m.texto.endsWith(PreguntaRecargar()));
        const QString sufijo = ::Idioma() == 0 ? QStringLiteral("-castellano") : QStringLiteral("-euskera");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), QStringLiteral("interviniente-contribuyente-cambiado") + sufijo));
        QApplication::setActiveWindow(m_);
        prueba::Esperar();
        EXPECT_EQ(prueba::CajaDe(f, cajasTer::kNombre)->text(), "NOMBRE DE B");
        EXPECT_EQ(prueba::CajaDe(f, cajasTer::kNumero)->text(), "4");
        EXPECT_EQ(Mod().Valor("SELECT T02_NOMBREC || '/' || T02_NUMEROC FROM T02_CONTRIBUYENTES"), "NOMBRE DE B/4");
        EXPECT_TRUE(f->cmdAceptar->isEnabled());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("interviniente-contribuyente-cambiado-formulario") + sufijo));
        f->Descargar();
        prueba::Esperar();
    }
}

}  // namespace
