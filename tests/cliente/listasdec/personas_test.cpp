// The declarations of one taxpayer and of one presenter: one screen in two configurations.
#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Declaraciones/Pantallas/FrmDeclaracionesPersona.h"
#include "General/Compartido.h"
#include "General/cImOf.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Listas.h"
#include "Presentadores/Pantallas/FrmPreLista.h"
#include "cliente/ventanas/MensajesReales.h"
#include "cliente/ventanas/Salidas.h"
#include "comun/Capturas.h"
#include "comun/Marcado.h"
#include "comun/Recortes.h"
#include "ui/Boton.h"

namespace {

using prueba::Esperar;
using prueba::Clic;
using prueba::Columna;
using prueba::Pulsar;
using prueba::FormularioFalso;

QString T(int id) { return Texto(id); }

class DeclaracionesPersona : public prueba::ConListas {
protected:
    static FormularioFalso* Entrada(const char* nombre) { return static_cast<FormularioFalso*>(ui::Formularios().Buscar(QLatin1String(nombre))); }
};

TEST_F(DeclaracionesPersona, RowsComeInBlocksOfThirteen) {
    const std::pair<int, int32_t> casos[] = {{1, 14}, {13, 14}, {14, 27}, {26, 27}, {27, 40}};
    Presentador(1);
    int hechas = 0;
    for (auto [n, filas] : casos) {
        for (; hechas < n; ++hechas) Declaracion(hechas + 1, "60A", 20240101, "SUJETO", "E", 0, 1);
        auto* f = DePresentador(1);
        EXPECT_EQ(f->flxDeclaraciones->Rows(), filas) << n << " declarations";
        EXPECT_EQ(Etiqueta(f, "lblResultado"), QString::number(n) + T(276));
        f->Descargar();
        Esperar();
    }
}

TEST_F(DeclaracionesPersona, ATaxpayerSeesADeclarationOnceForEachOfItsRoles) {
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 5, 1);
    Declaracion(1, "60A", 20240105, "GARCIA PEREZ ANA", "P", 2500000);
    Declaracion(2, "620", 20240106, "OTRO SUJETO");
    Parte(1, "S", 1, 1);
    Parte(1, "T", 1, 1);
    Parte(2, "T", 1, 1);
    auto* f = DeContribuyente(1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), T(43));
    EXPECT_EQ(Etiqueta(f, "lbldcontribuyente"), "GARCIA PEREZ ANA");
    EXPECT_EQ(Etiqueta(f, "lblnumsp"), "5") << "the counters stored with the taxpayer";
    EXPECT_EQ(Etiqueta(f, "lblnumtr"), "1");
    ui::Rejilla& g = *f->flxDeclaraciones;
    EXPECT_EQ(g.Cols(), 9);
    EXPECT_EQ(Columna(g, 0, 3), (QStringList{"2", "1", "1"}));
    QStringList roles = Columna(g, 8, 3);
    EXPECT_EQ(roles[0], "T");
    roles.sort();
    EXPECT_EQ(roles, (QStringList{"S", "T", "T"}));
    EXPECT_EQ(g.TextMatrix(2, 7), "2.500.000");
    EXPECT_EQ(Etiqueta(f, "lblayuda"), T(67));
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "3" + T(68));

    // The role heading and the amount heading change nothing, not even the chosen row.
    Clic(g, 3, 1);
    Clic(g, 0, 8);
    Clic(g, 0, 7);
    EXPECT_EQ(Pintadas(g), std::vector<int32_t>{3});
    EXPECT_EQ(oConDeclaraciones().ORDEN(), 1);
    // In search mode neither column opens the box.
    Pulsar(f->cmdBuscar);
    Clic(g, 1, 8);
    EXPECT_EQ(oConDeclaraciones().SELECCIONACTUAL(), "0");
    EXPECT_EQ(Etiqueta(f, "lblayuda"), T(70));
}

// The three lists of declarations, each with a date typed into its search box that is no date and
// not yet left. Leaving the screen, by Escape, by a click on Atrás or by its access key, is leaving
// without a check: the screen goes and no message is shown. A press on Resultado keeps the user in
// the box with the message, and the button is not left drawn down even when the release of the
// mouse went to the message box.
TEST_F(DeclaracionesPersona, LeavingAListIsLeftAlikeHoweverItIsLeftFromADateThatIsNoDate) {
    Presentador(1);
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 1, 0);
    for (int i = 1; i <= 3; ++i) Declaracion(i, "60A", 20240100 + i, "GARCIA PEREZ ANA", "E", 0, 1);
    for (int i = 1; i <= 3; ++i) Parte(i, "S", 1, 1);
    const std::vector<std::pair<const char*, std::function<ui::Formulario*()>>> listas = {
        {"FrmDecLista",
         [this]() -> ui::Formulario* {
             HabilitarMenus();
             EXPECT_TRUE(prueba::ElegirMenu(m_->mnuAbrirDeclaracion));
             return Abierta<ui::Formulario>("FrmDecLista");
         }},
        {"FrmConDeclaraciones", [this]() -> ui::Formulario* { return DeContribuyente(1); }},
        {"FrmPreDeclaraciones", [this]() -> ui::Formulario* { return DePresentador(1); }},
    };
    const std::vector<std::pair<const char*, std::function<void(ui::Formulario*)>>> salidas = {
        {"Escape", [](ui::Formulario*) { prueba::Tecla(Qt::Key_Escape); }},
        {"a click on Atras", [](ui::Formulario* f) { prueba::Clicar(f->BotonCancelar()); }},
        {"the access key of Atras", [](ui::Formulario*) { prueba::Tecla(Qt::Key_A, Qt::AltModifier); }},
    };
    // The search box, open on the date column with the date typed.
    const auto fecha = [](ui::Formulario* f) {
        auto* g = f->findChild<ui::Rejilla*>(QStringLiteral("flxDeclaraciones"));
        prueba::Clicar(f->findChild<QPushButton*>(QStringLiteral("cmdBuscar")));
        Clic(*g, 1, 2);
        prueba::Teclas(QStringLiteral("31/02/2024"));
        auto* caja = f->findChild<QLineEdit*>(QStringLiteral("txtBusqueda"));
        EXPECT_EQ(QApplication::focusWidget(), caja);
        return caja;
    };
    for (const auto& [lista, abrir] : listas) {
        for (const auto& [salida, salir] : salidas) {
            const std::string que = std::string(lista) + " " + salida;
            ui::Formulario* f = abrir();
            ASSERT_TRUE(f) << que;
            fecha(f);
            mensajes_.Olvidar();
            salir(f);
            EXPECT_EQ(mensajes_.Mostrados().size(), 0u) << que;
            EXPECT_FALSE(ui::Formularios().Buscar(QLatin1String(lista))) << que;
            ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
            Esperar();
            QApplication::setActiveWindow(m_);
        }
        // The mouse goes down on Resultado; its release reaches the message box, not the button.
        ui::Formulario* f = abrir();
        ASSERT_TRUE(f) << lista;
        QLineEdit* caja = fecha(f);
        auto* resultado = f->findChild<QPushButton*>(QStringLiteral("cmdBuscar"));
        {
            prueba::MensajesReales reales;
            QTest::mousePress(resultado, Qt::LeftButton, {}, QPoint(resultado->width() / 2, resultado->height() / 2));
            Esperar();
            EXPECT_EQ(reales.Textos(), QStringList{Texto(75)}) << lista;
        }
        EXPECT_FALSE(resultado->isDown()) << lista;
        EXPECT_EQ(QApplication::focusWidget(), caja) << lista;
        EXPECT_EQ(caja->text(), "31/02/2024") << lista;
        ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
        Esperar();
        QApplication::setActiveWindow(m_);
    }
}

// A declaration in which the taxpayer takes both roles stands on two rows: deleting it drops both,
// and the list shows what reading it again shows.
TEST_F(DeclaracionesPersona, ADeletedDeclarationLeavesNoneOfItsRows) {
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 2, 1);
    Declaracion(1, "60A", 20240105, "GARCIA PEREZ ANA");
    Declaracion(2, "620", 20240106, "GARCIA PEREZ ANA");
    Parte(1, "S", 1, 1);
    Parte(2, "S", 1, 1);
    Parte(2, "T", 1, 1);
    auto* f = DeContribuyente(1);
    ui::Rejilla& g = *f->flxDeclaraciones;
    ASSERT_EQ(Columna(g, 0, 3), (QStringList{"2", "2", "1"}));
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdEliminar);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(Columna(g, 0, 2), (QStringList{"1", ""}));
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "1" + T(68));
    EXPECT_EQ(oConDeclaraciones().CSDE(), 1);
    EXPECT_EQ(Etiqueta(f, "lblnumsp"), "1");
    EXPECT_EQ(Etiqueta(f, "lblnumtr"), "0");
    // The last one goes too, and with it the screen.
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdEliminar);
    EXPECT_FALSE(Abierta<FrmConDeclaraciones>("FrmConDeclaraciones"));
    EXPECT_EQ(Mod().Cuenta("T03_COMUNDECLA"), 0);
}

// A name as the database holds it (an import may have brought any characters) is shown as typed.
TEST_F(DeclaracionesPersona, NamesShowAsTyped) {
    const QString nombre = QStringLiteral("<b>GARCIA</b> &amp; <i>HIJOS</i>");
    Contribuyente(1, nombre.toStdString(), "15000001A", 0, 0);
    oConLista().CSCO(1);
    oConDeclaraciones().ENTRADA(QStringLiteral("A"));
    oConDeclaraciones().lblcontri(nombre);
    oConDeclaraciones().lbldni(QStringLiteral("15000001A"));
    auto* f = Mostrar<FrmConDeclaraciones>("FrmConDeclaraciones");
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::Mostrado(*f->findChild<QLabel*>(QStringLiteral("lbldcontribuyente"))), nombre);
}

TEST_F(DeclaracionesPersona, HandsOverWithItsMarkerAndComesBackWithTheDeclarationChosen) {
    Presentador(1);
    for (int i = 1; i <= 10; ++i) Declaracion(i, i == 3 ? "620" : "60A", 20240100 + i, "SUJETO", "E", 0, 1);
    auto* f = DePresentador(1);
    ui::Rejilla& g = *f->flxDeclaraciones;
    Clic(g, 8, 1);  // declaration 3
    EXPECT_EQ(oPreDeclaraciones().CSDE(), 3);
    EXPECT_EQ(oPreDeclaraciones().MODELO(), "620");
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(Abierta<FrmPreDeclaraciones>("FrmPreDeclaraciones"));
    EXPECT_FALSE(Abierta<FrmPreLista>("FrmPreLista")) << "a hand-over does not go back to the presenter list";
    EXPECT_EQ(oPreDeclaraciones().ENTRADA(), "AD");
    ASSERT_EQ(FormularioFalso::Recibidas().size(), 1u);
    EXPECT_EQ(FormularioFalso::Recibidas()[0].pantalla, "FrmDeclaracion620");
    EXPECT_EQ(FormularioFalso::Recibidas()[0].lista, "P");
    EXPECT_EQ(FormularioFalso::Recibidas()[0].csde, 3);

    Entrada("FrmDeclaracion620")->Volver("P");
    Esperar();
    f = Abierta<FrmPreDeclaraciones>("FrmPreDeclaraciones");
    ASSERT_TRUE(f);
    EXPECT_EQ(Pintadas(*f->flxDeclaraciones), std::vector<int32_t>{8});
    EXPECT_EQ(f->flxDeclaraciones->TopRow(), 8);
    EXPECT_EQ(f->flxDeclaraciones->Rows(), 14 + 7);

    // Imprimir checks the declaration first; with nothing wrong in it the print window opens.
    Clic(*f->flxDeclaraciones, 9, 1);
    Pulsar(f->cmdImprimir);
    ASSERT_EQ(FormularioFalso::Recibidas().size(), 2u);
    EXPECT_EQ(FormularioFalso::Recibidas()[1].pantalla, "FrmImOf");
    EXPECT_EQ(oImOf().CSDE(), 2) << "the print window prints the chosen declaration";
    EXPECT_EQ(oImOf().MODELO(), "60A");
    EXPECT_EQ(oImOf().ENTRADA(), "P") << "and hands back to this list";
    EXPECT_EQ(oPreDeclaraciones().ENTRADA(), "PI");
    EXPECT_FALSE(Abierta<FrmPreLista>("FrmPreLista"));
}

TEST_F(DeclaracionesPersona, AnEmptiedListClosesAndShowsThePersonsList) {
    Presentador(1);
    Declaracion(1, "60A", 20240101, "SUJETO 1", "E", 0, 1);
    Declaracion(2, "60A", 20240102, "SUJETO 2", "E", 0, 1);
    auto* f = DePresentador(1);
    EXPECT_EQ(Etiqueta(f, "lbldnumdecla"), "2");

    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdEliminar);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, T(71) + "2" + T(72) + "SUJETO 2" + T(73));
    EXPECT_EQ(Etiqueta(f, "lbldnumdecla"), "1");
    EXPECT_EQ(Pintadas(*f->flxDeclaraciones), std::vector<int32_t>{1});
    ASSERT_TRUE(Abierta<FrmPreDeclaraciones>("FrmPreDeclaraciones"));

    // A return finds the last one gone (its presenter changed in the form): the list closes
    // itself and the presenter list shows.
    Pulsar(f->cmdAceptar);
    Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_CSPR = 0");
    Entrada("FrmDeclaracion60X")->Volver("P");
    Esperar();
    EXPECT_FALSE(Abierta<FrmPreDeclaraciones>("FrmPreDeclaraciones"));
    EXPECT_TRUE(Abierta<FrmPreLista>("FrmPreLista"));
    EXPECT_EQ(oPreLista().MODO(), "C");
}

// The key column's sort arrow stands at its left, its heading at its right: they must not meet,
// in either language, on any of the three lists of declarations.
TEST_F(DeclaracionesPersona, TheKeysSortArrowLeavesItsHeadingClear) {
    Presentador(1);
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 1, 0);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const char* pantalla : {"FrmConDeclaraciones", "FrmPreDeclaraciones", "FrmDecLista"}) {
            SCOPED_TRACE(std::string(idioma) + " " + pantalla);
            const QLatin1String nombre(pantalla);
            ui::Formulario* f = nombre == QLatin1String("FrmConDeclaraciones")   ? DeContribuyente(1)
                                : nombre == QLatin1String("FrmPreDeclaraciones") ? static_cast<ui::Formulario*>(DePresentador(1))
                                                                                 : nullptr;
            if (!f) {
                oDecLista().ENTRADA(QStringLiteral("A"));
                f = Mostrar<ui::Formulario>(pantalla);
            }
            ASSERT_TRUE(f);
            auto* g = f->findChild<ui::Rejilla*>(QStringLiteral("flxDeclaraciones"));
            auto* flecha = f->findChild<QLabel*>(QStringLiteral("picdesc"));
            ASSERT_TRUE(flecha->isVisible());
            const QString cabecera = g->TextMatrix(0, 0);
            // A cell's text keeps 3 pixels from its edges.
            const int derecha = g->mapTo(f, QPoint(ui::APixeles(g->ColPos(0) + g->ColWidth(0)), 0)).x();
            const int texto = derecha - 3 - QFontMetrics(g->font()).horizontalAdvance(cabecera);
            EXPECT_LT(flecha->mapTo(f, QPoint(flecha->width(), 0)).x(), texto) << cabecera.toStdString();
            // Closed as by a hand-over, so that no person's list shows again.
            oConDeclaraciones().ENTRADA(QStringLiteral("AD"));
            oPreDeclaraciones().ENTRADA(QStringLiteral("AD"));
            f->Descargar();
            Esperar();
        }
    }
}

// On a wide desktop the model chooser stands under Nueva however far to the right the window is.
TEST_F(DeclaracionesPersona, TheModelChooserOpensUnderNuevaOnAWideDesktop) {
    Presentador(1);
    Declaracion(1, "60A", 20240101, "SUJETO", "E", 0, 1);
    m_->move(2000, 100);
    Esperar();
    auto* f = DePresentador(1);
    ASSERT_TRUE(f);
    Pulsar(f->cmdNuevo);
    auto* selector = ui::Formularios().Buscar<FrmDecNueva>();
    ASSERT_TRUE(selector);
    EXPECT_GE(f->mapToGlobal(QPoint(0, 0)).x(), 1958);
    EXPECT_EQ(selector->x(), f->mapToGlobal(QPoint(0, 0)).x() + ui::APixeles(3400));
}

// The buttons that draw a picture beside their caption leave room on both sides of the two, in
// both languages: no caption touches its button's edge ("Deuseztatu" did in Basque).
TEST_F(DeclaracionesPersona, TheButtonCaptionsStandClearOfTheirEdges) {
    Presentador(1);
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 1, 0);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        for (const bool delContribuyente : {true, false}) {
            ui::Formulario* f = delContribuyente ? static_cast<ui::Formulario*>(DeContribuyente(1)) : DePresentador(1);
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::BotonesSinHolgura(*f), QStringList()) << idioma << " " << f->Nombre().toStdString();
            (delContribuyente ? static_cast<cEstadoDeclaraciones&>(oConDeclaraciones()) : oPreDeclaraciones()).ENTRADA(QStringLiteral("AD"));
            f->Descargar();
            Esperar();
        }
    }
}

TEST_F(DeclaracionesPersona, PicturesInBothLanguagesShowTheKeyTexts) {
    Presentador(1);
    Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 2, 1);
    Declaracion(1, "60A", 20240131, "GARCIA PEREZ ANA", "E", 123456, 1, "ES-2024");
    Declaracion(2, "620", 20240215, "LOPEZ ETXEBERRIA JON", "P", 1500000, 1, "VEH-77");
    Parte(1, "S", 1, 1);
    Parte(2, "S", 1, 1);
    Parte(2, "T", 1, 1);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        const QString lengua = *idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera");
        const bool castellano = *idioma == 'C';
        ui::Formulario* f = DeContribuyente(1);
        EXPECT_EQ(prueba::NoMostrados(*f, castellano ? QStringList{"Declaraciones de un Contribuyente", "GARCIA PEREZ ANA",
                                                                   "15000001A", "Fecha", "31/01/2024", "1.234,56", "Datos",
                                                                   "Imprimir"}
                                                     : QStringList{"Zergadun baten aitorpenak", "GARCIA PEREZ ANA",
                                                                   "15000001A", "Data", "2024/01/31", "1.234,56", "Datuak",
                                                                   "Inprimatu"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("declaraciones-contribuyente-") + lengua));
        oConDeclaraciones().ENTRADA(QStringLiteral("AD"));  // no return to the taxpayer list
        f->Descargar();
        Esperar();
        f = DePresentador(1);
        EXPECT_EQ(prueba::NoMostrados(*f, castellano ? QStringList{"Declaraciones de un Presentador", "ARRIETA SOLA IKER",
                                                                   "12345678Z", "31/01/2024", "Datos"}
                                                     : QStringList{"Aurkezle baten aitorpenak", "ARRIETA SOLA IKER",
                                                                   "12345678Z", "2024/01/31", "Datuak"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("declaraciones-presentador-") + lengua));
        oPreDeclaraciones().ENTRADA(QStringLiteral("AD"));
        f->Descargar();
        Esperar();
    }
}

}  // namespace
