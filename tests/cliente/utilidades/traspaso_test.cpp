// The data copy from an earlier installation, as the user runs it from the main menu: the file
// chosen in the file chooser, Aceptar, the counts and Salir; and what a copy that fails leaves.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include <filesystem>
#include <optional>
#include <thread>

#include "General/Ansi.h"
#include "General/MotivoFallo.h"
#include "General/Recursos.h"
#include "Dialogo.h"
#include "Principal/Pantallas.h"
#include "Utilidades/Pantallas/FrmTraspaso.h"
#include "Utilidades/TraspasoDatos.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Capturas.h"
#include "comun/Procesos.h"
#include "comun/Recortes.h"
#include "comun/SinPrivilegios.h"
#include "servidor/traspaso_datos/Anterior.h"
#include "ui/Boton.h"
#include "ui/CajasMensaje.h"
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
        m_ = AbrirPrincipal(760, 560);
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
        // Counters that count the parties, as the copy leaves them.
        anterior::Contados(b);
    }
    // An earlier database with rows that break the program's rules, as earlier installations could
    // leave them: a declaration with a reference too long for its box (left out, with its 60X part and
    // its parties), a party whose taxpayer is gone (kept, with no link to the register), a second
    // taxpayer with the identity number of another (kept with his party, and listed), a 60X part of
    // no declaration (left out), a declaration whose presenter is gone (kept without one), a
    // declaration whose first party has no taxpayer and whose second has a name too long (left out
    // whole, the first party with it), and missing values in a taxpayer and a presenter (copied
    // empty). Its counters count its parties.
    static void ConFilasQueRompenReglas(const BaseAnterior& b) {
        Completa(b);
        b.Ejecutar("UPDATE T03_COMUNDECLA SET T03_REFERENCIA = '" + std::string(50, 'R') + "' WHERE T03_CSDE = 7;"
                   "UPDATE T06_TERCEROS SET T06_CSCO = 99 WHERE T06_CSDE = 12;"
                   "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, "
                   "T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, "
                   "T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) VALUES (42, 'F', '44444444A', 'URIARTE, ANE', 'CL', 'NUEVA', 1, ' ', ' ', ' ', "
                   "' ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 1, 0);"
                   "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
                   "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
                   "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) VALUES (21, 'S', 2, 42, 'F', '44444444A', 'URIARTE, ANE', 'CL', 'NUEVA', 1, ' ', ' ', "
                   "' ', ' ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 100);"
                   "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
                   "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
                   "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
                   "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (8, 'TP0', '2', ' ', ' ', 'X', 0, 0, ' ', ' ', ' ', ' ', ' ', ' ', 0, ' ', ' ', "
                   "' ', 0, 0, 0, 0, 0, 0, 0, 0);"
                   "UPDATE T03_COMUNDECLA SET T03_CSPR = 5 WHERE T03_CSDE = 21;"
                   "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
                   "T03_MONEDA) VALUES (30, 'HERENCIA', 3, '60A', '11111111H', 'GÓMEZ, LUIS', 20120101, 10, 'E');"
                   "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
                   "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
                   "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) VALUES (30, 'S', 1, 98, 'F', '11111111H', 'GÓMEZ, LUIS', 'CL', 'MAYOR', 3, ' ', ' ', "
                   "' ', ' ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 100);"
                   "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
                   "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
                   "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) VALUES (30, 'T', 2, 4, 'F', '12345678Z', '" + std::string(41, 'N') + "', 'CL', "
                   "'MAYOR', 3, ' ', ' ', ' ', ' ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 100);"
                   "UPDATE T02_CONTRIBUYENTES SET T02_VIAC = NULL, T02_NUMEROC = NULL, T02_LETRAC = NULL, T02_PAIS = NULL, "
                   "T02_NOMMUNC = NULL WHERE T02_CSCO = 60;"
                   "UPDATE T01_PRESENTADORES SET T01_TELEFONOP = NULL WHERE T01_CSPR = 3");
        anterior::Contados(b);
    }
    // The error file of the copy: in the program's data folder, beside the user database.
    QString Errores() const {
        return QString::fromStdString((fs::path(bases_.Mod()).parent_path() / "ErroresTraspaso.txt").string());
    }
    static void SoloModelo620(const BaseAnterior& b) {
        anterior::Declaraciones(b);
        anterior::Terceros(b);
        b.Ejecutar("DELETE FROM T03_COMUNDECLA WHERE T03_MODELO <> '620'; DELETE FROM T04_60XDECLA;"
                   "DELETE FROM T06_TERCEROS WHERE T06_CSDE <> 12");
        anterior::Contados(b);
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
    // The earlier database chosen in the file chooser and Aceptar clicked: the messages shown are
    // those of the copy.
    void Copiar(FrmTraspaso* f, const std::string& anterior) {
        Elegir(f, QString::fromStdString(anterior));
        mensajes_.Olvidar();
        Clic(f->cmdace);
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
         "La base de datos elegida no es de una instalación anterior del programa: no tiene la tabla T05_620DECLA.", false,
         ""},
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
        Copiar(f, anterior);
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

// An earlier database that cannot be read is told in words in the user's language: nothing is
// stored, the window stays as it opened, and the copy of a sound earlier database works after it.
TEST_F(Traspaso, WhatTheCopyCannotTakeIsToldInWordsAndASoundFileIsCopiedAfter) {
    struct Caso {
        const char* nombre;
        std::function<void(const BaseAnterior&)> anterior;
        const char* castellano;  // the first line of the message
        const char* euskera;
        bool error;              // the engine's error follows
        bool bloqueada = false;  // another program holds the file
        const char* captura = nullptr;  // the picture of the message box
    };
    const Caso casos[] = {
        {"a file that is no database", [](const BaseAnterior& b) { b.Basura(); },
         "El fichero elegido no es una base de datos de una instalación anterior del programa.",
         "Hautatutako fitxategia ez da programaren aurreko instalazio bateko datu basea.", true, false, "traspaso-ilegible-"},
        {"a database cut short",
         [](const BaseAnterior& b) {
             Completa(b);
             b.Truncar();
         },
         "La base de datos elegida está dañada: no se puede leer.", "Hautatutako datu basea hondatuta dago: ezin da irakurri.",
         true},
        {"a database another program holds", Completa,
         "Otro programa está usando la base de datos elegida: ciérrelo y vuelva a intentarlo.",
         "Beste programa bat hautatutako datu basea erabiltzen ari da: itxi ezazu eta saiatu berriro.", true, true},
        {"a database of a later version",
         [](const BaseAnterior& b) {
             Completa(b);
             b.Ejecutar("PRAGMA user_version = 99");
         },
         "La base de datos elegida es de una versión posterior del programa (sus tablas son de la versión 99): "
         "actualice el programa antes de traspasar sus datos.",
         "Hautatutako datu basea programaren bertsio berriago batekoa da (bere taulak 99. bertsiokoak dira): "
         "eguneratu programa bere datuak lekualdatu aurretik.",
         false},
        {"a database that lacks a column every version has",
         [](const BaseAnterior& b) {
             Completa(b);
             b.Ejecutar("ALTER TABLE T04_60XDECLA DROP COLUMN T04_IMPBON");
         },
         "La base de datos elegida no es de una instalación anterior del programa: a su tabla T04_60XDECLA le falta "
         "la columna T04_IMPBON.",
         "Hautatutako datu basea ez da programaren aurreko instalazio batekoa: bere T04_60XDECLA taulak ez du "
         "T04_IMPBON zutabea.",
         false},
    };
    const std::string sana = Anterior("sana");
    int n = 0;
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        const bool castellano = *idioma == 'C';
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + " " + idioma);
            const std::string anterior = Anterior("anterior" + std::to_string(++n), c.anterior);
            std::optional<Sqlite> otroPrograma;
            if (c.bloqueada) {
                otroPrograma.emplace(anterior, true);
                otroPrograma->Ejecutar("BEGIN EXCLUSIVE");
            }
            FrmTraspaso* f = Abrir();
            ASSERT_TRUE(f);
            const auto antes = Mod().Tablas();
            Copiar(f, anterior);
            otroPrograma.reset();
            ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
            const ui::Mensaje& m = mensajes_.Mostrados().front();
            EXPECT_EQ(m.titulo, Texto(411));
            EXPECT_EQ(m.icono(), ui::mb::Exclamation);
            const QStringList lineas = m.texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            EXPECT_EQ(lineas.front(), QString::fromUtf8(castellano ? c.castellano : c.euskera));
            EXPECT_EQ(lineas.size() == 3 && lineas[1].startsWith(Texto(261)), c.error) << m.texto.toStdString();
            EXPECT_EQ(lineas.back(), castellano ? QStringLiteral("No se ha traspasado ningún dato: la base de datos de trabajo no ha cambiado.")
                                                : QStringLiteral("Ez da daturik lekualdatu: lan datu basea ez da aldatu."));
            if (c.captura) {
                const QString nombre = QString::fromUtf8(c.captura) + (castellano ? QStringLiteral("castellano") : QStringLiteral("euskera"));
                EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), nombre));
            }
            EXPECT_EQ(Mod().Tablas(), antes);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            ComoAlAbrir(f);

            // The user chooses the sound file and tries again.
            Copiar(f, sana);
            EXPECT_TRUE(mensajes_.Mostrados().empty());
            EXPECT_EQ(Cuentas(f), (QStringList{"3", "5", "2"}));
            EXPECT_EQ(Copiadas(bases_.Mod()), Copiadas(sana));
            Clic(f->cmdcan);
            VaciarUsuario();
        }
    }
}

// Rows that break a rule no longer stop the copy: each is copied in its nearest sound form or left
// out, listed with its row and why in an error file beside the user database (in the user's
// language, as the import writes its own: Windows-1252, CR LF), and counted in the message that
// closes the copy; the rest is copied, and the counters count the parties stored.
TEST_F(Traspaso, RowsThatBreakARuleAreCopiedSoundOrLeftOutAndListed) {
    const std::string anterior = Anterior("reglas", ConFilasQueRompenReglas);
    const QString errores = Errores();
    struct Caso {
        const char* idioma;
        const char* lineas;
        const char* cierre;
    };
    const Caso casos[] = {
        {"C",
         "El contribuyente 42 se ha traspasado tal como estaba, con su clave y sus intervinientes. Aviso: su DNI-CIF 44444444A "
         "es también el del contribuyente 41.\n"
         "La declaración 7 no se ha traspasado: su casilla Referencia tiene 50 caracteres, y la base de datos de trabajo solo "
         "admite 10. Tampoco se ha traspasado el resto de la declaración 7.\n"
         "La declaración 21 se ha traspasado sin presentador: su presentador 5 no existe.\n"
         "La parte 60X de la declaración 7 no se ha traspasado: su declaración tampoco se ha traspasado.\n"
         "La parte 60X de la declaración 8 no se ha traspasado: la declaración 8 no existe.\n"
         "El sujeto pasivo 1 de la declaración 7 no se ha traspasado: su declaración tampoco se ha traspasado.\n"
         "El transmitente 1 de la declaración 7 no se ha traspasado: su declaración tampoco se ha traspasado.\n"
         "El transmitente 3 de la declaración 7 no se ha traspasado: su declaración tampoco se ha traspasado.\n"
         "El sujeto pasivo 2 de la declaración 12 se ha traspasado sin enlace con el registro de contribuyentes, con su propio "
         "nombre y domicilio: su contribuyente 99 no existe.\n"
         "El transmitente 2 de la declaración 30 no se ha traspasado: su casilla Apellidos y Nombre tiene 41 caracteres, y la base "
         "de datos de trabajo solo admite 40. Tampoco se ha traspasado el resto de la declaración 30.\n"
         "La declaración 30 no se ha traspasado: otra parte suya no se ha podido traspasar.\n"
         "El sujeto pasivo 1 de la declaración 30 no se ha traspasado: su declaración tampoco se ha traspasado.\n",
         "Registros no traspasados tal como estaban: 11.\nContribuyentes traspasados con el mismo DNI-CIF que otro contribuyente: 1.\n"
         "El motivo de cada uno está en el fichero:"},
        {"E",
         "42 zergaduna zegoen bezala lekualdatu da, bere gakoarekin eta partaideekin. Oharra: bere 44444444A NA/IFK 41 "
         "zergadunarena ere bada.\n"
         "7 aitorpena ez da lekualdatu: bere Erreferentzia laukiak 50 karaktere ditu, eta lan datu baseak 10 bakarrik onartzen "
         "ditu. 7 aitorpenaren gainerakoa ere ez da lekualdatu.\n"
         "21 aitorpena aurkezlerik gabe lekualdatu da: bere 5 aurkezlea ez dago.\n"
         "7 aitorpenaren 60X zatia ez da lekualdatu: bere aitorpena ere ez da lekualdatu.\n"
         "8 aitorpenaren 60X zatia ez da lekualdatu: 8 aitorpena ez dago.\n"
         "7 aitorpenaren 1. subjektu pasiboa ez da lekualdatu: bere aitorpena ere ez da lekualdatu.\n"
         "7 aitorpenaren 1. eskualdatzailea ez da lekualdatu: bere aitorpena ere ez da lekualdatu.\n"
         "7 aitorpenaren 3. eskualdatzailea ez da lekualdatu: bere aitorpena ere ez da lekualdatu.\n"
         "12 aitorpenaren 2. subjektu pasiboa zergadunen erregistroarekiko loturarik gabe lekualdatu da, bere izen eta "
         "helbidearekin: bere 99 zergaduna ez dago.\n"
         "30 aitorpenaren 2. eskualdatzailea ez da lekualdatu: bere Deiturak eta izena laukiak 41 karaktere ditu, eta lan datu "
         "baseak 40 bakarrik onartzen ditu. 30 aitorpenaren gainerakoa ere ez da lekualdatu.\n"
         "30 aitorpena ez da lekualdatu: bere beste zati bat ezin izan da lekualdatu.\n"
         "30 aitorpenaren 1. subjektu pasiboa ez da lekualdatu: bere aitorpena ere ez da lekualdatu.\n",
         "Zeuden bezala lekualdatu ez diren erregistroak: 11.\nBeste zergadun baten NA/IFK berarekin lekualdatutako zergadunak: 1.\n"
         "Bakoitzaren arrazoia fitxategi honetan dago:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        m_->Anadir_captions();
        FrmTraspaso* f = Abrir();
        ASSERT_TRUE(f);
        Copiar(f, anterior);
        EXPECT_EQ(Cuentas(f), (QStringList{"2", "6", "2"}));
        EXPECT_FALSE(f->cmdace->isVisible());
        EXPECT_EQ(f->cmdcan->text(), Texto(253));
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados().front();
        EXPECT_EQ(m.titulo, Texto(411));
        EXPECT_EQ(m.icono(), ui::mb::Information);
        EXPECT_EQ(m.texto, QString(QString::fromUtf8(c.cierre) + QLatin1Char('\n') + errores).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        const QString sufijo = *c.idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), QStringLiteral("traspaso-errores-") + sufijo));
        QFile fichero(errores);
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
        EXPECT_EQ(fichero.readAll(), AWindows1252(QString::fromUtf8(c.lineas).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
        // What was copied, and how.
        EXPECT_EQ(Mod().Valor("SELECT group_concat(T03_CSDE || '/' || T03_CSPR) FROM T03_COMUNDECLA"), "12/0,21/0");
        EXPECT_EQ(Mod().Valor("SELECT group_concat(T04_CSDE) FROM T04_60XDECLA"), "21");
        EXPECT_EQ(Mod().Valor("SELECT group_concat(T06_CSDE || T06_CLAVEST || T06_CST || '/' || T06_CSCO || ' ' || T06_NOMBRET) "
                              "FROM T06_TERCEROS"),
                  "12S2/0 PEREZ, ANA,21T1/4 D'ARTAGNAN, CARLOS,21S2/42 URIARTE, ANE");
        EXPECT_EQ(Mod().Valor("SELECT group_concat(T02_CSCO || '=' || CAST(T02_NUMSP AS INTEGER) || '/' || CAST(T02_NUMTR AS INTEGER)) "
                              "FROM T02_CONTRIBUYENTES"),
                  "4=0/1,5=0/0,40=0/0,41=0/0,42=1/0,60=0/0");
        EXPECT_EQ(anterior::Descuadrados(bases_.Mod()), "");
        EXPECT_EQ(Mod().Valor("SELECT T02_VIAC || '|' || T02_NUMEROC || '|' || T02_LETRAC || '|' || T02_PAIS || '|' || T02_NOMMUNC "
                              "FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 60"),
                  "|0|||");
        EXPECT_EQ(Mod().Valor("SELECT T01_TELEFONOP FROM T01_PRESENTADORES WHERE T01_CSPR = 3"), "0");
        EXPECT_FALSE(fs::exists(fs::path(anterior).parent_path() / "ErroresTraspaso.txt"));
        Clic(f->cmdcan);
        VaciarUsuario();
    }
}

// An error file that cannot be written leaves nothing copied: the user would not know what was
// left out.
TEST_F(Traspaso, AnErrorFileThatCannotBeWrittenLeavesNothingCopied) {
    const std::string anterior = Anterior("sinfichero", ConFilasQueRompenReglas);
    const QString errores = Errores();
    ASSERT_TRUE(QDir().mkpath(errores));
    FrmTraspaso* f = Abrir();
    ASSERT_TRUE(f);
    const auto antes = Mod().Tablas();
    Copiar(f, anterior);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    const QStringList lineas = mensajes_.Mostrados().front().texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0], QStringLiteral("No se ha podido escribir el fichero de errores del traspaso ") + errores +
                             QStringLiteral(": el nombre no es el de un fichero."));
    EXPECT_EQ(lineas[1], QStringLiteral("No se ha traspasado ningún dato: la base de datos de trabajo no ha cambiado."));
    EXPECT_EQ(Mod().Tablas(), antes);
    ComoAlAbrir(f);
}

// A copy killed after its error file was written and before the copy was stored leaves no error
// file for a copy that did not happen: the file takes its place only once the copy is stored. The
// copy is held at its commit by a reader of the user database, and killed there; the next copy
// goes through, lists its rows, and removes what the killed one left.
TEST_F(Traspaso, ACopyKilledBeforeItsCommitLeavesNoErrorFile) {
    const std::string anterior = Anterior("matado", ConFilasQueRompenReglas);
    const QString errores = Errores();
    const fs::path datos = fs::path(errores.toStdString()).parent_path();
    auto ocultos = [&datos] {
        std::vector<fs::path> r;
        for (const auto& e : fs::directory_iterator(datos))
            if (e.path().filename().string().starts_with(".ErroresTraspaso.txt.")) r.push_back(e.path());
        return r;
    };
    const auto antes = Mod().Tablas();
    {
        Sqlite lector(bases_.Mod());
        lector.Ejecutar("BEGIN; SELECT count(*) FROM T01_PRESENTADORES");
        prueba::ProcesoMatable copia([&](int avisar) {
            (void)!write(avisar, "x", 1);
            TraspasarDatos(QString::fromStdString(anterior), RutaBDMod());
        });
        ASSERT_TRUE(copia.Listo());
        // The error file is written, whole, and the copy waits for the reader to store its work.
        auto escrito = [&] {
            for (const fs::path& p : ocultos())
                if (fs::file_size(p) > 0) return true;
            return QFile::exists(errores);
        };
        for (int i = 0; i < 500 && !escrito(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(escrito());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        copia.Matar();
        lector.Ejecutar("ROLLBACK");
    }
    EXPECT_FALSE(QFile::exists(errores));
    EXPECT_EQ(Mod().Tablas(), antes);
    // The next start finds the copy not stored: its notices go, and no error file comes.
    CompletarAvisosPendientes(RutaBDMod());
    EXPECT_FALSE(QFile::exists(errores));
    EXPECT_FALSE(fs::exists(datos / ".ErroresTraspaso.txt.pendiente"));

    const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(anterior), RutaBDMod());
    EXPECT_TRUE(r.Hecho());
    EXPECT_GT(r.avisos, 0);
    EXPECT_TRUE(QFile::exists(errores));
    EXPECT_TRUE(ocultos().empty());
}

// A copy stored whose error file cannot take its place afterwards (a folder put at its name while
// the copy waited for its commit) says that the file could not be written, never that the rows are
// listed in it. Its notices are kept, so that a copy killed then, after its commit, loses nothing:
// the next start, once the name is free, writes them as the error file, once.
TEST_F(Traspaso, AStoredCopyWhoseErrorFileCouldNotTakeItsPlaceGetsItAtTheNextStart) {
    const std::string anterior = Anterior("tarde", ConFilasQueRompenReglas);
    const QString errores = Errores();
    const fs::path datos = fs::path(errores.toStdString()).parent_path();
    const fs::path dicho = fs::path(bases_.Carpeta()) / "dicho.txt";
    auto ocultos = [&datos] {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(datos))
            if (e.path().filename().string().starts_with(".ErroresTraspaso.txt.")) r.push_back(e.path().filename().string());
        return r;
    };
    {
        // The reader is a process of its own: the copy, forked from this one, knows nothing of it.
        prueba::ProcesoMatable lector([&](int avisar) {
            Sqlite base(bases_.Mod());
            base.Ejecutar("BEGIN; SELECT count(*) FROM T01_PRESENTADORES");
            (void)!write(avisar, "x", 1);
            for (;;) pause();
        });
        ASSERT_TRUE(lector.Listo());
        prueba::ProcesoMatable copia([&](int avisar) {
            const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(anterior), RutaBDMod());
            QFile f(QString::fromStdString(dicho.string()));
            if (f.open(QIODevice::WriteOnly)) f.write((r.Hecho() ? MensajeAvisos(r) : MensajeFallo(r)).toUtf8());
            f.close();
            (void)!write(avisar, "x", 1);
        });
        // The error file is written, whole, and the copy waits for the reader to store its work.
        auto escrito = [&] {
            for (const std::string& n : ocultos())
                if (fs::file_size(datos / n) > 0) return true;
            return false;
        };
        for (int i = 0; i < 500 && !escrito(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(escrito());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_TRUE(QDir().mkpath(errores));
        lector.Matar();
        ASSERT_TRUE(copia.Listo());
    }
    QFile f(QString::fromStdString(dicho.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.endsWith(QStringLiteral("No se ha podido escribir el fichero de errores del traspaso ") + errores +
                               QStringLiteral(": ") + MotivoFallo(vb::CausaFallo::NoEsFichero) + QLatin1Char('.')))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("El motivo de cada uno"))) << texto.toStdString();
    EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), 6);
    EXPECT_TRUE(fs::is_directory(errores.toStdString()));

    // The next start with the folder still there keeps the notices; once it is gone, they are the
    // error file.
    CompletarAvisosPendientes(RutaBDMod());
    EXPECT_TRUE(fs::is_directory(errores.toStdString()));
    ASSERT_TRUE(QDir(errores).removeRecursively());
    CompletarAvisosPendientes(RutaBDMod());
    QFile fichero(errores);
    ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichero.readAll().startsWith(*AWindows1252(
        QStringLiteral("El contribuyente 42 se ha traspasado tal como estaba, con su clave y sus intervinientes. Aviso: su DNI-CIF "
                       "44444444A es también el del contribuyente 41.\r\n"))));
    EXPECT_TRUE(ocultos().empty());
}

// An earlier installation on a medium that cannot be written (a disc, a read-only share, a
// protected program folder) is copied: its error file goes to the program's own data folder, which
// the user may write, and the closing message names it.
TEST_F(Traspaso, AnEarlierInstallationThatCannotBeWrittenIsCopied) {
    // One party whose taxpayer is gone: a row to list.
    const std::string anterior = Anterior("disco", [](const BaseAnterior& b) {
        Completa(b);
        b.Ejecutar("UPDATE T06_TERCEROS SET T06_CSCO = 99 WHERE T06_CSDE = 12");
    });
    const fs::path carpeta = fs::path(anterior).parent_path();
    using fs::perms;
    const perms lectura = perms::owner_read | perms::group_read | perms::others_read;
    const perms paso = lectura | perms::owner_exec | perms::group_exec | perms::others_exec;
    fs::permissions(bases_.Carpeta(), perms::all);
    for (const std::string& base : {bases_.Mod(), bases_.Lec()})
        fs::permissions(base, lectura | perms::owner_write | perms::group_write | perms::others_write);
    fs::permissions(anterior, lectura);
    fs::permissions(carpeta, paso);
    FrmTraspaso* f = Abrir();
    ASSERT_TRUE(f);
    Elegir(f, QString::fromStdString(anterior));
    mensajes_.Olvidar();
    {
        // Root writes any folder: the copy runs as a user who may not write the earlier one.
        prueba::SinPrivilegios usuario;
        Clic(f->cmdace);
    }
    fs::permissions(carpeta, perms::owner_all);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    const ui::Mensaje& m = mensajes_.Mostrados().front();
    EXPECT_EQ(m.icono(), ui::mb::Information) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.endsWith(QStringLiteral("\r\n") + Errores())) << m.texto.toStdString();
    EXPECT_TRUE(QFile::exists(Errores()));
    EXPECT_FALSE(fs::exists(carpeta / "ErroresTraspaso.txt"));
    EXPECT_EQ(Cuentas(f), (QStringList{"3", "5", "2"}));
    EXPECT_EQ(Copiadas(bases_.Mod())["T03_COMUNDECLA"], Copiadas(anterior)["T03_COMUNDECLA"]);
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
        Copiar(f, enlace.string());
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << trabajo;
        EXPECT_EQ(mensajes_.Mostrados().front().texto, Texto(407));
    }
    EXPECT_EQ(Mod().Tablas(), antes);
    ComoAlAbrir(f);
}

}  // namespace
