// The data copy from an earlier installation, as the user runs it from the main menu: the file
// chosen in the file chooser, Aceptar, the counts and Salir; and what a copy that fails leaves.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <filesystem>

#include "General/Recursos.h"
#include "Dialogo.h"
#include "Principal/Pantallas.h"
#include "Utilidades/Pantallas/FrmTraspaso.h"
#include "Utilidades/TraspasoDatos.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Capturas.h"
#include "comun/Recortes.h"
#include "servidor/traspaso_datos/Anterior.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"

namespace {

namespace fs = std::filesystem;
using prueba::Esperar;

const char* const kTablas[] = {"T01_PRESENTADORES", "T02_CONTRIBUYENTES", "T03_COMUNDECLA",
                               "T04_60XDECLA",      "T05_620DECLA",       "T06_TERCEROS"};

class Traspaso : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        RegistrarPantallas();
        m_ = AbrirPrincipal();
        m_->setWindowState(Qt::WindowNoState);
        m_->resize(760, 560);
        QApplication::setActiveWindow(m_);
        Esperar();
    }

    // An earlier installation's database under its name, in a folder of its own, filled by
    // `llenar`: 3 declarations (a 60A, a 620 and a 60T with their parties), 5 taxpayers and 2
    // presenters unless said otherwise.
    std::string Anterior(const std::string& carpeta, const std::function<void(const BaseAnterior&)>& llenar = Completa) {
        BaseAnterior b(bases_);
        llenar(b);
        const fs::path destino = fs::path(bases_.Carpeta()) / carpeta / "BdQuelva.mdb";
        fs::create_directories(destino.parent_path());
        fs::rename(b.Ruta(), destino);
        return destino.string();
    }
    static void Completa(const BaseAnterior& b) {
        anterior::Declaraciones(b);
        anterior::Terceros(b);
        anterior::Presentadores(b);
        b.Ejecutar("DELETE FROM T03_COMUNDECLA WHERE T03_CSDE = 15; DELETE FROM T04_60XDECLA WHERE T04_CSDE = 15;"
                   "INSERT INTO T02_CONTRIBUYENTES VALUES "
                   "(41, 'F', '44444444A', 'URIARTE, JON', 'CL', 'NUEVA', 1, ' ', ' ', ' ', ' ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 0, 0),"
                   "(60, 'F', '55555555K', 'ZUBIA, MIREN', 'AV', 'SOL', 8, ' ', ' ', ' ', ' ', 'N', ' ', 20, 'ARVENZA', 20400, 12, 'PUERTO', 2, 2)");
    }
    static void SoloModelo620(const BaseAnterior& b) {
        anterior::Declaraciones(b);
        anterior::Terceros(b);
        b.Ejecutar("DELETE FROM T03_COMUNDECLA WHERE T03_MODELO <> '620'; DELETE FROM T04_60XDECLA;"
                   "DELETE FROM T06_TERCEROS WHERE T06_CSDE <> 12");
    }

    // The copy's tables of a database, row by row with each value's kind.
    static std::map<std::string, std::vector<Sqlite::Fila>> Copiadas(const std::string& ruta) {
        std::map<std::string, std::vector<Sqlite::Fila>> r;
        for (const char* t : kTablas) r[t] = BaseAnterior::Tabla(ruta, t, "1, 2, 3");
        return r;
    }
    // The user database empty again, and its counts read again as the main window reads them.
    void VaciarUsuario() {
        for (const char* t : kTablas) Mod().Ejecutar(std::string("DELETE FROM ") + t);
        oGeneral().InicializarContadores();
    }

    // The copy as the user opens it, from the utilities menu.
    FrmTraspaso* Abrir() {
        emit m_->mnuUtilidades->aboutToShow();
        EXPECT_TRUE(m_->mnutraspaso->isEnabled());
        m_->mnutraspaso->trigger();
        Esperar();
        return ui::Formularios().Buscar<FrmTraspaso>();
    }
    bool CopiaOfrecida() {
        emit m_->mnuUtilidades->aboutToShow();
        return m_->mnutraspaso->isEnabled();
    }

    QString Elegir(FrmTraspaso* f, const QString& fichero) {
        const QString titulo = prueba::ElegirEnDialogo(f->CmdDir, fichero);
        Esperar();
        return titulo;
    }
    static void Clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 6, w->height() / 2));
        Esperar();
    }
    static QStringList Cuentas(FrmTraspaso* f) { return {f->lbldecla->text(), f->lblcontri->text(), f->lblpresen->text()}; }
    // The window as it opened: Aceptar and Modificar to press, nothing counted.
    static void ComoAlAbrir(FrmTraspaso* f) {
        EXPECT_TRUE(f->cmdace->isVisible());
        EXPECT_TRUE(f->CmdDir->isEnabled());
        EXPECT_EQ(f->cmdcan->text(), Texto(5));
        EXPECT_EQ(Cuentas(f), (QStringList{"0", "0", "0"}));
    }

    MDIQuelva* m_ = nullptr;
};

TEST_F(Traspaso, TheCopyKeepsEveryKeyAndShowsTheRowsStored) {
    const std::string anterior = Anterior("anterior");
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        m_->Anadir_captions();
        const QString sufijo = *idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera");
        FrmTraspaso* f = Abrir();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), Texto(411));
        EXPECT_FALSE(m_->mnuUtilidades->menuAction()->isEnabled()) << "a working window closes the menus";
        EXPECT_EQ(f->txtruta->text(), ModeloTraspaso::RutaInicial());
        EXPECT_EQ(f->lbltraspaso->text(), Texto(402));
        ComoAlAbrir(f);
        EXPECT_EQ(Elegir(f, QString::fromStdString(anterior)), Texto(403));
        EXPECT_EQ(f->txtruta->text().toStdString(), anterior);
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("traspaso-") + sufijo));

        Clic(f->cmdace);
        for (const ui::Mensaje& m : mensajes_.Mostrados()) ADD_FAILURE() << m.texto.toStdString();
        EXPECT_EQ(Cuentas(f), (QStringList{"3", "5", "2"}));
        EXPECT_EQ(Copiadas(bases_.Mod()), Copiadas(anterior));
        // Finished: only Salir is left, and Escape presses it.
        EXPECT_FALSE(f->cmdace->isVisible());
        EXPECT_FALSE(f->CmdDir->isEnabled());
        EXPECT_EQ(f->cmdcan->text(), Texto(253));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("traspaso-hecho-") + sufijo));
        QTest::keyClick(f->cmdcan, Qt::Key_Escape);
        Esperar();
        EXPECT_EQ(ui::Formularios().Buscar<FrmTraspaso>(), nullptr);
        EXPECT_TRUE(m_->mnuUtilidades->menuAction()->isEnabled());
        EXPECT_FALSE(CopiaOfrecida()) << "the user database holds data now";
        EXPECT_EQ(oGeneral().NUMDECLA(), 3);
        VaciarUsuario();
    }
}

// Declarations of model 620 alone: their common and vehicle parts and their parties, no 60X part.
TEST_F(Traspaso, AnEarlierDatabaseWithOnlyModel620Declarations) {
    const std::string anterior = Anterior("solo620", SoloModelo620);
    const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(anterior), RutaBDMod());
    ASSERT_TRUE(r.Hecho()) << r.descripcion.toStdString();
    EXPECT_EQ(r.declaraciones, 1);
    EXPECT_EQ(r.contribuyentes, 3);
    EXPECT_EQ(r.presentadores, 0);
    EXPECT_EQ(Copiadas(bases_.Mod()), Copiadas(anterior));
    EXPECT_EQ(Mod().Cuenta("T04_60XDECLA"), 0);
    EXPECT_EQ(Mod().Cuenta("T05_620DECLA"), 1);
    EXPECT_EQ(Mod().Cuenta("T06_TERCEROS"), 1);
}

// Whatever fails, the user database stays as it was, the window says what failed and stays as it
// opened, and the copy is still offered.
TEST_F(Traspaso, AFailedCopyStoresNothingAndCanBeTriedAgain) {
    struct Caso {
        const char* nombre;
        std::function<void(const BaseAnterior&)> anterior;
        const char* usuario;  // what breaks the user database
        const char* primera;  // the first line of the message
        bool error;           // the message carries the error
        const char* arreglo;  // what makes the user database take the copy again
    };
    const Caso casos[] = {
        {"a table missing in the earlier database",
         [](const BaseAnterior& b) { Completa(b); b.Ejecutar("DROP TABLE T05_620DECLA"); }, "",
         "No se ha podido leer la base de datos a importar.", true, ""},
        {"a key the user database already holds", Completa,
         "INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP) VALUES (9, '99999999R')",
         "La base de datos de trabajo no ha admitido todos los datos: el traspaso solo puede hacerse a una base de "
         "datos de trabajo vacía.",
         false, "DELETE FROM T01_PRESENTADORES"},
        {"the user database lost its party table", Completa, "ALTER TABLE T06_TERCEROS RENAME TO T06_ROTA",
         "No se han podido guardar los datos en la base de datos de trabajo.", true, "ALTER TABLE T06_ROTA RENAME TO T06_TERCEROS"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string anterior = Anterior("anterior" + std::to_string(++n), c.anterior);
        FrmTraspaso* f = Abrir();
        ASSERT_TRUE(f);
        if (*c.usuario) Mod().Ejecutar(c.usuario);
        const auto antes = Mod().Tablas();
        Elegir(f, QString::fromStdString(anterior));
        mensajes_.Olvidar();
        Clic(f->cmdace);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados().front();
        EXPECT_EQ(m.titulo, Texto(411));
        EXPECT_EQ(m.icono(), ui::mb::Exclamation);
        const QStringList lineas = m.texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(lineas.front(), QString::fromUtf8(c.primera));
        EXPECT_EQ(lineas.size() == 3 && lineas[1].startsWith(QStringLiteral("ERROR Nº: ")), c.error) << m.texto.toStdString();
        EXPECT_EQ(lineas.back(), QStringLiteral("No se ha traspasado ningún dato: la base de datos de trabajo no ha cambiado."));
        EXPECT_EQ(Mod().Tablas(), antes);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ComoAlAbrir(f);
        if (*c.arreglo) {
            // Tried again once the user database can take it.
            Mod().Ejecutar(c.arreglo);
            mensajes_.Olvidar();
            Clic(f->cmdace);
            EXPECT_TRUE(mensajes_.Mostrados().empty());
            EXPECT_EQ(Cuentas(f), (QStringList{"3", "5", "2"}));
            EXPECT_EQ(Copiadas(bases_.Mod()), Copiadas(anterior));
            VaciarUsuario();
        }
        Clic(f->cmdcan);
        EXPECT_TRUE(CopiaOfrecida());
    }
}

// The file chooser takes only the earlier installation's file name, letter case included;
// cancelling it keeps the path.
TEST_F(Traspaso, ModificarTakesOnlyTheEarlierInstallationsFileName) {
    const std::string anterior = Anterior("anterior");
    const fs::path minusculas = fs::path(bases_.Carpeta()) / "otra" / "bdquelva.mdb";
    fs::create_directories(minusculas.parent_path());
    fs::copy_file(anterior, minusculas);
    FrmTraspaso* f = Abrir();
    ASSERT_TRUE(f);
    Elegir(f, QString::fromStdString(minusculas.string()));
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados().front().texto, Texto(405));
    EXPECT_EQ(mensajes_.Mostrados().front().titulo, Texto(411));
    EXPECT_EQ(f->txtruta->text(), ModeloTraspaso::RutaInicial());
    mensajes_.Olvidar();
    Elegir(f, QString());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(f->txtruta->text(), ModeloTraspaso::RutaInicial());
    Elegir(f, QString::fromStdString(anterior));
    EXPECT_EQ(f->txtruta->text().toStdString(), anterior);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// A path without a file, or one of the working databases under the earlier installation's name,
// is refused before anything is read or written.
TEST_F(Traspaso, AceptarRefusesAMissingFileAndTheWorkingDatabases) {
    FrmTraspaso* f = Abrir();
    ASSERT_TRUE(f);
    const auto antes = Mod().Tablas();
    Clic(f->cmdace);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados().front().texto, Texto(406));
    int n = 0;
    for (const std::string& trabajo : {bases_.Mod(), bases_.Lec()}) {
        const fs::path enlace = fs::path(bases_.Carpeta()) / ("enlace" + std::to_string(++n)) / "BdQuelva.mdb";
        fs::create_directories(enlace.parent_path());
        fs::create_symlink(trabajo, enlace);
        Elegir(f, QString::fromStdString(enlace.string()));
        mensajes_.Olvidar();
        Clic(f->cmdace);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << trabajo;
        EXPECT_EQ(mensajes_.Mostrados().front().texto, Texto(407));
    }
    EXPECT_EQ(Mod().Tablas(), antes);
    ComoAlAbrir(f);
}

}  // namespace
