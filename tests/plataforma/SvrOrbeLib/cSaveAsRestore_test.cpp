#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <functional>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "EntornoGuion.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "SvrOrbeLib/Filtros.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cSaveAsRestore.h"
#include "vb/Marcas.h"
#include "com/Objeto.h"
#include "comun/BasesPrueba.h"
#include "comun/Procesos.h"
#include "comun/SinPrivilegios.h"
#include "comun/Sqlite.h"
#include "comun/Volcado.h"

namespace {

namespace fs = std::filesystem;

void Escribir(const std::string& fichero, const std::string& texto) { std::ofstream(fichero) << texto; }

// A program folder with the user and reference databases in its Tablas, and the component set
// up as the main window sets it for a backup or a restore.
class CopiaSeguridad : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Tablas());
        fs::copy_file(bases_.Mod(), Mod());
        fs::copy_file(bases_.Lec(), Lec());
        SvrOrbeLib::RegistrarClases();
    }

    std::string Programa() const { return bases_.Ruta("App"); }
    std::string Tablas() const { return Programa() + "/Tablas/"; }
    std::string Backups() const { return Programa() + "/backups/"; }
    std::string Mod() const { return Tablas() + "QuelvaMod.mdb"; }
    std::string Lec() const { return Tablas() + "QuelvaLec.mdb"; }
    std::string Copia() const { return Backups() + "QuelvaMod_bak.mdb"; }

    std::shared_ptr<SvrOrbeLib::_cSaveAsRestore> Componente(int16_t idioma = 0) {
        auto c = com::CreateObject<SvrOrbeLib::_cSaveAsRestore>("SvrOrbeLib.cSaveAsRestore");
        c->Filtro("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
        c->Idioma(idioma);
        c->Parent(0);
        c->BDLectura(Lec());
        c->BDTabla("T10_GENERAL");
        c->BDCampo("T10_BACKUP_TVC");
        return c;
    }
    bool Backup(int16_t idioma = 0) {
        auto c = Componente(idioma);
        c->ArchivoOrigen("QuelvaMod.mdb");
        c->ArchivoDestino("QuelvaMod_bak.mdb");
        c->RutaDestino(Backups());
        c->RutaOrigen(Tablas());
        return c->CrearBackup();
    }
    std::shared_ptr<SvrOrbeLib::_cSaveAsRestore> ParaRestaurar(int16_t idioma = 0) {
        auto c = Componente(idioma);
        c->ArchivoOrigen("QuelvaMod_bak.mdb");
        c->ArchivoDestino("QuelvaMod.mdb");
        c->RutaDestino(Tablas());
        c->RutaOrigen(Backups());
        return c;
    }
    bool Restore(int16_t idioma = 0) { return ParaRestaurar(idioma)->CrearRestore(); }
    // The files the component set aside in Tablas and left there.
    std::vector<std::string> Apartados() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(Tablas()))
            if (e.path().filename().string().starts_with(".QuelvaMod.mdb.")) r.push_back(e.path().string());
        return r;
    }
    void CambiarDatos() {
        Sqlite(Mod(), true).Ejecutar(
            "UPDATE T00_GENERAL SET T00_Idioma = 'E';"
            "INSERT INTO T01_PRESENTADORES (T01_DNIP, T01_NOMBREP) VALUES ('12345678Z', 'GARCÍA PÉREZ')");
    }

    BasesPrueba bases_;
    EntornoGuion usuario_;
};

TEST_F(CopiaSeguridad, BackupThenChangesThenRestoreGivesBackTheDataOfTheBackup) {
    Sqlite(Mod(), true).Ejecutar("INSERT INTO T01_PRESENTADORES (T01_DNIP, T01_NOMBREP) VALUES ('00000000T', 'ANTES')");
    const std::string antes = Contenido(Mod());

    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    EXPECT_EQ(usuario_.propuestos.back(), Copia());
    ASSERT_EQ(usuario_.filtros.back().size(), 1u);
    EXPECT_EQ(usuario_.filtros.back()[0].patrones, std::vector<std::string>{"*.mdb"});
    EXPECT_TRUE(usuario_.preguntas.empty()) << "nothing to replace yet";
    ASSERT_EQ(usuario_.avisos.size(), 1u);
    EXPECT_FALSE(usuario_.avisos[0].error);
    EXPECT_NE(usuario_.avisos[0].texto.find(Copia()), std::string::npos);
    EXPECT_EQ(Contenido(Copia()), antes);

    CambiarDatos();
    ASSERT_NE(Contenido(Mod()), antes);

    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_TRUE(Restore());
    EXPECT_EQ(usuario_.propuestos.back(), Copia());
    ASSERT_EQ(usuario_.preguntas.size(), 1u);
    EXPECT_NE(usuario_.preguntas[0].find("se perderán"), std::string::npos) << usuario_.preguntas[0];
    EXPECT_FALSE(usuario_.avisos.back().error);
    EXPECT_EQ(Contenido(Mod()), antes);
    EXPECT_EQ(Sqlite(Mod()).Valor("SELECT T00_Idioma FROM T00_GENERAL"), "C");
}

TEST_F(CopiaSeguridad, TheBackupIsTheCommittedStateWhileAnotherConnectionIsWriting) {
    Sqlite otro(Mod(), true);
    otro.Ejecutar("BEGIN; INSERT INTO T01_PRESENTADORES (T01_NOMBREP) VALUES ('SIN CONFIRMAR')");
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    otro.Ejecutar("COMMIT");
    EXPECT_EQ(Sqlite(Copia()).Valor("SELECT count(*) FROM T01_PRESENTADORES"), "0");
    EXPECT_EQ(Sqlite(Copia()).Valor("PRAGMA integrity_check"), "ok");
}

TEST_F(CopiaSeguridad, AnEarlierBackupIsReplacedOnlyWhenTheUserSaysSoAndSurvivesAFailedCopy) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    const std::string primera = Contenido(Copia());
    CambiarDatos();

    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(false);
    EXPECT_FALSE(Backup());
    ASSERT_EQ(usuario_.preguntas.size(), 1u);
    EXPECT_EQ(Contenido(Copia()), primera);

    // The user database has become unreadable: the copy fails and the earlier one stays.
    const std::string buena = Mod() + ".buena";
    fs::rename(Mod(), buena);
    Escribir(Mod(), std::string(4096, 'x'));
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_FALSE(Backup());
    EXPECT_TRUE(usuario_.avisos.back().error);
    EXPECT_NE(usuario_.avisos.back().texto.find("La copia anterior no ha cambiado"), std::string::npos);
    EXPECT_EQ(Contenido(Copia()), primera);
    for (const auto& e : fs::directory_iterator(Backups()))
        EXPECT_EQ(e.path().filename(), "QuelvaMod_bak.mdb") << "no temporary file is left behind";
    fs::rename(buena, Mod());

    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_TRUE(Backup());
    EXPECT_EQ(Contenido(Copia()), Contenido(Mod()));
}

TEST_F(CopiaSeguridad, ABackupNeverGoesOverTheDatabaseItself) {
    usuario_.ficheros.push_back(Mod());
    usuario_.respuestas.push_back(true);
    const std::string antes = Contenido(Mod());
    EXPECT_FALSE(Backup());
    EXPECT_TRUE(usuario_.avisos.back().error);
    EXPECT_EQ(Contenido(Mod()), antes);
}

TEST_F(CopiaSeguridad, ARestoreRefusedOrFailedLeavesTheUserDatabaseAsItWasAndSaysSo) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    CambiarDatos();
    const std::string actual = Contenido(Mod());
    const std::string texto = bases_.Ruta("texto.mdb");
    Escribir(texto, "esto no es una base de datos\n");
    const std::string vacia = bases_.Ruta("vacia.mdb");
    Escribir(vacia, "");
    // A page whose cells point outside it, and a page the engine cannot read at all.
    const std::string celdas = Danada(Copia(), bases_.Ruta("celdas.mdb"), 8);
    const std::string pagina = Danada(Copia(), bases_.Ruta("pagina.mdb"), 0);
    // The user database under other names.
    const std::string enlace = bases_.Ruta("enlace.mdb");
    fs::create_symlink(Mod(), enlace);
    const std::string duro = bases_.Ruta("duro.mdb");
    fs::create_hard_link(Mod(), duro);

    struct Caso {
        const char* que;
        std::optional<std::string> fichero;
        bool respuesta;
        bool aviso;          // the user is told (not when he gave up the file chooser himself)
        const char* dice;    // part of the message
    };
    const Caso casos[] = {
        {"chooser given up", std::nullopt, true, false, ""},
        {"user answers No", Copia(), false, true, "no se han modificado"},
        {"not a database", texto, true, true, "El fichero elegido no es una base de datos de este programa.\n/"},
        {"empty file", vacia, true, true, "El fichero elegido no es una base de datos de este programa.\n(Le falta la tabla"},
        {"a backup with a damaged page", celdas, true, true, "El fichero elegido es una base de datos dañada"},
        {"a backup with an unreadable page", pagina, true, true, "El fichero elegido es una base de datos dañada"},
        {"the reference database", Lec(), true, true, "no es una base de datos de este programa.\n(Le falta la tabla"},
        {"the user database itself", Mod(), true, true, "la propia base de datos"},
        {"the user database through another spelling", Tablas() + "./QuelvaMod.mdb", true, true, "la propia base de datos"},
        {"the user database through a symbolic link", enlace, true, true, "la propia base de datos"},
        {"the user database through a hard link", duro, true, true, "la propia base de datos"},
        {"a file that is not there", bases_.Ruta("no-existe.mdb"), true, true, "No se encuentra"},
    };
    for (const Caso& c : casos) {
        usuario_.avisos.clear();
        usuario_.preguntas.clear();
        usuario_.ficheros.push_back(c.fichero);
        usuario_.respuestas.push_back(c.respuesta);
        EXPECT_FALSE(Restore()) << c.que;
        usuario_.respuestas.clear();
        EXPECT_EQ(Contenido(Mod()), actual) << c.que;
        // Only a file that may stand in for the data is offered to replace them.
        EXPECT_EQ(usuario_.preguntas.size(), c.fichero == Copia() ? 1u : 0u) << c.que;
        ASSERT_EQ(usuario_.avisos.size(), c.aviso ? 1u : 0u) << c.que;
        if (c.aviso) {
            const std::string& dicho = usuario_.avisos[0].texto;
            EXPECT_NE(dicho.find(c.dice), std::string::npos) << c.que << ": " << dicho;
            // Words for the user: the engine's statements never show.
            EXPECT_EQ(dicho.find("PRAGMA"), std::string::npos) << c.que << ": " << dicho;
            EXPECT_EQ(dicho.find("SELECT"), std::string::npos) << c.que << ": " << dicho;
        }
    }
}

// The refusal says in the user's language what the chosen file is; the engine's words may follow
// on the second line.
TEST_F(CopiaSeguridad, ARefusedFileIsToldInWordsInEachLanguage) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    const std::string texto = bases_.Ruta("texto.mdb");
    Escribir(texto, "esto no es una base de datos, ni lo parece\n");
    const std::string danada = Danada(Copia(), bases_.Ruta("danada.mdb"), 0);
    struct Caso {
        std::string fichero;
        int16_t idioma;
        const char* primera;
    };
    const Caso casos[] = {
        {texto, 0, "El fichero elegido no es una base de datos de este programa."},
        {texto, 10000, "Hautatutako fitxategia ez da programa honen datu-basea."},
        {danada, 0, "El fichero elegido es una base de datos dañada: no puede restaurarse."},
        {danada, 10000, "Hautatutako fitxategia datu-base hondatua da: ezin da leheneratu."},
    };
    for (const Caso& c : casos) {
        usuario_.avisos.clear();
        usuario_.ficheros.push_back(c.fichero);
        usuario_.respuestas.push_back(true);
        EXPECT_FALSE(Restore(c.idioma)) << c.primera;
        usuario_.respuestas.clear();
        ASSERT_EQ(usuario_.avisos.size(), 1u) << c.primera;
        const std::string& dicho = usuario_.avisos[0].texto;
        EXPECT_EQ(dicho.substr(0, dicho.find('\n')), c.primera) << dicho;
        EXPECT_NE(dicho.find(c.fichero), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("PRAGMA"), std::string::npos) << dicho;
    }
}

TEST_F(CopiaSeguridad, ARestoreThatCannotWriteLeavesTheUserDatabaseAsItWas) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    CambiarDatos();
    const std::string actual = Contenido(Mod());

    // Another copy of the program is in the middle of a save and keeps the database locked.
    Sqlite otro(Mod(), true);
    otro.Ejecutar("BEGIN IMMEDIATE; INSERT INTO T01_PRESENTADORES (T01_NOMBREP) VALUES ('OTRO')");
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_FALSE(Restore());
    otro.Ejecutar("ROLLBACK");
    EXPECT_EQ(Contenido(Mod()), actual);
    ASSERT_FALSE(usuario_.avisos.empty());
    EXPECT_TRUE(usuario_.avisos.back().error);
    EXPECT_NE(usuario_.avisos.back().texto.find("Sus datos no se han modificado"), std::string::npos);
}

// The program's own check of the chosen file runs before the user is asked: a file it refuses is
// told as no database of the program, with the program's words on the second line.
TEST_F(CopiaSeguridad, AFileTheProgramRefusesIsToldBeforeTheUserIsAsked) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    CambiarDatos();
    const std::string actual = Contenido(Mod());
    std::vector<std::string> comprobados;
    auto c = ParaRestaurar();
    c->Comprobacion([&](const std::string& fichero) -> std::optional<std::string> {
        comprobados.push_back(fichero);
        return "it lacks the column T02_DNIC";
    });
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_FALSE(c->CrearRestore());
    EXPECT_EQ(comprobados, std::vector<std::string>{Copia()});
    EXPECT_TRUE(usuario_.preguntas.empty());
    ASSERT_FALSE(usuario_.avisos.empty());
    EXPECT_TRUE(usuario_.avisos.back().error);
    EXPECT_EQ(usuario_.avisos.back().texto, "El fichero elegido no es una base de datos de este programa.\n"
                                            "(it lacks the column T02_DNIC)\n" + Copia() + "\nSus datos no se han modificado.");
    EXPECT_EQ(Contenido(Mod()), actual);
}

// The data replaced are set aside until the program has opened the restored database; when it
// cannot, they are put back, the program opens them again, and the user is told. When not even
// that can be done, the file set aside keeps them, and the user is told where it is.
TEST_F(CopiaSeguridad, ARestoredDatabaseThatDoesNotOpenGivesWayToTheDataItReplaced) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    const std::string copia = Contenido(Copia());
    CambiarDatos();
    const std::string actual = Contenido(Mod());

    // Opens: the restore stands, and nothing is left aside.
    std::vector<std::string> abiertas;
    auto c = ParaRestaurar();
    c->Apertura([&] { abiertas.push_back(Contenido(Mod())); });
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_TRUE(c->CrearRestore());
    EXPECT_EQ(abiertas, std::vector<std::string>{copia});
    EXPECT_EQ(Contenido(Mod()), copia);
    EXPECT_TRUE(Apartados().empty());

    // Does not open: the data it replaced come back.
    CambiarDatos();
    abiertas.clear();
    usuario_.avisos.clear();
    c = ParaRestaurar();
    c->Apertura([&] {
        abiertas.push_back(Contenido(Mod()));
        if (abiertas.size() == 1) throw std::runtime_error("the restored file does not open");
    });
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_FALSE(c->CrearRestore());
    EXPECT_EQ(abiertas, (std::vector<std::string>{copia, actual}));
    EXPECT_EQ(Contenido(Mod()), actual);
    EXPECT_TRUE(Apartados().empty());
    ASSERT_EQ(usuario_.avisos.size(), 1u);
    EXPECT_TRUE(usuario_.avisos[0].error);
    EXPECT_EQ(usuario_.avisos[0].texto, "No se ha podido restaurar la copia de seguridad: la copia restaurada no ha podido abrirse "
                                        "en el programa.\nSus datos no se han modificado.");

    // Nor can they be put back: another program holds the file meanwhile.
    usuario_.avisos.clear();
    std::optional<Sqlite> otro;
    c = ParaRestaurar();
    c->Apertura([&] {
        otro.emplace(Mod(), true);
        otro->Ejecutar("BEGIN IMMEDIATE");
        throw std::runtime_error("the restored file does not open");
    });
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_FALSE(c->CrearRestore());
    otro->Ejecutar("ROLLBACK");
    // Kept under a name of a file of its own, dated, which no backup or restore takes for a copy
    // left behind.
    EXPECT_TRUE(Apartados().empty());
    std::vector<std::string> conservados;
    for (const auto& e : fs::directory_iterator(Tablas()))
        if (e.path().filename().string().starts_with("QuelvaMod_") && e.path().extension() == ".mdb")
            conservados.push_back(e.path().string());
    ASSERT_EQ(conservados.size(), 1u);
    EXPECT_EQ(Contenido(conservados[0]), actual);
    ASSERT_EQ(usuario_.avisos.size(), 1u);
    EXPECT_NE(usuario_.avisos[0].texto.find("Se conservan en el fichero:\n" + conservados[0]), std::string::npos)
        << usuario_.avisos[0].texto;
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    EXPECT_TRUE(Backup());
    EXPECT_TRUE(fs::exists(conservados[0]));
}

// A name chosen for a backup or a restore that is no file it can use is told for what it is, in
// the user's language, before anything is asked or written: a folder or a named pipe is no file
// to copy to or from, a copy the user may not read is not said to be no database, nor is one that
// another program holds (to restore or to back up into), and a table a copy lacks is named as the
// data write it. The system's own words never show.
TEST_F(CopiaSeguridad, EachChosenNameThatCannotServeIsToldByItsCause) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    CambiarDatos();
    const std::string actual = Contenido(Mod());
    const std::string copia = Contenido(Copia());
    const std::string carpeta = bases_.Ruta("carpeta.mdb");
    fs::create_directory(carpeta);
    const std::string tubo = bases_.Ruta("tubo.mdb");
    ASSERT_EQ(mkfifo(tubo.c_str(), 0644), 0);
    // A backup only its owner may read, in a folder any user may go through.
    const std::string ajena = bases_.Ruta("ajena.mdb");
    fs::copy_file(Copia(), ajena);
    fs::permissions(ajena, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(bases_.Ruta(""), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string vacia = bases_.Ruta("vacia.mdb");
    Escribir(vacia, "");
    // A backup any user may read: what stops it is the other program alone.
    const std::string bloqueada = bases_.Ruta("bloqueada.mdb");
    fs::copy_file(Copia(), bloqueada);
    fs::permissions(bloqueada, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // The working database of another installation whose program is open, idle.
    const std::string deOtraCopia = bases_.Ruta("Otra/Tablas/QuelvaMod.mdb");
    fs::create_directories(fs::path(deOtraCopia).parent_path());
    fs::copy_file(bases_.Mod(), deOtraCopia);
    prueba::ProcesoMatable otraCopia([&](int avisar) {
        const auto marca = vb::MarcarEnUso(deOtraCopia);
        (void)!write(avisar, "x", 1);
        for (;;) pause();
    });
    ASSERT_TRUE(otraCopia.Listo());

    struct Caso {
        const char* que;
        bool restaurar;
        std::string fichero;
        const char* castellano;  // the lines of the message, the file's own given as %F and the
        const char* euskera;     // system's words as "(...)"
        // Run as a user without privileges; the other copy of the program runs as the same user.
        bool sinPrivilegios = true;
    };
    const Caso casos[] = {
        {"a folder to restore", true, carpeta,
         "El nombre elegido es una carpeta, no un fichero: elija el fichero de la copia de seguridad.\n%F\nSus datos no se han modificado.",
         "Hautatutako izena karpeta bat da, ez fitxategi bat: aukeratu segurtasun kopiaren fitxategia.\n%F\nZure datuak ez dira aldatu."},
        {"a named pipe to restore", true, tubo,
         "El nombre elegido es una tubería con nombre, no un fichero: elija el fichero de la copia de seguridad.\n%F\nSus datos no se han "
         "modificado.",
         "Hautatutako izena izendun hodi bat da, ez fitxategi bat: aukeratu segurtasun kopiaren fitxategia.\n%F\nZure datuak ez dira "
         "aldatu."},
        {"a backup the user may not read", true, ajena,
         "No se ha podido leer el fichero de la copia de seguridad %F: no tiene permiso para leer el fichero.\nSus datos no se han "
         "modificado.",
         "Ezin izan da %F segurtasun kopiaren fitxategia irakurri: ez duzu fitxategia irakurtzeko baimenik.\nZure datuak ez dira "
         "aldatu."},
        {"a backup another program holds", true, bloqueada,
         "No se ha podido restaurar la copia de seguridad: otra copia del programa u otro programa está usando el fichero; "
         "vuelva a intentarlo cuando termine.\nSus datos no se han modificado.",
         "Ezin izan da segurtasun kopia leheneratu: programaren beste kopia bat edo beste programa bat fitxategia erabiltzen ari "
         "da; saiatu berriro amaitzen duenean.\nZure datuak ez dira aldatu."},
        {"a file another program holds to back up into", false, bloqueada,
         "No se ha podido crear la copia de seguridad: otra copia del programa u otro programa está usando el fichero; "
         "vuelva a intentarlo cuando termine.\nLa copia anterior no ha cambiado.",
         "Ezin izan da segurtasun kopia sortu: programaren beste kopia bat edo beste programa bat fitxategia erabiltzen ari "
         "da; saiatu berriro amaitzen duenean.\nAurreko kopia ez da aldatu.",
         // A user may not write in this folder, which the backup is refused for before it looks further.
         false},
        {"the working database of another running copy to back up into", false, deOtraCopia,
         "No se ha podido crear la copia de seguridad: es una base de datos con la que trabaja una copia abierta del "
         "programa; no se ha escrito nada.\nLa copia anterior no ha cambiado.",
         "Ezin izan da segurtasun kopia sortu: programaren kopia ireki batek erabiltzen duen datu-basea da; ez da ezer "
         "idatzi.\nAurreko kopia ez da aldatu.",
         false},
        {"an empty file", true, vacia,
         "El fichero elegido no es una base de datos de este programa.\n(Le falta la tabla T00_GENERAL.)\n%F\nSus datos no se han "
         "modificado.",
         "Hautatutako fitxategia ez da programa honen datu-basea.\n(T00_GENERAL taula falta zaio.)\n%F\nZure datuak ez dira aldatu."},
        {"a folder to back up into", false, carpeta,
         "El nombre elegido es una carpeta, no un fichero: elija el fichero de la copia de seguridad.\n%F",
         "Hautatutako izena karpeta bat da, ez fitxategi bat: aukeratu segurtasun kopiaren fitxategia.\n%F"},
        {"a named pipe to back up into", false, tubo,
         "El nombre elegido es una tubería con nombre, no un fichero: elija el fichero de la copia de seguridad.\n%F",
         "Hautatutako izena izendun hodi bat da, ez fitxategi bat: aukeratu segurtasun kopiaren fitxategia.\n%F"},
    };
    for (const Caso& c : casos) {
        for (int16_t idioma : {int16_t{0}, int16_t{10000}}) {
            SCOPED_TRACE(std::string(c.que) + (idioma ? " (eu)" : " (es)"));
            usuario_.avisos.clear();
            usuario_.preguntas.clear();
            usuario_.ficheros.push_back(c.fichero);
            usuario_.respuestas.push_back(true);
            const std::string elegido = fs::is_regular_file(c.fichero) ? Contenido(c.fichero) : std::string();
            std::optional<Sqlite> otro;
            if (c.fichero == bloqueada) {
                otro.emplace(bloqueada, true);
                otro->Ejecutar("BEGIN EXCLUSIVE");
            }
            {
                // Root reads any file: the component runs as a user who may not.
                std::optional<prueba::SinPrivilegios> usuario;
                if (c.sinPrivilegios) usuario.emplace();
                EXPECT_FALSE(c.restaurar ? Restore(idioma) : Backup(idioma));
            }
            if (otro) otro->Ejecutar("ROLLBACK");
            if (fs::is_regular_file(c.fichero)) {
                EXPECT_EQ(Contenido(c.fichero), elegido);
            }
            usuario_.ficheros.clear();
            usuario_.respuestas.clear();
            EXPECT_TRUE(usuario_.preguntas.empty());
            ASSERT_EQ(usuario_.avisos.size(), 1u);
            EXPECT_TRUE(usuario_.avisos[0].error);
            std::string dicho = usuario_.avisos[0].texto;
            // The system's words, whatever they are, on their own line.
            const size_t abre = dicho.find("\n(");
            if (abre != std::string::npos && std::string(idioma ? c.euskera : c.castellano).find("(...)") != std::string::npos)
                dicho.replace(abre + 2, dicho.find(")\n", abre) - abre - 2, "...");
            std::string esperado = idioma ? c.euskera : c.castellano;
            if (const size_t f = esperado.find("%F"); f != std::string::npos) esperado.replace(f, 2, c.fichero);
            EXPECT_EQ(dicho, esperado);
            EXPECT_EQ(Contenido(Mod()), actual);
            EXPECT_EQ(Contenido(Copia()), copia);
        }
    }
}

// What a backup or a restore run in a process of its own, whose files may grow only a little (as
// on a disk with that little room left), tells the user last.
std::string EnDiscoLleno(const std::function<void()>& operacion, const EntornoGuion& usuario, uintmax_t sitio) {
    return prueba::ConDiscoLleno(sitio, [&] {
        operacion();
        return usuario.avisos.empty() ? std::string() : usuario.avisos.back().texto;
    });
}

// A backup or a restore that fails on the way says why in the user's words on its first line, and
// that nothing changed on the second; the engine's words are for the log only. A file another
// program is writing (its journal beside it) is refused before the user is asked.
TEST_F(CopiaSeguridad, AFailedBackupOrRestoreSaysWhyInWordsFirst) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    CambiarDatos();
    const std::string actual = Contenido(Mod());
    // Room for less than one copy of the data beside them.
    const uintmax_t sitio = fs::file_size(Mod()) / 2;
    struct Caso {
        const char* que;
        int16_t idioma;
        std::function<std::string()> hacer;  // what the user is told last
        const char* primera;
        const char* ultima;
    };
    const Caso casos[] = {
        {"a restore while another copy of the program saves", 0,
         [&] {
             Sqlite otro(Mod(), true);
             otro.Ejecutar("BEGIN IMMEDIATE; INSERT INTO T01_PRESENTADORES (T01_NOMBREP) VALUES ('OTRO')");
             usuario_.ficheros.push_back(Copia());
             usuario_.respuestas.push_back(true);
             Restore(0);
             otro.Ejecutar("ROLLBACK");
             return usuario_.avisos.back().texto;
         },
         "No se ha podido restaurar la copia de seguridad: otra copia del programa u otro programa está usando el fichero; "
         "vuelva a intentarlo cuando termine.",
         "Sus datos no se han modificado."},
        {"a restore onto a full disk", 10000,
         [&] {
             usuario_.ficheros.push_back(Copia());
             usuario_.respuestas.push_back(true);
             return EnDiscoLleno([&] { Restore(10000); }, usuario_, sitio);
         },
         "Ezin izan da segurtasun kopia leheneratu: fitxategiak sistemak uzten duen gehieneko tamaina hartu du.",
         "Zure datuak ez dira aldatu."},
        {"a backup onto a full disk", 0,
         [&] {
             usuario_.ficheros.push_back(Copia());
             usuario_.respuestas.push_back(true);
             return EnDiscoLleno([&] { Backup(0); }, usuario_, sitio);
         },
         "No se ha podido crear la copia de seguridad: el fichero ha llegado al tamaño máximo que el sistema permite.",
         "La copia anterior no ha cambiado."},
        {"a backup onto a full disk, in Basque", 10000,
         [&] {
             usuario_.ficheros.push_back(Copia());
             usuario_.respuestas.push_back(true);
             return EnDiscoLleno([&] { Backup(10000); }, usuario_, sitio);
         },
         "Ezin izan da segurtasun kopia sortu: fitxategiak sistemak uzten duen gehieneko tamaina hartu du.", "Aurreko kopia ez da aldatu."},
        {"a backup onto a file another program is writing", 0,
         [&] {
             Sqlite otro(Copia(), true);
             otro.Ejecutar("BEGIN IMMEDIATE; INSERT INTO T01_PRESENTADORES (T01_NOMBREP) VALUES ('OTRO')");
             usuario_.ficheros.push_back(Copia());
             usuario_.respuestas.push_back(true);
             usuario_.preguntas.clear();
             Backup(0);
             EXPECT_TRUE(usuario_.preguntas.empty());
             otro.Ejecutar("ROLLBACK");
             return usuario_.avisos.back().texto;
         },
         "No se ha podido crear la copia de seguridad: otra copia del programa u otro programa está usando el fichero; vuelva a "
         "intentarlo cuando termine.",
         "La copia anterior no ha cambiado."},
    };
    const std::string copia = Contenido(Copia());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        usuario_.avisos.clear();
        const std::string dicho = c.hacer();
        usuario_.ficheros.clear();
        usuario_.respuestas.clear();
        std::vector<std::string> lineas;
        for (size_t desde = 0; desde <= dicho.size();) {
            const size_t fin = std::min(dicho.find('\n', desde), dicho.size());
            lineas.push_back(dicho.substr(desde, fin - desde));
            desde = fin + 1;
        }
        ASSERT_EQ(lineas.size(), 2u) << dicho;
        EXPECT_EQ(lineas[0], c.primera);
        EXPECT_EQ(lineas[1], c.ultima);
        EXPECT_EQ(Contenido(Mod()), actual);
        EXPECT_EQ(Contenido(Copia()), copia);
    }
}

// The hidden files of copies in a folder, beside `fichero`: the ones a backup or a restore writes
// before it puts them in place or removes them.
std::vector<std::string> Ocultos(const std::string& fichero) {
    std::vector<std::string> r;
    const fs::path p(fichero);
    for (const auto& e : fs::directory_iterator(p.parent_path()))
        if (e.path().filename().string().starts_with("." + p.filename().string() + ".")) r.push_back(e.path().string());
    std::sort(r.begin(), r.end());
    return r;
}

// A restore killed while the program opens the restored data, and a backup killed while it copies,
// leave hidden copies of the user's data; the next backup or restore removes them, but not the one
// that a running copy of the program is still working on, which it leaves until that copy is done.
TEST_F(CopiaSeguridad, CopiesLeftByKilledBackupsAndRestoresGoWithTheNextOneButNotThoseInUse) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup());
    auto restauraYEspera = [this](int avisar) {
        auto c = ParaRestaurar();
        c->Apertura([avisar] {
            (void)!write(avisar, "x", 1);
            pause();
        });
        usuario_.ficheros.push_back(Copia());
        usuario_.respuestas.push_back(true);
        c->CrearRestore();
    };
    {
        prueba::ProcesoMatable restauracion(restauraYEspera);
        ASSERT_TRUE(restauracion.Listo());
        restauracion.Matar();
    }
    ASSERT_EQ(Ocultos(Mod()).size(), 1u) << "the data set aside by the killed restore";
    {
        // Another program holds the data while the backup copies them: the backup waits, its copy begun.
        Sqlite otro(Mod(), true);
        otro.Ejecutar("BEGIN EXCLUSIVE");
        prueba::ProcesoMatable copia([this](int avisar) {
            (void)!write(avisar, "x", 1);
            usuario_.ficheros.push_back(Copia());
            usuario_.respuestas.push_back(true);
            Backup();
        });
        ASSERT_TRUE(copia.Listo());
        for (int i = 0; i < 200 && Ocultos(Copia()).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        copia.Matar();
        otro.Ejecutar("ROLLBACK");
    }
    ASSERT_EQ(Ocultos(Copia()).size(), 1u) << "the copy begun by the killed backup";

    const std::vector<std::string> restos = Ocultos(Mod());

    // Another copy of the program restores: it removes what the killed ones left, and is still
    // opening its data, set aside, when a backup is made here.
    prueba::ProcesoMatable viva(restauraYEspera);
    ASSERT_TRUE(viva.Listo());
    EXPECT_EQ(Ocultos(Copia()), std::vector<std::string>());
    const std::vector<std::string> enUso = Ocultos(Mod());
    ASSERT_EQ(enUso.size(), 1u);
    EXPECT_NE(enUso, restos);
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    ASSERT_TRUE(Backup());
    EXPECT_EQ(Ocultos(Mod()), enUso) << "the copy in use stays";

    viva.Matar();
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(true);
    Restore();
    EXPECT_EQ(Ocultos(Mod()), std::vector<std::string>());
    EXPECT_EQ(Ocultos(Copia()), std::vector<std::string>());
}

TEST_F(CopiaSeguridad, TheComponentSpeaksTheCallersLanguage) {
    usuario_.ficheros.push_back(Copia());
    ASSERT_TRUE(Backup(10000));
    EXPECT_EQ(usuario_.avisos.back().titulo, "Segurtasun kopia sortu");
    EXPECT_NE(usuario_.avisos.back().texto.find("QuelvaMod datuen segurtasun kopia"), std::string::npos);
    usuario_.ficheros.push_back(Copia());
    usuario_.respuestas.push_back(false);
    EXPECT_FALSE(Restore(10000));
    EXPECT_EQ(usuario_.avisos.back().titulo, "Segurtasun kopia leheneratu");
    EXPECT_NE(usuario_.avisos.back().texto.find("Zure datuak ez dira aldatu"), std::string::npos);
}

TEST(CopiaSeguridadSinEntorno, AComponentWithNowhereToAskRaisesInsteadOfCopying) {
    SvrOrbeLib::RegistrarClases();
    auto c = com::CreateObject<SvrOrbeLib::_cSaveAsRestore>("svrorbelib.csaveasrestore");
    try {
        c->CrearRestore();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

TEST(LeerFiltro, PairsOfDescriptionAndPatterns) {
    struct Caso {
        const char* filtro;
        std::vector<SvrOrbeLib::FiltroFicheros> esperado;
    };
    const Caso casos[] = {
        {"archivos mdb (*.mdb;*.mdb)|*.mdb;mdb", {{"archivos mdb", {"*.mdb"}}}},
        {"Bases|*.mdb;*.db|Todos (*.*)|*.*", {{"Bases", {"*.mdb", "*.db"}}, {"Todos", {"*.*"}}}},
        {"", {}},
        {"sin patrones|mdb", {}},
        {"a medias|", {}},
    };
    for (const Caso& c : casos) {
        const auto r = SvrOrbeLib::LeerFiltro(c.filtro);
        ASSERT_EQ(r.size(), c.esperado.size()) << c.filtro;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].descripcion, c.esperado[i].descripcion) << c.filtro;
            EXPECT_EQ(r[i].patrones, c.esperado[i].patrones) << c.filtro;
        }
    }
}

}  // namespace
