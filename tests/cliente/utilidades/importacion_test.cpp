// The taxpayer import as it reads a file: what it stores, what it counts, what it asks and what it
// writes to the error file, byte by byte in both languages; a round trip through the export; and
// a large file of damaged lines.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>

#include <map>
#include <random>

#include "Clases.h"
#include "Intercambio.h"
#include "Registros.h"
#include "General/Ansi.h"
#include "General/MotivoFallo.h"
#include "Utilidades/Exportacion.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/Intercambio.h"
#include "Utilidades/ModeloExportar.h"
#include "Utilidades/cExportar.h"
#include "_cContribSvr.h"
#include "cliente/ventanas/Programa.h"
#include "com/Objeto.h"
#include "comun/Capturas.h"
#include "comun/CarpetaConstruccion.h"
#include "comun/Casos.h"
#include "comun/Memoria.h"
#include "comun/Procesos.h"
#include "comun/SinPrivilegios.h"

namespace {

using prueba::Contribuyente;

using prueba::Nif;

QByteArray LineaDe(const RegistroContribuyente& r) { return std::get<QByteArray>(intercambio::Linea(r)); }

RegistroContribuyente Con(const char* dni, int32_t numsp = 0, int32_t numtr = 0) {
    RegistroContribuyente r = Contribuyente();
    r.DNI = QString::fromLatin1(dni);
    r.NUMSP = numsp;
    r.NUMTR = numtr;
    r.Ajustar();
    return r;
}

// A line with the characters from position `desde` (from 1) replaced.
QByteArray Cambiar(QByteArray linea, int desde, const QByteArray& por) {
    linea.replace(desde - 1, por.size(), por);
    return linea;
}

// The error file's closing block: the fields of the format with their widths.
const char* const kFormato =
    "\r\nFORMATO: \r\n         TIPODNI(1)\r\n         DNI(9)\r\n         NOMBRE(40)\r\n         SIGLAS(2)\r\n"
    "         DOMICILIO(20)\r\n         NUMERO(5)\r\n         LETRA(2)\r\n         ESCALERA(2)\r\n         PISO(2)\r\n"
    "         MANO(3)\r\n         TIPODOMICILIO(1)\r\n         PAIS(20)\r\n         CODIGO PROVINCIA(2)\r\n"
    "         NOMBRE PROVINCIA(20)\r\n         CODIGO POSTAL(5)\r\n         CODIGO MUNICIPIO(3)\r\n"
    "         NOMBRE MUNICIOPIO(25)\r\n         NUMERO SUJETO PASIVO(7)\r\n         NUMERO TRANSMITENTE(7)\r\n";

class Importacion : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        ruta_ = QString::fromStdString(bases_.Ruta("Contri.txt"));
    }
    void Escribir(const QByteArray& contenido) const {
        QFile f(ruta_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QByteArray Errores() const {
        QFile f(FicheroErrores(ruta_));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    ResultadoImportacion Importar(bool automatico = true) {
        mensajes_.Olvidar();
        return ImportarContribuyentes(ruta_, automatico);
    }
    // The stored taxpayers, by identity number: every column but the key.
    std::vector<Sqlite::Fila> Guardados() {
        return Mod().Filas("SELECT T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, "
                           "T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, "
                           "T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR FROM T02_CONTRIBUYENTES ORDER BY "
                           "T02_DNIC, T02_CSCO");
    }
    static std::vector<int32_t> Cuentas(const ResultadoImportacion& r) {
        return {r.Total, r.Importados, r.Incorrectos, r.Sustituidos, r.Ignorados};
    }

    QString ruta_;
};

// A field goes from the file's bytes to the server's UTF-8 without a text of its own in between:
// every byte, alone and among others, ends as the decoded text would.
TEST(Windows1252, BytesInUtf8AsTheirDecodedText) {
    std::vector<QByteArray> casos;
    for (int b = 0; b < 256; ++b) casos.push_back(QByteArray(1, static_cast<char>(b)));
    casos.push_back(QByteArray());
    casos.push_back("GARCIA PEREZ, ANE");
    casos.push_back("MU\xD1OZ");
    casos.push_back("\x80 \x81\x9F\xFF");
    casos.push_back(QByteArray("A\0B\xE7", 4));
    std::string salida = "what a field before left in the buffer, longer than any case";
    for (const QByteArray& c : casos) {
        SCOPED_TRACE(c.toHex().toStdString());
        Windows1252AUtf8(c, salida);
        EXPECT_EQ(salida, DesdeWindows1252(c).toUtf8().toStdString());
    }
}

// Line 1 too short, line 2 failing three checks, line 3 stored.
TEST_F(Importacion, TheErrorFileInBothLanguages) {
    const QByteArray valida = LineaDe(Contribuyente());
    QByteArray tres = Cambiar(Cambiar(valida, 1, "X"), 73, "00A12");
    tres = Cambiar(tres, 11, QByteArray(40, ' '));
    Escribir(valida.left(175) + "\r\n" + tres + valida);
    struct Caso {
        const char* idioma;
        const char* lineas;
        const char* resumen;
    };
    const Caso casos[] = {
        {"C",
         "Linea 1: No se han importado todos los datos\r\n"
         "Linea 2 - DNI-CIF: 12345678Z: El Tipo DNI no tiene un valor v\xE1lido: 'O' \xF3 'N'\r\n"
         "Linea 2 - DNI-CIF: 12345678Z: El n\xFAmero de portal debe ser un n\xFAmero\r\n"
         "Linea 2 - DNI-CIF: 12345678Z: El Nombre debe tener alg\xFAn valor\r\n",
         "Hay 2 contribuyentes erroneos"},
        {"E",
         "1. lerroa: ez dira inportatu datu guztiak\r\n"
         "2. lerroa - NA-IFK: 12345678Z: NA motak ez du balio baliagarririk: 'O' edo 'N'\r\n"
         "2. lerroa - NA-IFK: 12345678Z: Zenbaki bat izan behar du atari zenbakiak\r\n"
         "2. lerroa - NA-IFK: 12345678Z: Izena eremuan balioren bat jarri behar da\r\n",
         "2 zergadun okerrak dira"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        const ResultadoImportacion r = Importar();
        EXPECT_TRUE(r.hecho);
        EXPECT_EQ(Cuentas(r), (std::vector<int32_t>{3, 1, 2, 0, 0}));
        EXPECT_EQ(Errores(), QByteArray(c.lineas) + kFormato);
        MensajeResumen(r);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, QString::fromUtf8(c.resumen));
        EXPECT_EQ(mensajes_.Mostrados()[0].titulo, Texto(236));
        EXPECT_EQ(mensajes_.Mostrados()[0].icono(), ui::mb::Information);
    }
}

// Every code of the data server's import check has its own message in each language; a code
// outside them leaves the line ending in ": ".
TEST_F(Importacion, EveryCodeOfTheCheckHasItsLineInBothLanguages) {
    struct Caso {
        int codigo;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {1, "El campo DNI-CIF es erróneo o carece de dígito de control.", "NA-IFK eremua okerra da edo ez du kontrol digiturik"},
        {2, "El DNI-CIF es obligatorio", "NA-IFK derrigorrezkoa da"},
        {3, "El Nombre debe tener algún valor", "Izena eremuan balioren bat jarri behar da"},
        {4, "El Domicilio debe tener algún valor", "Helbidea eremuan balioren bat jarri behar da"},
        {5, "El Pais debe tener algún valor", "Herria eremuan balioren bat jarri behar da"},
        {6, "El Código de Provincia y el Código Postal no coinciden", "Probintzia kodea eta Posta kodea ez datoz bat"},
        {7, "El Código Postal debe ser un número de 5 cifras", "Posta kodearen zenbakia bost zifrako da"},
        {8, "Los tres últimos dígitos del Código Postal deben ser distintos de cero",
         "Posta kodearen azken hiru digituak zeroz bestekoak izango dira"},
        {9, "El Código Postal debe ser distinto de cero", "Posta kodea zeroz bestekoa izango da"},
        {10, "La Provincia debe tener algún valor", "Probintzia eremuan balioren bat jarri behar da"},
        {11, "El Municipio debe tener algún valor", "Udalerria eremuan balioren bat jarri behar da"},
        {12, "El Código de Provincia debe tener algún valor", "Probintzia kodeari buruzko eremuan balioren bat jarri behar da"},
        {13, "El Código de Municipio debe tener algún valor", "Udalerri kodeari buruzko eremuan balioren bat jarri behar da"},
        {14, "El número de portal debe ser un número", "Zenbaki bat izan behar du atari zenbakiak"},
        {15, "El Código de Provincia debe ser un número", "Probintzia kodeak zenbakia izan behar du"},
        {16, "El Código Postal debe ser un número", "Posta kodeak zenbakia izan behar du"},
        {17, "El Código de Municipio debe ser un número", "Udalerri kodeak zenbakia izan behar du"},
        {18, "El contador de Sujetos Pasivos debe ser un número", "Subjektu pasiboen kontagailuak zenbakia izan behar du"},
        {19, "El contador de Transmitentes debe ser un número", "Eskualdatzaileen kontagailuak zenbakia izan behar du"},
        {20, "El Tipo DNI no tiene un valor válido: 'O' ó 'N'", "NA motak ez du balio baliagarririk: 'O' edo 'N'"},
        {21, "El Tipo de Domicilio no tiene un valor válido: 'N' ó 'E'", "Helbide motak ez du balio baliagarririk: 'N' edo 'E'"},
        {22, "Al ser domicilio Nacional, no se admite el País", "Helbide nazionala denez, herria ez da onargarria"},
        {23, "Al ser domicilio Nacional, no se admite el Nombre de Provincia",
         "Helbide nazionala denez, probintzia izena ez da onargarria"},
        {24, "Al no ser la provincia Arvenza, el Código de Municipio debe ser 000",
         "Probintzia Arvenza ez denez, udalerri kodeak 000 izan behar du"},
        {25, "Al ser domicilio Extranjero, el Código de Provincia debe ser 00",
         "Atzerriko helbidea denez, probintzia kodeak 00 izan behar du"},
        {26, "Al ser domicilio Extranjero, el Código de Municipio debe ser 000",
         "Atzerriko helbidea denez, udalerri kodeak 000 izan behar du"},
        {27, "La Sigla del Domicilio no es una de las admisibles", "Helbidearen sigla ez da onargarria"},
        {28, "El Código de Provincia no es uno de los admisibles", "Probintzia kodea ez da onargarria"},
        {29, "El Código de Municipio no es uno de los admisibles", "Udalerri kodea ez da onargarria"},
        {0, "", ""},
        {30, "", ""},
    };
    const QString dni = QStringLiteral("1234X    ");
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        const bool castellano = *idioma == 'C';
        const QString cabecera = castellano ? QStringLiteral("Linea 12 - DNI-CIF: 1234X    : ")
                                            : QStringLiteral("12. lerroa - NA-IFK: 1234X    : ");
        for (const Caso& c : casos) {
            EXPECT_EQ(LineaFallo(12, dni, c.codigo), cabecera + QString::fromUtf8(castellano ? c.castellano : c.euskera))
                << "code " << c.codigo << " in " << idioma;
        }
    }
}

TEST_F(Importacion, CountsAndSummaryOfEachKindOfRun) {
    const QByteArray buena = LineaDe(Con("12345678Z"));
    const QByteArray mala = Cambiar(LineaDe(Con("87654321X")), 51, "ZZ");
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        std::vector<int> respuestas;  // to the replace question
        std::vector<int32_t> cuentas;   // total, imported, incorrect, replaced, ignored
        int resumen;                    // string id of the summary, 0 none, -1 the fixed texts
        const char* fijo;
    };
    const Caso casos[] = {
        {"an empty file", "", {}, {0, 0, 0, 0, 0}, 0, ""},
        {"every line wrong", mala + mala, {}, {2, 0, 2, 0, 0}, 255, ""},
        {"one wrong among stored ones", buena + mala + LineaDe(Con("11111111H")), {}, {3, 2, 1, 0, 0}, -1,
         "Hay 1 contribuyente erroneo"},
        {"all stored", buena, {}, {1, 1, 0, 0, 0}, 259, ""},
        // The same identity number twice: the second line finds the first one's taxpayer.
        {"asked, and replaced", buena + buena, {ui::mb::Yes}, {2, 2, 0, 1, 0}, 259, ""},
        {"asked, and left", buena + buena, {ui::mb::No}, {2, 1, 0, 0, 1}, 259, ""},
        {"asked twice, left twice", buena + Cambiar(buena, 51, "ZZ") + buena, {ui::mb::No, ui::mb::No}, {3, 1, 0, 0, 2}, 259,
         ""},
        {"a short line of a stored taxpayer, left", buena + buena.left(100), {ui::mb::No}, {2, 1, 0, 0, 1}, 259, ""},
        {"a short line of a stored taxpayer, asked Yes", buena + buena.left(100), {ui::mb::Yes}, {2, 1, 1, 0, 0}, -1,
         "Hay 1 contribuyente erroneo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        Escribir(c.contenido);
        mensajes_.Olvidar();
        for (int respuesta : c.respuestas) mensajes_.Responder(respuesta);
        const ResultadoImportacion r = ImportarContribuyentes(ruta_, false);
        EXPECT_EQ(Cuentas(r), c.cuentas);
        EXPECT_EQ(mensajes_.Mostrados().size(), c.respuestas.size());
        for (const ui::Mensaje& m : mensajes_.Mostrados()) {
            EXPECT_EQ(m.texto, QStringLiteral("El contribuyente con dni-cif 12345678Z ya existe \r") + Texto(252));
            EXPECT_EQ(m.estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2);
            EXPECT_EQ(m.titulo, Texto(236));
        }
        mensajes_.Olvidar();
        MensajeResumen(r);
        if (c.resumen == 0) {
            EXPECT_TRUE(mensajes_.Mostrados().empty());
        } else {
            ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
            EXPECT_EQ(mensajes_.Mostrados()[0].texto, c.resumen > 0 ? Texto(c.resumen) : QString::fromUtf8(c.fijo));
            EXPECT_EQ(mensajes_.Mostrados()[0].titulo, c.resumen == 259 ? QStringLiteral("Quelvaro") : Texto(236));
        }
        EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), c.cuentas[1] - c.cuentas[3]);
        if (c.cuentas[2] == 0) {
            EXPECT_EQ(Errores(), QByteArray()) << "the error file exists, empty";
        }
    }
}

// The declaration counters are the register's own count of a taxpayer's parties: a replaced
// taxpayer keeps the ones stored for him, replaced at once or after the question, and a new one
// starts at 0, whatever the line holds. An identity number shorter than nine characters finds its
// taxpayer.
TEST_F(Importacion, TheCountersOfAReplacedTaxpayerStayAsStoredAndANewOneStartsAt0) {
    RegistroContribuyente corto = Con("P77", 4, 5);
    corto.TIPODNI = QStringLiteral("N");
    corto.Ajustar();
    Escribir(LineaDe(corto) + LineaDe(Con("12345678Z", 8, 9)));
    EXPECT_EQ(Cuentas(Importar()), (std::vector<int32_t>{2, 2, 0, 0, 0}));
    EXPECT_EQ(Mod().Filas("SELECT T02_DNIC, T02_NUMSP, T02_NUMTR FROM T02_CONTRIBUYENTES ORDER BY T02_DNIC"),
              (std::vector<Sqlite::Fila>{{"12345678Z", "0.0", "0.0"}, {"P77", "0.0", "0.0"}}));
    struct Caso {
        const char* nombre;
        bool automatico;
        std::vector<int> respuestas;
    };
    const Caso casos[] = {{"at once", true, {}}, {"after the question", false, {ui::mb::Yes, ui::mb::Yes}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Party to 31 declarations as subject liable and to 2 as transferor; the other one to none.
        Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = 31, T02_NUMTR = 2 WHERE T02_DNIC = '12345678Z'");
        Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = 0, T02_NUMTR = 0 WHERE T02_DNIC = 'P77'");
        mensajes_.Olvidar();
        for (int respuesta : c.respuestas) mensajes_.Responder(respuesta);
        EXPECT_EQ(Cuentas(ImportarContribuyentes(ruta_, c.automatico)), (std::vector<int32_t>{2, 2, 0, 2, 0}));
        EXPECT_EQ(Mod().Filas("SELECT T02_DNIC, T02_NUMSP, T02_NUMTR FROM T02_CONTRIBUYENTES ORDER BY T02_DNIC"),
                  (std::vector<Sqlite::Fila>{{"12345678Z", "31.0", "2.0"}, {"P77", "0.0", "0.0"}}));
    }
}

// The server refuses a save the look-up did not foresee: a new line, because a stored row without
// a key holds the identity number; a replacement, because the stored taxpayer's key (negative, as a
// damaged register may hold) is none a save can write under. The line is counted as incorrect, not
// as imported nor as replaced, whether it is replaced at once or after the question, and the error
// file says why.
TEST_F(Importacion, ARefusedSaveIsAnIncorrectLine) {
    struct Caso {
        const char* nombre;
        int32_t clave;  // of the stored row that holds the line's identity number
        bool automatico;
        const char* motivo;
    };
    const Caso casos[] = {
        {"a new line", 0, true, "Ya existe un contribuyente con ese DNI-CIF"},
        {"a replacement at once", -1, true, "El contribuyente no se ha podido guardar"},
        {"a replacement after the question", -1, false, "El contribuyente no se ha podido guardar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        Mod().Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC) VALUES (" + std::to_string(c.clave) +
                       ", 'O', '12345678Z')");
        Escribir(LineaDe(Con("12345678Z")));
        mensajes_.Olvidar();
        if (!c.automatico) mensajes_.Responder(ui::mb::Yes);
        const ResultadoImportacion r = ImportarContribuyentes(ruta_, c.automatico);
        EXPECT_EQ(Cuentas(r), (std::vector<int32_t>{1, 0, 1, 0, 0}));
        EXPECT_TRUE(Errores().startsWith(QByteArray("Linea 1 - DNI-CIF: 12345678Z: ") + c.motivo + "\r\n\r\nFORMATO: "))
            << Errores().toStdString();
        EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), 1);
    }
}

// The check of a line reads the reference database named at that moment, also when another one
// was named for the lines of an earlier run: here a copy that lacks the street type "CL".
TEST_F(Importacion, TheCheckReadsTheReferenceDatabaseOfTheMoment) {
    BasesPrueba otras;
    Sqlite(otras.Lec(), true).Ejecutar("DELETE FROM T09_SIGLASVIA WHERE T09_CODIGO = 'CL'");
    Escribir(LineaDe(Con("12345678Z")));
    const QString propia = QString::fromStdString(bases_.Lec()), sinCalle = QString::fromStdString(otras.Lec());
    struct Caso {
        QString referencia;
        std::vector<int32_t> cuentas;
    };
    const Caso casos[] = {
        {propia, {1, 1, 0, 0, 0}},
        {sinCalle, {1, 0, 1, 0, 0}},
        {propia, {1, 1, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia.toStdString());
        Valores().RutaBDLec = c.referencia;
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        EXPECT_EQ(Cuentas(Importar()), c.cuentas);
    }
    Valores().RutaBDLec = propia;
}

TEST_F(Importacion, AFileThatCannotBeReadStopsBeforeTheFirstLine) {
    struct Caso {
        const char* nombre;
        QString ruta;
        int mensaje;
        bool errores;  // an error file is there afterwards
    };
    Escribir(LineaDe(Contribuyente()));
    QFile::copy(ruta_, FicheroErrores(ruta_));
    const Caso casos[] = {
        {"a file that does not exist", QString::fromStdString(bases_.Ruta("no/Contri.txt")), 260, false},
        {"the error file itself", FicheroErrores(ruta_), 370, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes_.Olvidar();
        const ResultadoImportacion r = ImportarContribuyentes(c.ruta, true);
        EXPECT_FALSE(r.hecho);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, Texto(c.mensaje));
        EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::OKOnly);
        EXPECT_EQ(mensajes_.Mostrados()[0].titulo, QStringLiteral("Quelvaro"));
        EXPECT_EQ(QFile::exists(FicheroErrores(c.ruta)), c.errores);
        EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), 0);
    }
}

// Whatever is chosen in place of a file that can be read is told as what it is, in the user's
// language and in his words only: a folder, a named pipe (which is never waited on), a file the
// user may not read. Nothing is read or written.
TEST_F(Importacion, AFolderAPipeOrAFileThatMayNotBeReadIsToldAsWhatItIs) {
    const QString carpeta = QString::fromStdString(bases_.Ruta("entrada"));
    ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/Contri.txt")));
    const QString tubo = carpeta + QStringLiteral("/tubo.txt");
    ASSERT_EQ(mkfifo(tubo.toLocal8Bit().constData(), 0666), 0);
    const QString prohibido = carpeta + QStringLiteral("/prohibido.txt");
    {
        QFile f(prohibido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LineaDe(Contribuyente()));
    }
    ASSERT_TRUE(QFile::setPermissions(prohibido, QFileDevice::WriteOwner));
    // Any user gets to the files, as to a user's own folders.
    const auto paso = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(bases_.Carpeta()), paso));
    ASSERT_TRUE(QFile::setPermissions(carpeta, paso));
    struct Caso {
        QString ruta;
        const char* castellano;
        const char* euskera;
        bool conSistema;  // the system's words follow on a second line
    };
    const Caso casos[] = {
        {carpeta + QStringLiteral("/Contri.txt"), "El nombre elegido es una carpeta, no un fichero: elija el fichero que desea importar",
         "Hautatutako izena karpeta bat da, ez fitxategi bat: aukeratu inportatu nahi duzun fitxategia", false},
        {tubo, "El nombre elegido es una tubería con nombre, no un fichero: elija el fichero que desea importar",
         "Hautatutako izena izendun hodi bat da, ez fitxategi bat: aukeratu inportatu nahi duzun fitxategia", false},
        // %1 is the file's path.
        {prohibido, "No se ha podido leer el fichero %1: no tiene permiso para leer el fichero.",
         "Ezin izan da %1 fitxategia irakurri: ez duzu fitxategia irakurtzeko baimenik.", false},
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.ruta.toStdString() + " " + idioma);
            mensajes_.Olvidar();
            ResultadoImportacion r;
            {
                // Root reads any file: the import runs as a user who may not.
                prueba::SinPrivilegios usuario;
                r = ImportarContribuyentes(c.ruta, true);
            }
            EXPECT_FALSE(r.hecho);
            ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
            const QStringList lineas = mensajes_.Mostrados()[0].texto.split(QLatin1Char('\n'));
            EXPECT_EQ(lineas[0], QString::fromUtf8(*idioma == 'C' ? c.castellano : c.euskera)
                                     .replace(QStringLiteral("%1"), QDir::toNativeSeparators(c.ruta)));
            EXPECT_EQ(lineas.size(), c.conSistema ? 2 : 1) << mensajes_.Mostrados()[0].texto.toStdString();
            EXPECT_EQ(mensajes_.Mostrados()[0].titulo, QStringLiteral("Quelvaro"));
            EXPECT_FALSE(QFile::exists(FicheroErrores(c.ruta)));
            EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), 0);
        }
    }
}

// The error file cannot be made beside a file the user may read but whose folder he may not write:
// that is said in his words alone, the system's own, in its language, left out. Nothing is stored.
TEST_F(Importacion, AnErrorFileThatMayNotBeWrittenIsToldInTheUsersWords) {
    const QString carpeta = QString::fromStdString(bases_.Ruta("soloLectura"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString ruta = carpeta + QStringLiteral("/Contri.txt");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LineaDe(Contribuyente()));
    }
    const auto lectura = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(ruta, lectura));
    const auto paso = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(bases_.Carpeta()), paso));
    ASSERT_TRUE(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                   QFileDevice::ExeOther));
    const struct {
        const char* idioma;
        QString texto;
    } casos[] = {
        {"C", QStringLiteral("No se ha podido crear el fichero de errores %1: no tiene permiso para escribir en el fichero o en su carpeta.")},
        {"E", QStringLiteral("Ezin izan da %1 akatsen fitxategia sortu: ez duzu fitxategian edo haren karpetan idazteko baimenik.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        mensajes_.Olvidar();
        ResultadoImportacion r;
        {
            prueba::SinPrivilegios usuario;
            r = ImportarContribuyentes(ruta, true);
        }
        EXPECT_FALSE(r.hecho);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, c.texto.arg(QDir::toNativeSeparators(FicheroErrores(ruta))));
        EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), 0);
    }
    QFile::setPermissions(carpeta, paso);
}

// Lines end in CR LF, CR or LF, mixed in one file; a last line without an end is a line too, and
// so is an empty one.
TEST_F(Importacion, EveryKindOfLineEnd) {
    const QByteArray a = LineaDe(Con("12345678Z")).chopped(2), b = LineaDe(Con("87654321X")).chopped(2),
                     c = LineaDe(Con("11111111H")).chopped(2);
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        std::vector<int32_t> cuentas;  // total, imported, incorrect, replaced, ignored
    };
    const Caso casos[] = {
        {"CR LF", a + "\r\n" + b + "\r\n", {2, 2, 0, 0, 0}},
        {"LF", a + "\n" + b + "\n" + c + "\n", {3, 3, 0, 0, 0}},
        {"CR", a + "\r" + b + "\r" + c + "\r", {3, 3, 0, 0, 0}},
        {"mixed, the last without an end", a + "\n" + b + "\r\n" + c, {3, 3, 0, 0, 0}},
        {"CR after LF-only lines", a + "\n" + b + "\n" + c + "\r", {3, 3, 0, 0, 0}},
        {"LF CR: an empty line between", a + "\n\r" + b, {3, 2, 1, 0, 0}},
        {"empty lines first", "\r\n\n" + a, {3, 1, 2, 0, 0}},
        {"a lone end", "\r", {1, 0, 1, 0, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        Escribir(caso.contenido);
        EXPECT_EQ(Cuentas(Importar()), caso.cuentas);
    }
}

// A line that holds a NUL or a C1 control character is refused with its own error line, before
// anything else is looked at; the lines around it are stored.
TEST_F(Importacion, ALineWithAControlCharacterIsRefused) {
    const QByteArray nul = Cambiar(LineaDe(Con("87654321X")), 14, QByteArray(1, '\0'));
    const QByteArray c1 = Cambiar(LineaDe(Con("11111111H")), 14, "\x81");
    Escribir(nul + LineaDe(Con("12345678Z")) + c1);
    struct Caso {
        const char* idioma;
        const char* lineas;
    };
    const Caso casos[] = {
        {"C",
         "Linea 1: La l\xEDnea contiene caracteres de control, que el formato no admite\r\n"
         "Linea 3: La l\xEDnea contiene caracteres de control, que el formato no admite\r\n"},
        {"E",
         "1. lerroa: lerroak kontrol-karaktereak ditu, eta formatuak ez ditu onartzen\r\n"
         "3. lerroa: lerroak kontrol-karaktereak ditu, eta formatuak ez ditu onartzen\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        EXPECT_EQ(Cuentas(Importar()), (std::vector<int32_t>{3, 1, 2, 0, 0}));
        EXPECT_EQ(Errores(), QByteArray(c.lineas) + kFormato);
        EXPECT_EQ(Mod().Filas("SELECT T02_DNIC FROM T02_CONTRIBUYENTES"), std::vector<Sqlite::Fila>{{"12345678Z"}});
    }
}

// Every control character a line can hold (the line ends apart), the C0 ones from NUL to the unit
// separator, TAB among them, DEL and the C1 ones, refuses its line with the same reason; the
// characters of the code page do not.
TEST_F(Importacion, EveryControlCharacterRefusesItsLine) {
    QByteArray contenido, esperado;
    int32_t linea = 0, refusadas = 0;
    auto anadir = [&](char c, bool refusada) {
        contenido += Cambiar(LineaDe(Con("12345678Z")), 14, QByteArray(1, c));
        ++linea;
        if (!refusada) return;
        ++refusadas;
        esperado += "Linea " + QByteArray::number(linea) + ": La l\xEDnea contiene caracteres de control, que el formato no admite\r\n";
    };
    for (int c = 0; c < 0x20; ++c)
        if (c != '\r' && c != '\n') anadir(static_cast<char>(c), true);
    for (int c = 0x80; c <= 0x9F; ++c) anadir(static_cast<char>(c), DesdeWindows1252(QByteArray(1, static_cast<char>(c)))[0].unicode() < 0xA0);
    anadir('\x7F', true);
    anadir('\xD1', false);
    Escribir(contenido);
    EXPECT_EQ(Cuentas(Importar()), (std::vector<int32_t>{linea, linea - refusadas, refusadas, linea - refusadas - 1, 0}));
    EXPECT_EQ(Errores(), esperado + kFormato);
}

// A file plainly in UTF-8, or in UTF-16 with or without its byte-order mark, is not in the format's
// code page: none of its lines is stored, and that is said once, in the error file and in the
// summary, not line by line as control characters. A file whose bytes only here and there read as
// UTF-8 is read in the code page, as the format says.
TEST_F(Importacion, AFileInUtf8OrUtf16IsRefusedSayingSoOnce) {
    RegistroContribuyente r = Con("12345678Z");
    r.NOMBRE = QStringLiteral("MUÑOZ GARCÍA, IÑAKI");
    r.Ajustar();
    const QByteArray enCodigo = LineaDe(r);
    const QString texto = DesdeWindows1252(LineaDe(Con("87654321X")) + enCodigo + enCodigo);
    const QByteArray enUtf8 = DesdeWindows1252(enCodigo).toUtf8();
    auto utf16 = [&texto](bool bigEndian, bool marca, const QString& otro = QString()) {
        QByteArray b = marca ? QByteArray(bigEndian ? "\xFE\xFF" : "\xFF\xFE") : QByteArray();
        for (QChar c : otro.isEmpty() ? texto : otro) {
            const char alto = static_cast<char>(c.unicode() >> 8), bajo = static_cast<char>(c.unicode() & 0xFF);
            b += bigEndian ? QByteArray(1, alto) + bajo : QByteArray(1, bajo) + alto;
        }
        return b;
    };
    struct Codificacion {
        const char* nombre;
        QByteArray contenido;
    };
    const Codificacion codificaciones[] = {
        {"UTF-8", LineaDe(Con("87654321X")) + enUtf8 + enUtf8},
        {"UTF-16", utf16(false, true)},
        {"UTF-16", utf16(true, true)},
        {"UTF-16", utf16(false, false)},
        {"UTF-16", utf16(true, false)},
        // Line feeds alone and a letter whose low byte is not 0: exactly half the pairs hold a NUL.
        {"UTF-16", utf16(false, false, QStringLiteral("A\u0416\u0416\nA\u0416\u0416\nA\u0416\u0416\n"))},
    };
    struct Caso {
        const char* idioma;
        const char* linea;
    };
    const Caso casos[] = {
        {"C", "El fichero est\xE1 en %1, no en la p\xE1gina de c\xF3" "digos del formato de intercambio (Windows-1252): "
              "no se ha importado ning\xFAn contribuyente"},
        {"E", "Fitxategia %1 kodean dago, ez trukatze-formatuaren kode-orrian (Windows-1252): ez da zergadunik inportatu"},
    };
    for (const Codificacion& k : codificaciones) {
        Escribir(k.contenido);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(k.nombre) + " " + k.contenido.left(2).toHex().toStdString() + " " + c.idioma);
            Idioma(c.idioma);
            const QByteArray linea = QByteArray(c.linea).replace("%1", k.nombre);
            const ResultadoImportacion resultado = Importar();
            EXPECT_TRUE(resultado.hecho);
            EXPECT_EQ(Cuentas(resultado), (std::vector<int32_t>{3, 0, 3, 0, 0}));
            EXPECT_EQ(Errores(), linea + "\r\n" + kFormato);
            EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), 0);
            MensajeResumen(resultado);
            ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
            EXPECT_EQ(AWindows1252(mensajes_.Mostrados()[0].texto), linea);
            EXPECT_EQ(mensajes_.Mostrados()[0].titulo, Texto(236));
        }
    }

    Escribir(enUtf8 + enCodigo);
    const ResultadoImportacion mezcla = Importar();
    EXPECT_EQ(mezcla.Total, 2);
    EXPECT_EQ(Mod().Filas("SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_NOMBREC LIKE 'MU%' ORDER BY T02_CSCO DESC LIMIT 1"),
              std::vector<Sqlite::Fila>{{"MUÑOZ GARCÍA, IÑAKI"}});
}

// The file is read a line at a time: importing a file of 100 MB, twice the memory the import may
// take, takes the process's memory no further than a line and the database's work need. The file
// is written in the build's folder, and goes with the folder made for it. Where memory is not
// measured (under the sanitizer, which also makes each line many times slower) a file of 4 MB
// shows as well that every line is read.
TEST_F(Importacion, AFileOf100MBIsReadALineAtATime) {
    const QTemporaryDir carpeta(prueba::CarpetaConstruccion() + QStringLiteral("/importacion-XXXXXX"));
    ASSERT_TRUE(carpeta.isValid());
    ruta_ = carpeta.filePath(QStringLiteral("Contri.txt"));
    const QByteArray linea = LineaDe(Con("12345678Z"));
    const int32_t tamano = prueba::kMemoriaMedible ? 100 << 20 : 4 << 20;
    const int32_t lineas = tamano / static_cast<int32_t>(linea.size());
    {
        QFile f(ruta_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray mil = linea.repeated(1000);
        for (int32_t i = 0; i < lineas; i += 1000) ASSERT_EQ(f.write(i + 1000 <= lineas ? mil : linea.repeated(lineas - i)), mil.size() / 1000 * std::min(1000, lineas - i));
    }
    ResultadoImportacion r;
    const qint64 mas = prueba::MemoriaTomada([&] { r = Importar(); });
    // Every line after the first replaces the taxpayer of the one before.
    EXPECT_EQ(Cuentas(r), (std::vector<int32_t>{lineas, lineas, 0, lineas - 1, 0}));
    if (prueba::kMemoriaMedible) {
        EXPECT_LT(mas, qint64{50} << 20) << (mas >> 20) << " MB";
    }
}

// ---- A full disk -------------------------------------------------------------------------------

// What an import run in a process of its own whose files may grow only a little (as on a disk with
// that little room left) shows the user, and whether it ended as a finished run.
struct ImportacionEnDiscoLleno {
    bool hecho = false;
    QStringList mensajes;
};

ImportacionEnDiscoLleno ImportarConPocoSitio(const QString& ruta, bool automatico, const std::string& base,
                                             ui::GuionMensajes& mensajes) {
    const std::string leido = prueba::ConDiscoLleno(std::filesystem::file_size(base) + 64 * 1024, [&] {
        mensajes.Olvidar();
        const ResultadoImportacion r = ImportarContribuyentes(ruta, automatico);
        if (r.hecho) MensajeResumen(r);
        QByteArray salida(1, r.hecho ? '1' : '0');
        for (const ui::Mensaje& m : mensajes.Mostrados()) salida += m.texto.toUtf8() + '\0';
        return salida.toStdString();
    });
    ImportacionEnDiscoLleno r;
    if (leido.empty()) return r;
    r.hecho = leido[0] == '1';
    for (const QByteArray& m : QByteArray::fromStdString(leido).mid(1).split('\0'))
        if (!m.isEmpty()) r.mensajes << QString::fromUtf8(m);
    return r;
}

// Each run on a full disk imports thousands of lines: one test each, in each language, so that no
// one test holds the time of six.
struct CasoDiscoLleno {
    const char* nombre;
    bool conPregunta;   // the run first stores a new taxpayer, then asks about one stored already
    int32_t lineas;     // then as many new taxpayers
    bool automatico;
    int32_t guardados;  // taxpayers stored afterwards
    const char* castellano;
    const char* euskera;
    const char* idioma;
};
void PrintTo(const CasoDiscoLleno& c, std::ostream* os) { *os << c.nombre; }

class ImportarEnDiscoLleno : public Importacion, public ::testing::WithParamInterface<CasoDiscoLleno> {};

// An import the disk cannot take says so in words, once, with the engine's words at most on the
// second line, and what was stored: nothing of a run that asked nothing, the lines before the
// question of one that asked. No verdict on the lines is given, and the window is left as it was,
// so that the file can be imported again once there is room. Whether the engine gives up while the
// lines are stored (many lines) or at the end (a few), the same is said. The error file of the
// earlier run stays as it was when nothing was stored; when some lines were, the new one takes its
// place whole, ending where and why the run stopped; the box says which, and nothing else is left
// beside it.
TEST_P(ImportarEnDiscoLleno, AFullDiskIsToldInWordsAndNoLineIsCalledWrong) {
    const CasoDiscoLleno& c = GetParam();
    QByteArray contenido;
    if (c.conPregunta) contenido = LineaDe(Con("87654321X")) + LineaDe(Con("12345678Z"));
    for (int32_t i = 30000000; i < 30000000 + c.lineas; ++i) contenido += LineaDe(Con(Nif(i).toLatin1().constData()));
    const char* idioma = c.idioma;
    Idioma(idioma);
    const bool castellano = *idioma == 'C';
    Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
    // A taxpayer stored already: the run that asks asks about him at its second line.
    Mod().Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC) VALUES (1, 'O', '12345678Z', 'X')");
    Escribir(contenido);
    const QString errores = FicheroErrores(ruta_);
    const QByteArray antes("ANTERIOR\r\n");
    {
        QFile f(errores);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(antes);
    }
    mensajes_.Responder(ui::mb::Yes);
    const ImportacionEnDiscoLleno r = ImportarConPocoSitio(ruta_, c.automatico, bases_.Mod(), mensajes_);
    mensajes_.Olvidar();
    EXPECT_FALSE(r.hecho);
    ASSERT_EQ(r.mensajes.size(), c.automatico ? 1 : 2) << r.mensajes.join(QStringLiteral(" | ")).toStdString();
    const QStringList texto = r.mensajes.back().split(QLatin1Char('\n'));
    EXPECT_EQ(texto[0], castellano ? QStringLiteral("El fichero ha llegado al tamaño máximo que el sistema permite: la "
                                                    "importación no se ha podido terminar.")
                                   : QStringLiteral("Fitxategiak sistemak uzten duen gehieneko tamaina hartu du: inportazioa "
                                                    "ezin izan da amaitu."))
        << texto.join(QLatin1Char('|')).toStdString();
    // The engine's own words, in its language, would only say it again.
    ASSERT_EQ(texto.size(), 5) << texto.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texto[1].isEmpty()) << texto[1].toStdString();
    // A limit on the size of files is nothing the user can free room for: no advice follows.
    EXPECT_EQ(texto[2], QString::fromUtf8(castellano ? c.castellano : c.euskera));
    EXPECT_TRUE(texto[3].isEmpty()) << texto[3].toStdString();
    EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), c.guardados);
    if (c.guardados == 1) {
        EXPECT_EQ(texto[4], castellano ? QStringLiteral("El fichero de errores anterior, si existía, no ha cambiado.")
                                       : QStringLiteral("Aurreko akatsen fitxategia, baldin bazegoen, ez da aldatu."));
        EXPECT_EQ(Errores(), antes);
    } else {
        EXPECT_EQ(texto[4], (castellano ? QStringLiteral("Los motivos de las líneas no importadas y dónde se ha detenido la "
                                                         "importación están en el fichero de errores %1.")
                                        : QStringLiteral("Inportatu ez diren lerroen arrazoiak eta inportazioa non gelditu den "
                                                         "%1 akatsen fitxategian daude."))
                                .arg(QDir::toNativeSeparators(errores)));
        // The box shows its whole text, the error file's paragraph too.
        QStringList recortados;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje({r.mensajes.back(), Texto(236), ui::mb::Exclamation}, recortados),
                                           QStringLiteral("importar-detenida-") + QLatin1String(idioma)));
        EXPECT_EQ(recortados, QStringList());
        // After the reasons of the lines refused on the way, and the format when there were any.
        const QString cierre = QStringLiteral("\r\n") + texto[0] + QStringLiteral("\r\n") +
                               QString::fromUtf8(castellano ? c.castellano : c.euskera) + QStringLiteral("\r\n");
        EXPECT_TRUE(DesdeWindows1252(Errores()).endsWith(cierre)) << DesdeWindows1252(Errores()).toStdString();
    }
    EXPECT_EQ(QDir(QFileInfo(errores).path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Errores")),
              QStringList{QStringLiteral("Errores.txt")});
}

const char kNinguno[] = "No se ha importado ningún contribuyente.";
const char kNingunoEu[] = "Ez da zergadunik inportatu.";
const char kHasta1[] = "Se han guardado los contribuyentes importados de las líneas 1 a 1; los de las líneas siguientes, no.";
const char kHasta1Eu[] = "1. lerrotik 1. lerrora arte inportatutako zergadunak gorde dira; hurrengo lerroetakoak, ez.";
const CasoDiscoLleno kDiscoLleno[] = {
    {"ManyLines", false, 20000, true, 1, kNinguno, kNingunoEu, "C"},
    {"AFewLines", false, 3000, true, 1, kNinguno, kNingunoEu, "C"},
    {"ManyLinesAfterAQuestion", true, 20000, false, 2, kHasta1, kHasta1Eu, "C"},
    {"ManyLinesInBasque", false, 20000, true, 1, kNinguno, kNingunoEu, "E"},
    {"AFewLinesInBasque", false, 3000, true, 1, kNinguno, kNingunoEu, "E"},
    {"ManyLinesAfterAQuestionInBasque", true, 20000, false, 2, kHasta1, kHasta1Eu, "E"},
};
INSTANTIATE_TEST_SUITE_P(Importacion, ImportarEnDiscoLleno, ::testing::ValuesIn(kDiscoLleno),
                         [](const auto& info) { return std::string(info.param.nombre); });

// An error file the disk cannot take whole is not written at all: the earlier one stays as it was,
// nothing is left beside it, the taxpayers of the sound lines are stored, and the summary says in
// words that the reasons of the refused lines, and how many they were, could not be written. The
// disk takes 4 KB of any file (a run with no sound line writes nothing to the database), or only a
// little more than the database.
TEST_F(Importacion, AnErrorFileTheDiskCannotTakeWholeKeepsTheEarlierOneAndIsSaid) {
    auto lineas = [](int32_t desde, int32_t n, bool sanas) {
        QByteArray r;
        for (int32_t i = desde; i < desde + n; ++i) {
            QString nif = Nif(i);
            // The wrong check letter.
            if (!sanas) nif[8] = nif[8] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
            r += LineaDe(Con(nif.toLatin1().constData()));
        }
        return r;
    };
    const uintmax_t base = std::filesystem::file_size(bases_.Mod());
    // More reasons than the room left takes: each line's is some 60 bytes.
    const int32_t malas = static_cast<int32_t>((base + 128 * 1024) / 50);
    struct Caso {
        const char* que;
        QByteArray contenido;
        uintmax_t sitio;
        int32_t guardados, refusadas;
    };
    const Caso casos[] = {
        {"300 wrong lines in 4 KB", lineas(30000000, 300, false), 4096, 0, 300},
        {"sound lines and many wrong ones", lineas(31000000, 20, true) + lineas(30000000, malas, false), base + 64 * 1024, 20, malas},
    };
    const QString errores = FicheroErrores(ruta_);
    const QByteArray antes("ANTERIOR\r\n");
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + " " + idioma);
            Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
            Escribir(c.contenido);
            {
                QFile f(errores);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(antes);
            }
            const std::string leido = prueba::ConDiscoLleno(c.sitio, [&] {
                const ResultadoImportacion r = Importar();
                if (r.hecho) MensajeResumen(r);
                QByteArray salida(1, r.hecho ? '1' : '0');
                for (const ui::Mensaje& m : mensajes_.Mostrados()) salida += m.texto.toUtf8() + '\0';
                return salida.toStdString();
            });
            ASSERT_FALSE(leido.empty());
            EXPECT_EQ(leido[0], '1');
            const QStringList mensajes = QString::fromUtf8(QByteArray::fromStdString(leido).mid(1)).split(QChar(0), Qt::SkipEmptyParts);
            ASSERT_EQ(mensajes.size(), 1) << mensajes.join(QStringLiteral(" | ")).toStdString();
            const QString resumen = c.guardados == 0 ? Texto(255)
                                    : *idioma == 'C' ? QStringLiteral("Hay %1 contribuyentes erroneos").arg(c.refusadas)
                                                     : QStringLiteral("%1 zergadun okerrak dira").arg(c.refusadas);
            const QString fallo =
                *idioma == 'C'
                    ? QStringLiteral("No se ha podido escribir el fichero de errores %1: el fichero ha llegado al tamaño máximo que el "
                                     "sistema permite. Los motivos de las %2 líneas no importadas no se han guardado; el fichero de "
                                     "errores anterior, si existía, no ha cambiado.")
                    : QStringLiteral("Ezin izan da %1 akatsen fitxategia idatzi: fitxategiak sistemak uzten duen gehieneko tamaina "
                                     "hartu du. Inportatu ez diren %2 lerroen arrazoiak ez dira gorde; aurreko akatsen fitxategia, "
                                     "baldin bazegoen, ez da aldatu.");
            EXPECT_EQ(mensajes[0], resumen + QStringLiteral("\n\n") + fallo.arg(QDir::toNativeSeparators(errores)).arg(c.refusadas));
            if (c.guardados > 0) {
                EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje({mensajes[0], Texto(236), ui::mb::Exclamation}),
                                                   QStringLiteral("importar-errores-sin-escribir-") + QLatin1String(idioma)));
            }
            EXPECT_EQ(Errores(), antes);
            EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), c.guardados);
            EXPECT_EQ(QDir(QFileInfo(errores).path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Errores")),
                      QStringList{QStringLiteral("Errores.txt")});
        }
    }
}

// An error file that fails only at its very end, when it is to take its place, is not written
// either: with a folder at its name, the summary of a run with a wrong line says so in words, and the
// folder is still a folder, with what it held.
TEST_F(Importacion, AnErrorFileThatCannotTakeItsPlaceAtTheEndIsSaid) {
    const QString errores = FicheroErrores(ruta_);
    ASSERT_TRUE(QDir().mkpath(errores));
    {
        QFile f(errores + QStringLiteral("/dentro.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Escribir(LineaDe(Con("12345678Z")) + LineaDe(Con("87654321A")));
    const struct {
        const char* idioma;
        QString texto;
    } casos[] = {
        {"C", QStringLiteral("Hay 1 contribuyente erroneo\n\nNo se ha podido escribir el fichero de errores %1: %2. Los motivos de las 1 líneas no importadas no se han "
                             "guardado; el fichero de errores anterior, si existía, no ha cambiado.")},
        {"E", QStringLiteral("Zergadun bat okerra da\n\nEzin izan da %1 akatsen fitxategia idatzi: %2. Inportatu ez diren 1 lerroen arrazoiak ez dira gorde; aurreko "
                             "akatsen fitxategia, baldin bazegoen, ez da aldatu.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
        const ResultadoImportacion r = Importar();
        EXPECT_TRUE(r.hecho);
        EXPECT_EQ(Cuentas(r), (std::vector<int32_t>{2, 1, 1, 0, 0}));
        EXPECT_EQ(r.falloErrores, EISDIR);
        MensajeResumen(r);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, c.texto.arg(QDir::toNativeSeparators(errores), MotivoFallo(vb::CausaFallo::NoEsFichero)));
        EXPECT_TRUE(QFileInfo(errores).isDir());
        EXPECT_EQ(QDir(errores).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dentro.txt")});
        EXPECT_EQ(QDir(QFileInfo(errores).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral("Errores")),
                  QStringList{QStringLiteral("Errores.txt")});
    }
}

// ---- A round trip ------------------------------------------------------------------------------

TEST_F(Importacion, ARoundTripKeepsEveryField) {
    {
        Sqlite base(bases_.Mod(), true);
        base.Ejecutar("BEGIN");
        for (int32_t i = 1; i <= 1000; ++i) prueba::Guardar(base, i);
        base.Ejecutar("COMMIT");
    }
    const auto originales = Guardados();
    // Listed and chosen as the export window lists and chooses them.
    cExportar& e = oExportar();
    e.TablaContriCLEAR();
    e.TablaContriExpCLEAR();
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    svr->mdbnameM(bases_.Mod());
    vb::Variant criterios = vb::Variant::Array(0, 2);
    criterios(0) = int16_t{0};
    criterios(1) = "";
    criterios(2) = "";
    vb::Variant lista;
    const int32_t n = svr->dameResultadoBusquedaTodo(criterios, lista, int16_t{1});
    ASSERT_EQ(n, 1000);
    for (int32_t fila = 0; fila < n; ++fila) {
        e.TablaContriANADIR(ModeloExportar::Registro(lista, fila));
        e.COPIARELEMENTOENTRETABLAS(fila + 1);
    }
    ASSERT_TRUE(ExportarContribuyentes(ruta_));
    EXPECT_TRUE(mensajes_.Mostrados().empty());

    Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
    EXPECT_EQ(Cuentas(Importar()), (std::vector<int32_t>{1000, 1000, 0, 0, 0}));
    EXPECT_EQ(Errores(), QByteArray());
    // New taxpayers start with no declarations; everything else is as it was.
    auto sinContadores = [](std::vector<Sqlite::Fila> filas) {
        for (auto& f : filas) f.resize(f.size() - 2);
        return filas;
    };
    const auto nuevos = Guardados();
    EXPECT_EQ(sinContadores(nuevos), sinContadores(originales));
    for (const auto& f : nuevos) EXPECT_EQ(f.back(), "0.0");
    // Imported again, each replaces himself and keeps the counters the register holds for him.
    EXPECT_EQ(Cuentas(Importar()), (std::vector<int32_t>{1000, 1000, 0, 1000, 0}));
    EXPECT_EQ(Guardados(), nuevos);
}

// ---- Damaged files -----------------------------------------------------------------------------

// 10,000 lines: random bytes, valid lines cut short, valid lines with quotes in the name, lines
// with a street type the reference data lack (one code each), and valid lines.
TEST_F(Importacion, TenThousandDamagedLines) {
    std::mt19937 azar(20261214);
    QByteArray contenido;
    int32_t validas = 0, cortas = 0, siglas = 0, basura = 0;
    for (int32_t i = 0; i < 10000; ++i) {
        RegistroContribuyente r = Con(Nif(20000000 + i).toLatin1().constData());
        switch (i % 5) {
        case 0: {
            QByteArray b(static_cast<int>(azar() % 260), '\0');
            for (char& c : b) {
                do c = static_cast<char>(azar() % 256);
                while (c == '\r' || c == '\n');
            }
            contenido += b + "\r\n";
            ++basura;
            continue;
        }
        case 1:
            contenido += LineaDe(r).left(static_cast<int>(azar() % 176)) + "\r\n";
            ++cortas;
            continue;
        case 2: r.NOMBRE = QStringLiteral("O'NEILL ''\"%_*?[ ]#"); break;
        case 3:
            contenido += Cambiar(LineaDe(r), 51, "ZZ");
            ++siglas;
            continue;
        }
        contenido += LineaDe(r);
        ++validas;
    }
    Escribir(contenido);
    const ResultadoImportacion r = Importar();
    EXPECT_EQ(r.Total, 10000);
    EXPECT_EQ(r.Importados, validas);
    EXPECT_EQ(r.Incorrectos, 10000 - validas);
    EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), validas);
    EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES WHERE T02_NOMBREC = 'O''NEILL ''''\"%_*?[ ]#'"), validas / 2);
    // Every stored taxpayer is one of the valid lines: none of the damaged ones got in.
    EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES WHERE T02_VIAC <> 'CL' OR T02_CODPOSC <> 20001"), 0);

    // One error line per failed code: the short lines and the street types exactly one each, the
    // random lines at least one each.
    const QString errores = DesdeWindows1252(Errores());
    const QStringList lineas = errores.left(errores.indexOf(QStringLiteral("\r\n\r\nFORMATO: "))).split(QStringLiteral("\r\n"));
    std::map<int32_t, QStringList> porLinea;
    for (const QString& l : lineas) {
        const QString numero = l.mid(6, l.indexOf(QRegularExpression(QStringLiteral("[ :]")), 6) - 6);
        porLinea[numero.toInt()] << l;
    }
    EXPECT_EQ(static_cast<int32_t>(porLinea.size()), r.Incorrectos);
    for (const auto& [numero, mensajes] : porLinea) {
        const int32_t i = numero - 1;
        SCOPED_TRACE(numero);
        if (i % 5 == 1) {
            EXPECT_EQ(mensajes, QStringList{QStringLiteral("Linea %1: ").arg(numero) + Texto(398)});
        }
        if (i % 5 == 3) {
            EXPECT_EQ(mensajes, QStringList{QStringLiteral("Linea %1 - DNI-CIF: %2: ").arg(numero).arg(Nif(20000000 + i)) + Texto(393)});
        }
        EXPECT_TRUE(i % 5 == 0 || i % 5 == 1 || i % 5 == 3);
    }
    EXPECT_EQ(basura + cortas + siglas, r.Incorrectos);
}

}  // namespace
