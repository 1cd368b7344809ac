// A declaration that another copy of the program deleted while one of the three lists of
// declarations showed it.
#include <functional>

#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Listas.h"
#include "comun/Capturas.h"
#include "ui/Boton.h"

namespace {

using prueba::Clic;
using prueba::Columna;
using prueba::DobleClic;
using prueba::FormularioFalso;
using prueba::Pulsar;

class DosCopias : public prueba::ConListas {
protected:
    // Declarations 1 and 2 of taxpayer 1 (both roles in 2) and of presenter 1.
    void Guardadas() {
        for (const char* tabla : {"T01_PRESENTADORES", "T02_CONTRIBUYENTES", "T03_COMUNDECLA", "T06_TERCEROS"})
            Mod().Ejecutar(std::string("DELETE FROM ") + tabla);
        Presentador(1);
        Contribuyente(1, "GARCIA PEREZ ANA", "15000001A", 2, 1);
        for (int32_t csde : {1, 2}) {
            Declaracion(csde, "60A", 20240100 + csde, "GARCIA PEREZ ANA", "E", 0, 1);
            Parte(csde, "S", 1, 1);
        }
        Parte(2, "T", 1, 1);
    }
    // The other copy deletes declaration `csde` whole.
    void Borrada(int32_t csde) {
        for (const char* tabla : {"T06_TERCEROS", "T04_60XDECLA", "T03_COMUNDECLA"})
            Mod().Ejecutar(std::string("DELETE FROM ") + tabla + " WHERE " + std::string(tabla).substr(0, 3) +
                           "_CSDE = " + std::to_string(csde));
    }
    // The three lists of declarations, as the user opens them.
    struct Lista {
        const char* nombre;
        std::function<ui::Formulario*()> abrir;
    };
    std::vector<Lista> Listas() {
        return {
            {"FrmDecLista", [this] {
                 oDecLista().ENTRADA(QStringLiteral("A"));
                 return Mostrar<FrmDecLista>("FrmDecLista");
             }},
            {"FrmConDeclaraciones", [this] { return DeContribuyente(1); }},
            {"FrmPreDeclaraciones", [this] { return DePresentador(1); }},
        };
    }
    // A button of a list by its name, whatever case the list gives its first letter.
    static QPushButton* Boton(QWidget& lista, const char* nombre) {
        for (QPushButton* b : lista.findChildren<QPushButton*>())
            if (b->objectName().compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) return b;
        return nullptr;
    }
};

// Whichever way the user opens, copies or prints it, the list says in the user's language that it
// no longer exists, opens nothing, and drops its rows, as after a deletion.
TEST_F(DosCopias, ADeclarationDeletedMeanwhileIsSaidToBeGoneAndLeavesTheList) {
    const std::vector<Lista> listas = Listas();
    struct Forma {
        const char* como;
        std::function<void(QWidget& lista, ui::Rejilla& g)> hacer;
    };
    const Forma formas[] = {
        {"Abrir", [](QWidget& l, ui::Rejilla&) { Pulsar(Boton(l, "cmdAceptar")); }},
        {"a double click", [](QWidget&, ui::Rejilla& g) { DobleClic(g, 1, 1); }},
        {"Enter", [](QWidget&, ui::Rejilla& g) { Tecla(&g, Qt::Key_Return); }},
        {"Copiar", [](QWidget& l, ui::Rejilla&) { Pulsar(Boton(l, "cmdCopiarDeclaracion")); }},
        {"Imprimir", [](QWidget& l, ui::Rejilla&) { Pulsar(Boton(l, "cmdImprimir")); }},
    };
    struct Lengua {
        const char* codigo;
        const char* dicho;
    };
    const Lengua idiomas[] = {
        {"C", "La declaración ya no existe en la base de datos; puede haberla eliminado otra copia del programa."},
        {"E", "Aitorpena jada ez dago datu-basean; programaren beste kopia batek ezabatu ahal izan du."},
    };
    for (const Lengua& i : idiomas) {
        Idioma(i.codigo);
        for (const Lista& l : listas) {
            for (const Forma& f : formas) {
                SCOPED_TRACE(std::string(i.codigo) + " " + l.nombre + " " + f.como);
                Guardadas();
                ui::Formulario* lista = l.abrir();
                ASSERT_TRUE(lista);
                auto& g = *lista->findChild<ui::Rejilla*>(QStringLiteral("flxDeclaraciones"));
                Clic(g, 1, 1);
                ASSERT_EQ(g.TextMatrix(1, 0), "2");
                Borrada(2);
                mensajes_.Olvidar();
                g.setFocus();
                f.hacer(*lista, g);
                ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
                EXPECT_EQ(mensajes_.Mostrados()[0].texto, QString::fromUtf8(i.dicho));
                EXPECT_TRUE(FormularioFalso::Recibidas().empty());
                ASSERT_EQ(ui::Formularios().Buscar(QLatin1String(l.nombre)), lista);
                EXPECT_EQ(Columna(g, 0, 2), (QStringList{"1", ""}));
                EXPECT_EQ(Pintadas(g), std::vector<int32_t>{1});
                if (&f == &formas[0]) {
                    const QString nombre = QStringLiteral("desaparecida-") + QLatin1String(l.nombre) + QLatin1Char('-') +
                                           QLatin1String(i.codigo);
                    EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes_.Mostrados()[0]), nombre));
                    EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-lista")));
                }
                lista->Descargar();
                prueba::Esperar();
            }
        }
    }
}

// A stored declaration whose model another tool left out opens no form: whichever way the user
// opens it, the list says in the user's language that it names no model, and keeps it listed.
TEST_F(DosCopias, AStoredDeclarationThatNamesNoModelIsSaidSoAndStaysListed) {
    const std::vector<Lista> listas = Listas();
    struct Lengua {
        const char* codigo;
        const char* dicho;
    };
    const Lengua idiomas[] = {
        {"C", "La declaración guardada no indica su modelo (60A, 60S, 60T o 620): no se puede abrir."},
        {"E", "Gordetako aitorpenak ez du bere eredua adierazten (60A, 60S, 60T edo 620): ezin da ireki."},
    };
    for (const Lengua& i : idiomas) {
        Idioma(i.codigo);
        for (const Lista& l : listas) {
            SCOPED_TRACE(std::string(i.codigo) + " " + l.nombre);
            Guardadas();
            Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_MODELO = NULL WHERE T03_CSDE = 2");
            ui::Formulario* lista = l.abrir();
            ASSERT_TRUE(lista);
            auto& g = *lista->findChild<ui::Rejilla*>(QStringLiteral("flxDeclaraciones"));
            Clic(g, 1, 1);
            ASSERT_EQ(g.TextMatrix(1, 0), "2");
            const QStringList listadas = Columna(g, 0, 3);
            mensajes_.Olvidar();
            g.setFocus();
            DobleClic(g, 1, 1);
            ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
            EXPECT_EQ(mensajes_.Mostrados()[0].texto, QString::fromUtf8(i.dicho));
            EXPECT_TRUE(FormularioFalso::Recibidas().empty());
            EXPECT_EQ(Columna(g, 0, 3), listadas);
            EXPECT_EQ(Mod().Valor("SELECT count(*) FROM T03_COMUNDECLA WHERE T03_CSDE = 2"), "1");
            lista->Descargar();
            prueba::Esperar();
        }
    }
}

// Imprimir of each list checks the declaration's presenter as a save does. Still stored, the print
// window opens. No longer stored, whether another copy deleted him while the list showed the
// declaration or the stored row named one already gone, nothing is printed, the list stays, and
// the user is told in his language that the declaration's presenter no longer exists: nothing had
// loaded him, so no other copy is blamed.
TEST_F(DosCopias, ImprimirFromEachListChecksThePresenterAsSavingDoes) {
    enum class Presentador { Guardado, BorradoTrasMostrar, AusenteEnLaFila };
    const std::vector<Lista> listas = Listas();
    const std::pair<const char*, const char*> idiomas[] = {
        {"C", "El presentador de esta declaración ya no existe en la base de datos: elija otro presentador."},
        {"E", "Aitorpen honen aurkezlea jada ez dago datu-basean: aukeratu beste aurkezle bat."},
    };
    for (const auto& [idioma, dicho] : idiomas) {
        Idioma(idioma);
        for (const Lista& l : listas) {
            for (const Presentador p : {Presentador::Guardado, Presentador::BorradoTrasMostrar, Presentador::AusenteEnLaFila}) {
                // A presenter's list shows only the declarations of a stored presenter.
                if (p == Presentador::AusenteEnLaFila && std::string(l.nombre) == "FrmPreDeclaraciones") continue;
                SCOPED_TRACE(std::string(idioma) + " " + l.nombre + " " + std::to_string(static_cast<int>(p)));
                Guardadas();
                if (p == Presentador::AusenteEnLaFila) Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_CSPR = 9");
                FormularioFalso::Recibidas().clear();
                ui::Formulario* lista = l.abrir();
                ASSERT_TRUE(lista);
                auto& g = *lista->findChild<ui::Rejilla*>(QStringLiteral("flxDeclaraciones"));
                Clic(g, 1, 1);
                if (p == Presentador::BorradoTrasMostrar) Mod().Ejecutar("DELETE FROM T01_PRESENTADORES");
                mensajes_.Olvidar();
                Pulsar(Boton(*lista, "cmdImprimir"));
                if (p == Presentador::Guardado) {
                    EXPECT_TRUE(mensajes_.Mostrados().empty());
                    ASSERT_EQ(FormularioFalso::Recibidas().size(), 1u);
                    EXPECT_EQ(FormularioFalso::Recibidas()[0].pantalla, "FrmImOf");
                } else {
                    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
                    for (const ui::Mensaje& m : mensajes_.Mostrados()) {
                        EXPECT_EQ(m.texto, QString::fromUtf8(dicho));
                        EXPECT_EQ(m.icono(), ui::mb::Exclamation);
                    }
                    // The box shows the sentence whole.
                    if (p == Presentador::AusenteEnLaFila && &l == &listas.front() && !mensajes_.Mostrados().empty()) {
                        QStringList recortados;
                        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes_.Mostrados()[0], recortados),
                                                           QStringLiteral("presentador-inexistente-") + QLatin1String(idioma)));
                        EXPECT_EQ(recortados, QStringList());
                    }
                    EXPECT_TRUE(FormularioFalso::Recibidas().empty());
                    EXPECT_EQ(ui::Formularios().Buscar(QLatin1String(l.nombre)), lista);
                }
                ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
                prueba::Esperar();
            }
        }
    }
    Idioma("C");
}

// The last declaration of a list gone: the list closes, as when the user deletes it.
TEST_F(DosCopias, AListLeftWithoutDeclarationsCloses) {
    Guardadas();
    Borrada(1);
    oDecLista().ENTRADA(QStringLiteral("A"));
    auto* f = Mostrar<FrmDecLista>("FrmDecLista");
    ASSERT_TRUE(f);
    Borrada(2);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_FALSE(Abierta<FrmDecLista>("FrmDecLista"));
    EXPECT_TRUE(FormularioFalso::Recibidas().empty());
    EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
}

}  // namespace
