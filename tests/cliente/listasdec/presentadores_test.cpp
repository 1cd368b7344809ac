// The presenter list, opened from the main menu in its two modes, with its hand-overs to the
// presenter form and to a presenter's declarations.
#include "Declaraciones/Pantallas/FrmDeclaracionesPersona.h"
#include "Listas.h"
#include "Presentadores/Pantallas/FrmPreDatos.h"
#include "Presentadores/Pantallas/FrmPreLista.h"
#include "comun/Capturas.h"
#include "comun/FilasPresentadores.h"
#include "ui/Boton.h"

namespace {

using prueba::Esperar;
using prueba::Clic;
using prueba::DobleClic;
using prueba::Criterio;
using prueba::Columna;
using prueba::Pulsar;

// Short form of Texto, giving the numbered captions and messages that the expected values are
// built from.
QString T(int id) { return Texto(id); }

// Fixture for the presenter list. It adds presenter rows with fixed contact data, opens the list
// from the main menu in either mode, and finds a presenter's row by name.
class ListaPresentadores : public prueba::ConListas {
protected:
    // Writes one presenter through filas::Presentador. Only key, DNI, name and street vary; the
    // remaining fields always get the same values, so the rows differ only where a test says so.
    void Presentador(int32_t clave, const std::string& dni, const std::string& nombre, const std::string& calle = "MAYOR") {
        Sqlite bd = Mod();
        filas::Presentador(bd, clave, dni, nombre, calle, "69", "", "943123456");
    }
    // Only the first character of entrada is looked at: 'E' triggers the delete menu item and
    // anything else the open item. The item must be enabled first, which is why the menus are
    // enabled beforehand. Esperar lets the triggered action run before the screen is looked up.
    FrmPreLista* Abrir(const char* entrada = "A") {
        HabilitarMenus();
        QAction* item = *entrada == 'E' ? m_->mnuEliminarPresentador : m_->mnuAbrirPresentador;
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        Esperar();
        return Abierta<FrmPreLista>("FrmPreLista");
    }
    // The row of a presenter's name.
    static int32_t Fila(ui::Rejilla& g, const QString& nombre) {
        // Starts at row 1 because row 0 holds the headings. Compares column 1, the name, exactly.
        for (int32_t f = 1; f < g.Rows(); ++f)
            if (g.TextMatrix(f, 1) == nombre) return f;
        // No row carries the name.
        return -1;
    }
};

// The last argument of Declaracion is the presenter key here. Presenter 1 is named in both
// declarations, and presenters 2 and 3 in none.
TEST_F(ListaPresentadores, APresenterNamedInADeclarationIsNotDeleted) {
    Presentador(1, "12345678Z", "ARRIETA SOLA IKER");
    Presentador(2, "87654321X", "BARRENA GIL ANE");
    Presentador(3, "11111111H", "CASTRO LUZ EVA");
    Declaracion(1, "60A", 20240105, "SUJETO", "E", 0, 1);
    Declaracion(2, "620", 20240105, "SUJETO", "E", 0, 1);

    // Open mode: Declaraciones only for a presenter named in some declaration.
    auto* f = Abrir();
    ui::Rejilla& g = *f->flxPresentadores;
    // Column 5 holds the count of declarations naming the presenter in that row.
    EXPECT_EQ(g.TextMatrix(1, 5), "2");
    EXPECT_TRUE(f->CmdDeclaraciones->isEnabled());
    // Choosing presenter 2, named in no declaration, disables Declaraciones and sets the chosen
    // key.
    Clic(g, 2, 1);
    EXPECT_FALSE(f->CmdDeclaraciones->isEnabled());
    EXPECT_EQ(oPreLista().CSPR(), 2);
    f->Descargar();
    Esperar();

    // Delete mode: own caption, Nuevo and Declaraciones hidden, and Aceptar moved to about 2000
    // twips.
    f = Abrir("E");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), T(288));
    EXPECT_FALSE(f->cmdNuevo->isVisible());
    EXPECT_FALSE(f->CmdDeclaraciones->isVisible());
    EXPECT_EQ(f->cmdAceptar->toolTip(), T(368));
    EXPECT_NEAR(ui::ATwips(f->cmdAceptar->x()), 2000, 15);
    ui::Rejilla& h = *f->flxPresentadores;
    // Return on row 1, presenter 1, is refused with an information box. No row is deleted and
    // focus stays on the grid.
    mensajes_.Responder(ui::mb::OK);
    h.setFocus();
    Tecla(&h, Qt::Key_Return);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, T(284));
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, T(283));
    EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::Information);
    EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T01_PRESENTADORES"), "3");
    EXPECT_TRUE(h.hasFocus());

    // One named in none is asked about, and goes on Yes; row 1 is chosen then.
    mensajes_.Responder(ui::mb::Yes);
    // A double click deletes as Return does. The question carries DNI and name, and its default
    // button is the second one.
    DobleClic(h, 2, 1);
    ASSERT_EQ(mensajes_.Mostrados().size(), 2u);
    EXPECT_EQ(mensajes_.Mostrados()[1].texto, T(285) + "87654321X" + T(286) + "BARRENA GIL ANE" + T(287));
    EXPECT_EQ(mensajes_.Mostrados()[1].estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2);
    EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T01_PRESENTADORES WHERE T01_CSPR = 2"), "0");
    // The grid keeps its row count, so the freed last row is blank.
    EXPECT_EQ(Columna(h, 1, 3), (QStringList{"ARRIETA SOLA IKER", "CASTRO LUZ EVA", ""}));
    EXPECT_EQ(Pintadas(h), std::vector<int32_t>{1});

    // The last one the criteria let through: the list closes.
    Pulsar(f->cmdBuscar);
    Criterio(h, 1, QStringLiteral("cas"));
    Pulsar(f->cmdBuscar);
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "1" + T(290) + "Nombre empieza por 'CAS' ");
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(Abierta<FrmPreLista>("FrmPreLista"));
    EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T01_PRESENTADORES"), "1");
}

// The list read him as in no declaration; another copy of the program then saved a declaration
// with him as its presenter. The delete looks again: he stays, the user is told why, and the list
// shows his count.
TEST_F(ListaPresentadores, APresenterAnotherCopyPutIntoADeclarationAfterTheListWasReadStays) {
    // One expected refusal text per language, compared as UTF-8.
    struct Caso {
        const char* idioma;
        const char* dicho;
    };
    const Caso casos[] = {
        {"C", "Otra copia del programa acaba de ponerlo en una declaración: no se ha eliminado."},
        {"E", "Programaren beste kopia batek aitorpen batean jarri berri du: ez da ezabatu."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        // Both tables are emptied on each pass, so every language starts from the same two
        // presenters with no declarations.
        Mod().Ejecutar("DELETE FROM T03_COMUNDECLA");
        Mod().Ejecutar("DELETE FROM T01_PRESENTADORES");
        Presentador(1, "12345678Z", "ARRIETA SOLA IKER");
        Presentador(2, "87654321X", "BARRENA GIL ANE");
        auto* f = Abrir("E");
        ASSERT_TRUE(f);
        ui::Rejilla& h = *f->flxPresentadores;
        // Read before the declaration exists, so the list's count says 0.
        ASSERT_EQ(h.TextMatrix(2, 1), "BARRENA GIL ANE");
        EXPECT_EQ(h.TextMatrix(2, 5), "0");
        Clic(h, 2, 1);
        EXPECT_EQ(oPreLista().CSPR(), 2);

        // The other copy saves declaration 2 with him as its presenter.
        Declaracion(2, "60A", 20240105, "SUJETO", "E", 0, 2);

        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        h.setFocus();
        Tecla(&h, Qt::Key_Return);
        // Two boxes: the delete question, then the refusal after the second look at the database.
        ASSERT_EQ(mensajes_.Mostrados().size(), 2u);
        const ui::Mensaje& m = mensajes_.Mostrados()[1];
        // The refusal is the new sentence, a CRLF, then the usual "named in a declaration" text.
        EXPECT_EQ(m.texto, QString::fromUtf8(c.dicho) + "\r\n" + T(284));
        EXPECT_EQ(m.titulo, T(283));
        EXPECT_EQ(m.icono(), ui::mb::Information);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), QStringLiteral("presentador-ocupado-") + c.idioma));
        // The picture of the box took the activation: the main window gets it back.
        QApplication::setActiveWindow(m_);
        Esperar();
        // Neither the presenter nor the declaration's presenter key was touched.
        EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T01_PRESENTADORES WHERE T01_CSPR = 2"), "1");
        EXPECT_EQ(Mod().Valor("SELECT T03_CSPR FROM T03_COMUNDECLA WHERE T03_CSDE = 2"), "2");
        // The list read again shows him in the declaration, still chosen.
        ASSERT_TRUE(Abierta<FrmPreLista>("FrmPreLista"));
        EXPECT_EQ(h.TextMatrix(2, 1), "BARRENA GIL ANE");
        EXPECT_EQ(h.TextMatrix(2, 5), "1");
        EXPECT_EQ(oPreLista().CSPR(), 2);
        EXPECT_TRUE(h.hasFocus());

        // Asked again, the list's own count refuses him at once.
        mensajes_.Olvidar();
        // This time the refreshed count of 1 refuses him before any question is asked.
        Tecla(&h, Qt::Key_Return);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, T(284));
        f->Descargar();
        Esperar();
    }
}

// Only the name and DNI headings sort. A click on another heading leaves both the order and the
// chosen presenter as they were.
TEST_F(ListaPresentadores, SortsByNameOrIdentityNumberOnly) {
    Presentador(1, "87654321X", "ARRIETA SOLA IKER", "ZUBIETA");
    Presentador(2, "12345678Z", "BARRENA GIL ANE", "ALDAPA");
    auto* f = Abrir();
    ui::Rejilla& g = *f->flxPresentadores;
    EXPECT_EQ(Etiqueta(f, "lblResultado"), "2" + T(289));
    EXPECT_EQ(Etiqueta(f, "lblayuda"), T(88));
    Clic(g, 0, 3);  // Calle: nothing
    EXPECT_EQ(oPreLista().ORDEN(), 1);
    EXPECT_EQ(oPreLista().CSPR(), 1);
    Clic(g, 2, 1);
    // Presenter 2, chosen before the sort, moves to row 1 because its DNI comes first. The chosen
    // row follows the presenter and not the row number.
    Clic(g, 0, 2);  // DNI
    EXPECT_EQ(oPreLista().ORDEN(), 2);
    EXPECT_EQ(Columna(g, 2, 2), (QStringList{"12345678Z", "87654321X"}));
    EXPECT_EQ(Pintadas(g), std::vector<int32_t>{1});
    auto* flecha = f->findChild<QLabel*>(QStringLiteral("picasc"));
    // The ascending arrow is placed in twips from the sorted column's left edge, so it follows
    // column 2 wherever that column stands.
    EXPECT_EQ(ui::ATwips(flecha->x()), ui::ATwips(g.x()) + g.ColPos(2) + 1000 - 250);
}

TEST_F(ListaPresentadores, HandsOverToTheFormAndToTheDeclarationsAndComesBackAsLeft) {
    Presentador(1, "12345678Z", "ARRIETA SOLA IKER");
    Presentador(2, "87654321X", "BARRENA GIL ANE");
    // All three declarations name presenter 2, so only his list has any.
    for (int i = 1; i <= 3; ++i) Declaracion(i, "60A", 20240100 + i, "SUJETO " + std::to_string(i), "E", 0, 2);
    auto* f = Abrir();
    Clic(*f->flxPresentadores, 2, 1);
    Pulsar(f->CmdDeclaraciones);
    EXPECT_FALSE(Abierta<FrmPreLista>("FrmPreLista"));
    auto* d = Abierta<FrmPreDeclaraciones>("FrmPreDeclaraciones");
    ASSERT_TRUE(d);
    EXPECT_EQ(oPreDeclaraciones().CSPR(), 2);
    EXPECT_EQ(Etiqueta(d, "lbldpresentador"), "BARRENA GIL ANE");
    EXPECT_EQ(Etiqueta(d, "lblddni"), "87654321X");
    EXPECT_EQ(Etiqueta(d, "lbldnumdecla"), "3");
    // The presenter's declarations come newest key first.
    EXPECT_EQ(Columna(*d->flxDeclaraciones, 0, 3), (QStringList{"3", "2", "1"}));

    // Atrás: the presenter list as it was left.
    Tecla(d->flxDeclaraciones, Qt::Key_Escape);
    f = Abierta<FrmPreLista>("FrmPreLista");
    ASSERT_TRUE(f);
    EXPECT_FALSE(Abierta<FrmPreDeclaraciones>("FrmPreDeclaraciones"));
    EXPECT_EQ(Pintadas(*f->flxPresentadores), std::vector<int32_t>{2});
    EXPECT_EQ(oPreLista().MODO(), "C");

    // Datos: the presenter form on that presenter; it comes back to the list.
    Pulsar(f->cmdAceptar);
    auto* datos = Abierta<FrmPreDatos>("FrmPreDatos");
    ASSERT_TRUE(datos);
    // The form opens on the chosen presenter in mode C, with LISTA "S" telling it to come back to
    // this list. Cancel brings the list back with presenter 2 still chosen.
    EXPECT_EQ(oPreDatos().MODO(), "C");
    EXPECT_EQ(oPreDatos().LISTA(), "S");
    EXPECT_EQ(oPreDatos().CSPR(), 2);
    Pulsar(datos->cmdCancelar);
    f = Abierta<FrmPreLista>("FrmPreLista");
    ASSERT_TRUE(f);
    EXPECT_EQ(oPreLista().CSPR(), 2);
}

TEST_F(ListaPresentadores, PicturesInBothLanguagesShowTheKeyTexts) {
    Presentador(1, "12345678Z", "ARRIETA SOLA IKER");
    Presentador(2, "87654321X", "BARRENA GIL ANE", "NAGUSIA");
    Declaracion(1, "60A", 20240105, "SUJETO", "E", 0, 1);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        // Captions are reloaded after each change of language, so the screens are built in that
        // language.
        m_->Anadir_captions();
        for (const char* modo : {"A", "E"}) {
            auto* f = Abrir(modo);
            ASSERT_TRUE(f);
            // The picture name gets "-eliminar" only in delete mode, plus the language, so the
            // four pictures never overwrite each other.
            const QString nombre = QStringLiteral("lista-presentadores%1-%2")
                                       .arg(*modo == 'E' ? QStringLiteral("-eliminar") : QString(),
                                            *idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera"));
            const bool eliminar = *modo == 'E';
            const QStringList claves =
                *idioma == 'C'
                    ? QStringList{eliminar ? "Eliminar Presentador" : "Abrir Presentador", "Apellidos y Nombre", "DNI",
                                  "ARRIETA SOLA IKER", eliminar ? "Eliminar" : "Datos", "Atrás", "Búsqueda"}
                    : QStringList{eliminar ? "Deuseztatu aurkezlea" : "Ireki aurkezlea", "Deiturak eta izena", "NA",
                                  "ARRIETA SOLA IKER", eliminar ? "Deuseztatu" : "Datuak", "Atzera", "Bilatu"};
            // NoMostrados returns the expected texts that are missing from the screen, so an empty
            // list means all of them show.
            EXPECT_EQ(prueba::NoMostrados(*f, claves), QStringList()) << nombre.toStdString();
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
            f->Descargar();
            Esperar();
        }
    }
}

}  // namespace
