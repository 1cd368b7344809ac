// The 60A form's Aceptar, pressed with its access key, while another copy of the program works on
// the same user database.
#include <QApplication>

#include "Declaraciones/Guardado.h"
#include "General/OtraCopia.h"
#include "Terceros/TerceroSvr.h"
#include "Ventana60X.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/FilasPresentadores.h"
#include "ui/CajaTexto.h"

namespace {

using prueba::Esperar;

class DosCopias : public prueba::Ventana60X {
protected:
    // A stored 60A mortgage with its cadastral reference, two subjects liable and a transferor,
    // linked to taxpayers 1 to 3.
    int32_t Guardada() {
        Sqlite f = Mod();
        for (int32_t k = 1; k <= 3; ++k) partes::ContribuyenteDirecto(f, k, kDni[k - 1], 0, 0);
        const int32_t csde = Ventana60X::Guardada(20100615);
        f.Ejecutar("UPDATE T04_60XDECLA SET T04_REFCAT1 = '1234567'");
        auto svr = CrearTerceroSvr();
        EXPECT_TRUE(svr->InsertarTercero(partes::Tercero(csde, "S", 1, 1, kDni[0], 50)));
        EXPECT_TRUE(svr->InsertarTercero(partes::Tercero(csde, "S", 2, 2, kDni[1], 50)));
        EXPECT_TRUE(svr->InsertarTercero(partes::Tercero(csde, "T", 1, 3, kDni[2], 100)));
        return csde;
    }
    static void Aceptar() { Tecla(Qt::Key_A, Qt::AltModifier); }
    std::string Referencia(int32_t csde) {
        return Mod().Valor("SELECT T03_REFERENCIA FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(csde));
    }
    // The picture of the message last shown, with the program's own box.
    void Capturar(const char* nombre) {
        ASSERT_FALSE(mensajes_.Mostrados().empty());
        const QString sufijo = ::Idioma() == 0 ? QStringLiteral("-castellano") : QStringLiteral("-euskera");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes_.Mostrados().back()), QLatin1String(nombre) + sufijo));
        // The main window is the active one again once the box is gone, as on a desktop.
        QApplication::setActiveWindow(m_);
        Esperar();
    }

    inline static const std::string kDni[] = {"11111111H", "22222222J", "44444444A"};
};

// Another copy deleted the declaration's presenter while it was open here: Aceptar writes nothing
// and says so in the user's language, not that his identity number is wrong; the form stays.
TEST_F(DosCopias, AceptarOnADeclarationWhosePresenterAnotherCopyDeletedSaysSo) {
    const int32_t csde = Guardada();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        Sqlite f0 = Mod();
        filas::Presentador(f0, 1, "33333333P", "GESTORIA", "MAYOR", "69", "", "0");
        f0.Ejecutar("UPDATE T03_COMUNDECLA SET T03_CSPR = 1, T03_REFERENCIA = 'ANTIGUA'");
        FrmDeclaracion60X* f = Abrir("C", csde, "");
        ASSERT_TRUE(f);
        Rellenar(f->txtreferencia, QStringLiteral("cambiada"));
        f0.Ejecutar("DELETE FROM T01_PRESENTADORES");
        mensajes_.Olvidar();
        Aceptar();
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto,
                  ::Idioma() == 0 ? QStringLiteral("Otra copia del programa ha eliminado el presentador de esta declaración: "
                                                   "elija otro presentador.")
                                  : QStringLiteral("Programaren beste kopia batek aitorpen honen aurkezlea ezabatu du: "
                                                   "aukeratu beste aurkezle bat."));
        EXPECT_EQ(mensajes_.Mostrados()[0].icono(), ui::mb::Exclamation);
        Capturar("declaracion-sin-presentador");
        EXPECT_EQ(Forma(), f);
        EXPECT_EQ(f->txtreferencia->text(), "CAMBIADA");
        EXPECT_EQ(Referencia(csde), "ANTIGUA");
        f->Descargar();
        mensajes_.Olvidar();
        Esperar();
    }
    Idioma("C");
}

// Imprimir checks the declaration's presenter as Aceptar does, changed or not, and prints nothing
// for one that is no longer stored. He is said to be deleted by another copy only when he was
// there as the form loaded the declaration; one that the stored row names but was not stored then
// (an earlier installation's row, a data copy) is said to be gone. A presenter still stored lets
// the print window open.
TEST_F(DosCopias, ImprimirChecksThePresenterAsSavingDoesAndSaysWhyHeIsGone) {
    enum class Presentador { Guardado, BorradoTrasCargar, AusenteEnLaFila };
    struct Caso {
        const char* que;
        Presentador presentador;
        const char* castellano;  // "" when the print window opens
        const char* euskera;
    };
    const Caso casos[] = {
        {"stored", Presentador::Guardado, "", ""},
        {"deleted by another copy after loading", Presentador::BorradoTrasCargar,
         "Otra copia del programa ha eliminado el presentador de esta declaración: elija otro presentador.",
         "Programaren beste kopia batek aitorpen honen aurkezlea ezabatu du: aukeratu beste aurkezle bat."},
        {"missing in the stored row", Presentador::AusenteEnLaFila,
         "El presentador de esta declaración ya no existe en la base de datos: elija otro presentador.",
         "Aitorpen honen aurkezlea jada ez dago datu-basean: aukeratu beste aurkezle bat."},
    };
    const int32_t csde = Guardada();
    Registrar("FrmImOf");
    for (const char* idioma : {"C", "E"}) {
        for (const Caso& c : casos) {
            for (const bool cambiada : {false, true}) {
                SCOPED_TRACE(std::string(idioma) + ", " + c.que + (cambiada ? ", changed" : ", untouched"));
                Idioma(idioma);
                Sqlite f0 = Mod();
                f0.Ejecutar("DELETE FROM T01_PRESENTADORES");
                if (c.presentador != Presentador::AusenteEnLaFila)
                    filas::Presentador(f0, 1, "33333333P", "GESTORIA", "MAYOR", "69", "", "0");
                f0.Ejecutar("UPDATE T03_COMUNDECLA SET T03_CSPR = 1");
                FrmDeclaracion60X* f = Abrir("C", csde, "");
                ASSERT_TRUE(f);
                if (cambiada) Rellenar(f->txtreferencia, QStringLiteral("cambiada"));
                if (c.presentador == Presentador::BorradoTrasCargar) f0.Ejecutar("DELETE FROM T01_PRESENTADORES");
                mensajes_.Olvidar();
                // A changed declaration is saved first, when the user agrees.
                mensajes_.Responder(ui::mb::Yes);
                Pulsar(f->cmdimprimir);
                QStringList dicho;
                for (const ui::Mensaje& m : mensajes_.Mostrados()) dicho << m.texto;
                if (!*c.castellano) {
                    EXPECT_EQ(dicho.size(), cambiada ? 1 : 0) << dicho.join(u'|').toStdString();
                    EXPECT_TRUE(Abierta("FrmImOf"));
                } else {
                    EXPECT_EQ(dicho, QStringList{QString::fromUtf8(::Idioma() == 0 ? c.castellano : c.euskera)});
                    EXPECT_FALSE(Abierta("FrmImOf"));
                    EXPECT_EQ(Forma(), f);
                }
                for (ui::Formulario* abierta : {static_cast<ui::Formulario*>(Abierta("FrmImOf")), static_cast<ui::Formulario*>(Forma())})
                    if (abierta) abierta->Descargar();
                mensajes_.Olvidar();
                Esperar();
                f0.Ejecutar("UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'ANTIGUA'");
            }
        }
    }
    Idioma("C");
}

// Another copy saved the declaration while it was open here: Aceptar writes nothing and says so
// in the user's language, the form stays with what was typed (No), or shows the stored
// declaration (Yes), whose change is then saved.
TEST_F(DosCopias, AceptarOverADeclarationAnotherCopySavedSaysSoAndKeepsWhatWasTyped) {
    const int32_t csde = Guardada();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'ANTIGUA'");
        FrmDeclaracion60X* f = Abrir("C", csde, "");
        ASSERT_TRUE(f);
        Rellenar(f->txtreferencia, QStringLiteral("cambiada"));
        Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'DE LA OTRA'");
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::No);
        Aceptar();
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const QStringList lineas = mensajes_.Mostrados()[0].texto.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lineas.size(), 3);
        EXPECT_EQ(lineas[0], guardado::NoGuardada());
        EXPECT_EQ(lineas[2], PreguntaRecargar());
        EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(98 + ::Idioma()));
        if (::Idioma() == 0)
            EXPECT_EQ(lineas[1], "Otra copia del programa ha modificado esta declaración desde que la abrió.");
        else
            EXPECT_EQ(lineas[1], "Programaren beste kopia batek aitorpen hau aldatu du ireki zenuenetik.");
        Capturar("declaracion-cambiada");
        EXPECT_EQ(Forma(), f);
        EXPECT_EQ(f->txtreferencia->text(), "CAMBIADA");
        EXPECT_EQ(oDecDatos60x().Referencia(), "CAMBIADA");
        EXPECT_EQ(Referencia(csde), "DE LA OTRA");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("declaracion-cambiada-formulario") +
                                                                        (::Idioma() == 0 ? QStringLiteral("-castellano")
                                                                                       : QStringLiteral("-euskera"))));
        f->Descargar();
        mensajes_.Olvidar();
        Esperar();
    }
    Idioma("C");
    FrmDeclaracion60X* f = Abrir("C", csde, "");
    Rellenar(f->txtreferencia, QStringLiteral("cambiada"));
    Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'OTRA VEZ'");
    mensajes_.Olvidar();
    mensajes_.Responder(ui::mb::Yes);
    Aceptar();
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(Forma(), f);
    EXPECT_EQ(f->txtreferencia->text(), "OTRA VEZ");
    EXPECT_EQ(colSujetosPasivos().NumeroVivos(), 2);
    Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("otro notario"));
    mensajes_.Olvidar();
    Aceptar();
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Forma());
    EXPECT_EQ(Mod().Valor("SELECT T03_REFERENCIA || '/' || T04_NOTFED FROM T03_COMUNDECLA, T04_60XDECLA"), "OTRA VEZ/OTRO NOTARIO");
}

// Another copy holds the file for a long save: Aceptar waits a few seconds, then says in words that
// the other copy is saving; the form keeps what was typed and saves it once the other copy is done.
TEST_F(DosCopias, AceptarWhileAnotherCopyIsSavingSaysSoAndSavesLater) {
    const int32_t csde = Guardada();
    FrmDeclaracion60X* f = Abrir("C", csde, "");
    ASSERT_TRUE(f);
    Rellenar(f->txtreferencia, QStringLiteral("cambiada"));
    mensajes_.Olvidar();
    {
        Sqlite otraCopia(bases_.Mod(), true);
        otraCopia.Ejecutar("BEGIN IMMEDIATE; UPDATE T00_GENERAL SET T00_ActOnline = T00_ActOnline");
        Aceptar();
        otraCopia.Ejecutar("ROLLBACK");
    }
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto,
              guardado::NoGuardada() + QStringLiteral("\r\nOtra copia del programa u otro programa está usando el fichero; "
                                                      "vuelva a intentarlo cuando termine."));
    EXPECT_EQ(mensajes_.Mostrados()[0].icono(), ui::mb::Exclamation);
    Capturar("declaracion-otra-copia-guardando");
    EXPECT_EQ(Forma(), f);
    EXPECT_EQ(f->txtreferencia->text(), "CAMBIADA");
    EXPECT_EQ(Referencia(csde), "ANTIGUA");
    // The same message in Basque, as the user of a Basque desktop sees it.
    Idioma("E");
    ui::Mensaje euskera = mensajes_.Mostrados()[0];
    euskera.texto = guardado::NoGuardada() + QStringLiteral("\r\nProgramaren beste kopia bat edo beste programa bat fitxategia "
                                                            "erabiltzen ari da; saiatu berriro amaitzen duenean.");
    euskera.titulo = LoadResString(98 + ::Idioma());
    mensajes_.Olvidar();
    ui::MsgBox(euskera.texto, euskera.estilo, euskera.titulo);
    Capturar("declaracion-otra-copia-guardando");
    Idioma("C");

    mensajes_.Olvidar();
    f->txtreferencia->setFocus(Qt::MouseFocusReason);
    Esperar();
    Aceptar();
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Forma());
    EXPECT_EQ(Referencia(csde), "CAMBIADA");
}

// A party added here was linked to a taxpayer key that another copy's restore gave to nobody (or
// to someone else): nothing is saved, the user is told why in words and may link the parties again.
TEST_F(DosCopias, APartyLinkedToATaxpayerTheOtherCopyRemovedIsToldInBothLanguages) {
    const int32_t csde = Guardada();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        FrmDeclaracion60X* f = Abrir("C", csde, "");
        ASSERT_TRUE(f);
        colSujetosPasivos().Add(Parte(3, QStringLiteral("55555555K"), QStringLiteral("A"), 9, 0));
        Rellenar(f->txtreferencia, QStringLiteral("cambiada"));
        const auto antes = Mod().Tablas();
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::No);
        Aceptar();
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto.split(QStringLiteral("\r\n")).size(), 3);
        EXPECT_EQ(Mod().Tablas(), antes);
        EXPECT_EQ(Forma(), f);
        Capturar("declaracion-enlaces");
        f->Descargar();
        Esperar();
    }
}

}  // namespace
