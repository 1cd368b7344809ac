// The main window while another copy of the program writes a long piece of work (an import) into
// the user database.
#include <QAction>
#include <QMenu>

#include "Principal/MDIQuelva.h"
#include "Programa.h"

namespace {

// A working screen as every one behaves: the main window's menus closed while it is open.
class Pantalla : public ui::Formulario {
public:
    Pantalla() : Formulario(QStringLiteral("FrmPantalla"), ui::TipoFormulario::Hijo) {}

protected:
    void Form_Load() override { DeshabilitarMenus(); }
    void Form_Unload(int16_t&) override { HabilitarMenus(); }
};

class DosCopias : public prueba::ConServidor {};

// A working screen closes while the other copy holds the file: the main window cannot read its
// counts, waits a few seconds and says why in words, not as an error of the engine; its menus
// open with the counts it read last, and the recent declarations come back once it can read.
TEST_F(DosCopias, TheMainWindowSaysInWordsThatAnotherCopyIsWriting) {
    Declaraciones({{1, "60A", "UNA"}, {2, "620", "OTRA"}});
    auto* m = new MDIQuelva;
    m->Mostrar();
    prueba::Esperar();
    auto* pantalla = ui::Formularios().Mostrar<Pantalla>();
    {
        Sqlite otraCopia(bases_.Mod(), true);
        otraCopia.Ejecutar("BEGIN EXCLUSIVE");
        pantalla->Descargar();
        prueba::Esperar();
        otraCopia.Ejecutar("ROLLBACK");
    }
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, QStringLiteral("Otra copia del programa u otro programa está usando el fichero; "
                                                             "vuelva a intentarlo cuando termine."));
    EXPECT_EQ(mensajes_.Mostrados()[0].icono(), ui::mb::Exclamation);
    for (QMenu* menu : {m->mnuDeclaracion, m->mnuContribuyente, m->mnuPresentador, m->mnuUtilidades})
        EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    for (const char* boton : {"nuedec", "abrdec", "elidec", "salir"}) EXPECT_TRUE(m->Boton(boton)->isEnabled()) << boton;
    for (QAction* d : m->d) EXPECT_FALSE(d->isVisible());

    mensajes_.Olvidar();
    HabilitarMenus();
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_TRUE(m->d[0]->isVisible());
    EXPECT_TRUE(m->d[1]->isVisible());
}

// A recent declaration whose stored model another tool left out opens nothing and says why in
// the user's language; the others still open from the menu.
TEST_F(DosCopias, ARecentDeclarationThatNamesNoModelIsSaidSo) {
    Declaraciones({{1, "60A", "UNA"}, {2, "620", "OTRA"}});
    Mod().Ejecutar("UPDATE T03_COMUNDECLA SET T03_MODELO = NULL WHERE T03_CSDE = 2");
    auto* m = new MDIQuelva;
    m->Mostrar();
    prueba::Esperar();
    ASSERT_TRUE(m->d[0]->isVisible());
    ASSERT_TRUE(m->d[0]->text().startsWith(QStringLiteral("2 ")));
    m->d[0]->trigger();
    prueba::Esperar();
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto,
              QString::fromUtf8("La declaración guardada no indica su modelo (60A, 60S, 60T o 620): no se puede abrir."));
    EXPECT_TRUE(m->d[1]->isVisible());
}

}  // namespace
