// The taxpayer list as a user meets it: opened from the main menu in either mode, searched,
// sorted, a row chosen with the mouse or the keys, taxpayers deleted, and the taxpayer form opened
// from it and left back to it.
#include <QLabel>
#include <QMenu>

#include "Contribuyentes.h"
#include "Contribuyentes/ListaContribuyentes.h"
#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/Recortes.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

using prueba::Esperar;
using prueba::Fila;
using prueba::Foco;
using prueba::Pulsar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;

class Lista : public prueba::ConPrincipal {
protected:
    // Taxpayers 1 to n, with valid identity numbers, named so that they sort by their keys.
    void Varios(int n) {
        for (int i = 1; i <= n; ++i) {
            Fila f;
            f.clave = i;
            const int numero = 10000000 + i;
            f.dni = std::to_string(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
            char nombre[32];
            std::snprintf(nombre, sizeof nombre, "NOMBRE %03d", i);
            f.nombre = nombre;
            Guardado(f);
        }
    }
    // The list opened from the main menu: "A" open mode, "E" delete mode.
    FrmConLista* Abrir(bool eliminar = false) {
        // The menu counts the taxpayers written since the main window opened.
        HabilitarMenus();
        emit m_->mnuContribuyente->aboutToShow();
        (eliminar ? m_->mnuEliminarContribuyente : m_->mnuAbrirContribuyente)->trigger();
        Esperar();
        return ui::Formularios().Buscar<FrmConLista>();
    }
    static QString Resultado(FrmConLista* f) { return f->findChild<QLabel*>(QStringLiteral("lblResultado"))->text(); }
    // The centre of a cell in the grid's viewport.
    static QPoint Centro(ui::Rejilla& g, int32_t fila, int32_t columna) {
        const QPoint origen = g.viewport()->pos();
        return QPoint(ui::APixeles(g.ColPos(columna) + g.ColWidth(columna) / 2) - origen.x(),
                      ui::APixeles(g.RowPos(fila) + g.RowHeight(fila) / 2) - origen.y());
    }
    static void Clic(FrmConLista* f, int32_t fila, int32_t columna = 1) {
        QTest::mouseClick(f->flxContribuyentes->viewport(), Qt::LeftButton, {}, Centro(*f->flxContribuyentes, fila, columna));
        Esperar();
    }
    static void DobleClic(FrmConLista* f, int32_t fila) {
        ui::Rejilla& g = *f->flxContribuyentes;
        Clic(f, fila);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, Centro(g, fila, 1));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, Centro(g, fila, 1));
        Esperar();
    }
    bool Abierta(const char* pantalla) { return ui::Formularios().Buscar(QLatin1String(pantalla)) != nullptr; }

};

TEST_F(Lista, TheMenuOpensTheListWithEveryTaxpayerCounted) {
    Varios(25);
    FrmConLista* f = Abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), LoadResString(77));
    EXPECT_EQ(Resultado(f), "25" + LoadResString(89));
    EXPECT_EQ(f->flxContribuyentes->Rows(), 31);
    EXPECT_EQ(f->flxContribuyentes->TextMatrix(1, 1), "NOMBRE 001");
    EXPECT_EQ(oConLista().CSCO(), 1);
    EXPECT_FALSE(m_->mnuContribuyente->menuAction()->isEnabled());
    for (QWidget* b : {f->cmdAceptar, f->cmdNuevo, f->cmdCancelar}) EXPECT_TRUE(b->isVisible() && b->isEnabled());
    // No taxpayer takes part in a declaration, and the declarations' screen is not there yet.
    EXPECT_FALSE(f->CmdDeclaraciones->isEnabled());
    // Atrás: back to the main window with its menus.
    Pulsar(f->cmdCancelar);
    EXPECT_FALSE(Abierta("FrmConLista"));
    EXPECT_TRUE(m_->mnuContribuyente->menuAction()->isEnabled());
}

TEST_F(Lista, ASearchByTheBeginningOfTheNameCountsAndDescribesItsCriterion) {
    Varios(5);
    for (auto [clave, nombre] : {std::pair{6, "GARCIA ANA"}, std::pair{7, "GARRIDO LUIS"}, std::pair{8, "GARAY EVA"},
                                 std::pair{9, "LOPEZ GARCIA EVA"}}) {
        Fila fila;
        fila.clave = clave;
        fila.dni = std::to_string(20000000 + clave) + "X";
        fila.nombre = nombre;
        Guardado(fila);
    }
    FrmConLista* f = Abrir();
    Pulsar(f->cmdBuscar);
    // Search entry: only the search buttons act.
    for (QWidget* b : {f->cmdAceptar, f->cmdNuevo, f->CmdDeclaraciones}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(f->cmdTodos->isEnabled());
    Clic(f, 1, 1);
    Teclas(QStringLiteral("gar"));
    Pulsar(f->cmdBuscar);
    EXPECT_EQ(Resultado(f), "3" + LoadResString(90) + "Nombre empieza por 'GAR' ");
    EXPECT_EQ(f->flxContribuyentes->TextMatrix(1, 1), "GARAY EVA");
    EXPECT_TRUE(f->cmdAceptar->isEnabled());
    // Criteria nothing matches empty the list and leave nothing to open.
    Pulsar(f->cmdBuscar);
    Clic(f, 1, 1);
    Teclas(QStringLiteral("gar"));
    Clic(f, 1, 2);
    Teclas(QStringLiteral("9"));
    Pulsar(f->cmdBuscar);
    EXPECT_EQ(Resultado(f), LoadResString(65) + "Nombre empieza por 'GAR' ,DNI empieza por '9' ");
    EXPECT_FALSE(f->cmdAceptar->isEnabled());
    Pulsar(f->cmdTodos);
    EXPECT_EQ(Resultado(f), "9" + LoadResString(89));
}

TEST_F(Lista, DeleteModeRefusesATaxpayerOfSomeDeclarationAndAsksBeforeDeleting) {
    Fila conDeclaraciones = Con(1, prueba::kDni1);
    conDeclaraciones.nombre = "ARANA LUIS";
    conDeclaraciones.numtr = 2;
    Guardado(conDeclaraciones);
    Fila libre = Con(2, prueba::kDni2);
    libre.nombre = "BILBAO ANE";
    Guardado(libre);
    FrmConLista* f = Abrir(true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), LoadResString(92));
    EXPECT_EQ(f->cmdAceptar->text(), LoadResString(61));
    EXPECT_FALSE(f->cmdNuevo->isVisible());
    EXPECT_FALSE(f->CmdDeclaraciones->isVisible());
    for (QWidget* b : {f->cmdAceptar, f->cmdCancelar, f->cmdBuscar, f->cmdTodos}) EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();

    // S.P. 0 and Tr. 2: refused, focus back on the grid.
    f->flxContribuyentes->setFocus();
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mostrados(), std::vector<int>{84});
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(83));
    EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::Information);
    EXPECT_EQ(Foco(), f->flxContribuyentes);
    EXPECT_EQ(Filas(), 2);

    // The other one: the question names it, No is the default and deletes nothing.
    mensajes_.Olvidar();
    Clic(f, 2);
    EXPECT_EQ(oConLista().CSCO(), 2);
    mensajes_.Responder(ui::mb::No);
    DobleClic(f, 2);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    const ui::Mensaje& pregunta = mensajes_.Mostrados()[0];
    EXPECT_EQ(pregunta.texto, LoadResString(85) + prueba::kDni2 + LoadResString(86) + "BILBAO ANE" + LoadResString(87));
    EXPECT_EQ(pregunta.estilo, ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2);
    EXPECT_EQ(pregunta.titulo, LoadResString(83));
    EXPECT_EQ(Filas(), 2);
    EXPECT_EQ(oConLista().CSCO(), 2);
    EXPECT_EQ(Foco(), f->flxContribuyentes);

    // Yes deletes it; the list shows what is left, row 1 chosen.
    mensajes_.Olvidar();
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Filas(), 1);
    EXPECT_EQ(Resultado(f), "1" + LoadResString(89));
    EXPECT_EQ(oConLista().CSCO(), 1);
    EXPECT_TRUE(Abierta("FrmConLista"));
}

TEST_F(Lista, DeletingTheLastTaxpayerClosesTheList) {
    Guardado(Con(4, prueba::kDni1));
    FrmConLista* f = Abrir(true);
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Filas(), 0);
    EXPECT_FALSE(Abierta("FrmConLista"));
    EXPECT_TRUE(m_->mnuContribuyente->menuAction()->isEnabled());
}

// The list read her as in no declaration; another copy of the program then put her into one and
// saved. The delete looks again: she stays, the user is told why, and the list shows her counts.
TEST_F(Lista, ATaxpayerAnotherCopyPutIntoADeclarationAfterTheListWasReadStays) {
    struct Caso {
        const char* idioma;
        const char* rol;       // her party's role in the other copy's declaration
        const char* contador;  // the counter its save raised
        int32_t columna;       // where the list shows that counter
        const char* dicho;
        int32_t declaraciones = 1;  // into how many the other copy put her
        bool ambosPapeles = false;  // as a transferor too, in each of them
    };
    const Caso casos[] = {
        {"C", "S", "T02_NUMSP", ColumnaContribuyente::SujetoPasivo,
         "Otra copia del programa acaba de ponerlo en una declaración: no se ha eliminado."},
        {"C", "T", "T02_NUMTR", ColumnaContribuyente::Transmitente,
         "Otra copia del programa acaba de ponerlo en una declaración: no se ha eliminado."},
        {"E", "S", "T02_NUMSP", ColumnaContribuyente::SujetoPasivo,
         "Programaren beste kopia batek aitorpen batean jarri berri du: ez da ezabatu."},
        {"E", "T", "T02_NUMTR", ColumnaContribuyente::Transmitente,
         "Programaren beste kopia batek aitorpen batean jarri berri du: ez da ezabatu."},
        {"C", "S", "T02_NUMSP", ColumnaContribuyente::SujetoPasivo,
         "Otra copia del programa acaba de ponerlo en 2 declaraciones: no se ha eliminado.", 2},
        {"E", "T", "T02_NUMTR", ColumnaContribuyente::Transmitente,
         "Programaren beste kopia batek 2 aitorpenetan jarri berri du: ez da ezabatu.", 2},
        // Both her counters rise, and still it is one declaration.
        {"C", "S", "T02_NUMSP", ColumnaContribuyente::SujetoPasivo,
         "Otra copia del programa acaba de ponerlo en una declaración: no se ha eliminado.", 1, true},
        {"E", "S", "T02_NUMSP", ColumnaContribuyente::SujetoPasivo,
         "Programaren beste kopia batek 2 aitorpenetan jarri berri du: ez da ezabatu.", 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + c.rol + std::to_string(c.declaraciones) + (c.ambosPapeles ? " both roles" : ""));
        Idioma(c.idioma);
        for (const char* tabla : {"T06_TERCEROS", "T03_COMUNDECLA", "T02_CONTRIBUYENTES"})
            Mod().Ejecutar(std::string("DELETE FROM ") + tabla);
        Fila luz = Con(15, prueba::kDni1);
        luz.nombre = "CANAS MORA LUZ";
        Guardado(luz);
        Guardado(Con(16, prueba::kDni2));
        FrmConLista* f = Abrir(true);
        ASSERT_TRUE(f);
        ui::Rejilla& g = *f->flxContribuyentes;
        ASSERT_EQ(g.TextMatrix(1, 1), "CANAS MORA LUZ");
        EXPECT_EQ(g.TextMatrix(1, c.columna), "0");

        // The other copy saves declaration 9 (and 10) with her as a party.
        for (int32_t csde = 9; csde < 9 + c.declaraciones; ++csde) {
            Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO) VALUES (" + std::to_string(csde) + ", '60A')");
            Mod().Ejecutar("INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO) VALUES (" + std::to_string(csde) +
                           ", '" + c.rol + "', 1, 15)");
            if (c.ambosPapeles)
                Mod().Ejecutar("INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO) VALUES (" +
                               std::to_string(csde) + ", 'T', 1, 15)");
        }
        if (c.ambosPapeles)
            Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMTR = " + std::to_string(c.declaraciones) + " WHERE T02_CSCO = 15");
        Mod().Ejecutar(std::string("UPDATE T02_CONTRIBUYENTES SET ") + c.contador + " = " + std::to_string(c.declaraciones) +
                       " WHERE T02_CSCO = 15");

        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        g.setFocus();
        Tecla(Qt::Key_Return);
        ASSERT_EQ(mensajes_.Mostrados().size(), 2u);
        const ui::Mensaje& m = mensajes_.Mostrados()[1];
        EXPECT_EQ(m.texto, QString::fromUtf8(c.dicho) + "\r\n" + LoadResString(84 + ::Idioma()));
        EXPECT_EQ(m.titulo, LoadResString(83 + ::Idioma()));
        EXPECT_EQ(m.icono(), ui::mb::Information);
        if (c.declaraciones == 1 && !c.ambosPapeles) {
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), QStringLiteral("contribuyente-ocupado-") + c.idioma));
        }
        // The picture of the box took the activation: the main window gets it back.
        QApplication::setActiveWindow(m_);
        Esperar();
        EXPECT_EQ(Filas(), 2);
        EXPECT_EQ(Mod().Valor("SELECT T06_CSCO FROM T06_TERCEROS"), "15");
        // The list read again shows her in the declaration, still chosen.
        EXPECT_TRUE(Abierta("FrmConLista"));
        EXPECT_EQ(g.TextMatrix(1, 1), "CANAS MORA LUZ");
        EXPECT_EQ(g.TextMatrix(1, c.columna), QString::number(c.declaraciones));
        EXPECT_EQ(oConLista().CSCO(), 15);
        EXPECT_EQ(Foco(), &g);
        if (c.declaraciones == 1 && !c.ambosPapeles) {
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("contribuyente-ocupado-lista-") + c.idioma));
        }

        // Asked again, the list's own counts refuse her at once.
        mensajes_.Olvidar();
        Tecla(Qt::Key_Return);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, LoadResString(84 + ::Idioma()));
        EXPECT_EQ(Filas(), 2);
        f->Descargar();
        Esperar();
    }
}

// Her counters count none of her parties (an earlier installation's), so the list shows her in no
// declaration, and no other copy is running. The delete refuses her as in her declarations, in how
// many, and does not blame another copy.
TEST_F(Lista, ATaxpayerWhoseCountersMissHerPartiesIsToldInHowManyDeclarationsSheIs) {
    struct Caso {
        const char* idioma;
        int32_t partes;
        const char* dicho;
    };
    const Caso casos[] = {
        {"C", 1, "Figura en una declaración: no se ha eliminado."},
        {"C", 3, "Figura en 3 declaraciones: no se ha eliminado."},
        {"E", 1, "Aitorpen batean dago: ez da ezabatu."},
        {"E", 3, "3 aitorpenetan dago: ez da ezabatu."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + std::to_string(c.partes));
        Idioma(c.idioma);
        for (const char* tabla : {"T06_TERCEROS", "T03_COMUNDECLA", "T02_CONTRIBUYENTES"})
            Mod().Ejecutar(std::string("DELETE FROM ") + tabla);
        Guardado(Con(15, prueba::kDni1));
        for (int32_t k = 1; k <= c.partes; ++k) {
            Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_CSPR, T03_MODELO, T03_REFERENCIA, T03_FECHADT, "
                           "T03_NOMBRESP, T03_DNISP, T03_MONEDA, T03_TOTAL) VALUES (" + std::to_string(k) +
                           ", 0, '60A', 'REF', 20240105, 'CANAS MORA LUZ', '" + prueba::kDni1.toStdString() + "', 'E', 0)");
            Mod().Ejecutar("INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO) VALUES (" +
                           std::to_string(k) + ", 'S', 1, 15)");
        }
        FrmConLista* f = Abrir(true);
        ASSERT_TRUE(f);
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        f->flxContribuyentes->setFocus();
        Tecla(Qt::Key_Return);
        ASSERT_EQ(mensajes_.Mostrados().size(), 2u);
        EXPECT_EQ(mensajes_.Mostrados()[1].texto, QString::fromUtf8(c.dicho) + "\r\n" + LoadResString(84 + ::Idioma()));
        EXPECT_EQ(Mod().Valor("SELECT count(*) FROM T02_CONTRIBUYENTES"), "1");
        if (c.partes == 3) {
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes_.Mostrados()[1]),
                                               QStringLiteral("contribuyente-en-declaraciones-") + c.idioma));
            QApplication::setActiveWindow(m_);
            Esperar();
        }
        f->Descargar();
        Esperar();
    }
}

// Datos opens the chosen taxpayer in the form, which comes back to the list with the same
// taxpayer chosen; Nuevo comes back with the new taxpayer chosen.
TEST_F(Lista, TheFormOpenedFromTheListComesBackToIt) {
    Varios(3);
    FrmConLista* f = Abrir();
    Clic(f, 2);
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(Abierta("FrmConLista"));
    auto* datos = ui::Formularios().Buscar<frmConDatos>();
    ASSERT_TRUE(datos);
    EXPECT_EQ(prueba::CajaDe(datos, cajasCon::kNombre)->text(), "NOMBRE 002");
    Pulsar(datos->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    f = ui::Formularios().Buscar<FrmConLista>();
    ASSERT_TRUE(f);
    EXPECT_EQ(oConLista().CSCO(), 2);
    EXPECT_EQ(f->flxContribuyentes->TextMatrix(f->flxContribuyentes->Row(), 1), "NOMBRE 002");

    Pulsar(f->cmdNuevo);
    datos = ui::Formularios().Buscar<frmConDatos>();
    ASSERT_TRUE(datos);
    EXPECT_EQ(prueba::CajaDe(datos, cajasCon::kDni)->text(), "");
    Rellenar(prueba::CajaDe(datos, cajasCon::kDni), prueba::kDni2);
    Rellenar(prueba::CajaDe(datos, cajasCon::kNombre), QStringLiteral("ALBA NUEVA"));
    Rellenar(prueba::CajaDe(datos, cajasCon::kDomicilioCalle), QStringLiteral("MAYOR"));
    Rellenar(prueba::CajaDe(datos, cajasCon::kDomicilio.codmun), QStringLiteral("69"));
    Rellenar(prueba::CajaDe(datos, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(datos->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    f = ui::Formularios().Buscar<FrmConLista>();
    ASSERT_TRUE(f);
    const int32_t nueva = oConDatos().ObtenerCodigoContribuyente(prueba::kDni2);
    EXPECT_EQ(oConLista().CSCO(), nueva);
    EXPECT_EQ(f->flxContribuyentes->TextMatrix(f->flxContribuyentes->Row(), 1), "ALBA NUEVA");
    EXPECT_EQ(Resultado(f), "4" + LoadResString(89));
}

// The buttons that draw a picture beside their caption leave room on both sides of the two, in
// both languages and both modes: no caption comes near its button's edge ("Declaraciones" did).
TEST_F(Lista, TheButtonCaptionsStandClearOfTheirEdges) {
    Varios(2);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        for (const bool eliminar : {false, true}) {
            FrmConLista* f = Abrir(eliminar);
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::BotonesSinHolgura(*f), QStringList()) << idioma << (eliminar ? " delete mode" : " open mode");
            Pulsar(f->cmdCancelar);
        }
    }
}

TEST_F(Lista, PicturesInBothLanguagesShowTheKeyTexts) {
    Varios(4);
    Fila fila = Extranjero(5);
    fila.dni = prueba::kDni3.toStdString();
    fila.numsp = 2;
    fila.numtr = 1;
    Guardado(fila);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        const bool castellano = *idioma == 'C';
        const QString nombre = castellano ? QStringLiteral("contribuyentes-castellano") : QStringLiteral("contribuyentes-euskera");
        FrmConLista* f = Abrir();
        Clic(f, 2);
        EXPECT_EQ(prueba::NoMostrados(*f, castellano ? QStringList{"Abrir Contribuyente", "Apellidos y Nombre", "DNI", "Datos",
                                                                   "Nuevo", "Búsqueda"}
                                                     : QStringList{"Ireki zergaduna", "Deiturak eta izena", "NA", "Datuak",
                                                                   "Berria", "Bilatu"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        Pulsar(f->cmdBuscar);
        Clic(f, 1, 1);
        Teclas(QStringLiteral("nom"));
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-busqueda")));
        Pulsar(f->cmdCancelar);
        f = Abrir(true);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-eliminar")));
        Pulsar(f->cmdCancelar);
    }
}

}  // namespace
