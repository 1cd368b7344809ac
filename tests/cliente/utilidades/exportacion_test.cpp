// The taxpayer interchange file as the export writes it, byte by byte; the two tables of the
// export; and the writer's checks and refusals as the user meets them in message boxes.
#include <QDir>
#include <QFile>

#include <filesystem>

#include <sys/stat.h>

#include "Intercambio.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "Utilidades/Exportacion.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/TraspasoDatos.h"
#include "impresora/FicheroEntero.h"
#include "servidor/traspaso_datos/Anterior.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/Intercambio.h"
#include "Registros.h"
#include "Utilidades/ModeloExportar.h"
#include "Utilidades/cExportar.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Capturas.h"
#include "comun/Casos.h"
#include "comun/Procesos.h"
#include "vb/Error.h"
#include "vb/PackedArray.h"

namespace {

using prueba::Contribuyente;
using Motivo = intercambio::Rechazo::Motivo;

// Unwraps the line for a record that the test expects to be written. A refusal fails the current
// test and gives an empty array, so the size checks that follow fail instead of std::get throwing.
QByteArray LineaDe(const RegistroContribuyente& r) {
    const auto linea = intercambio::Linea(r);
    EXPECT_TRUE(std::holds_alternative<QByteArray>(linea));
    return std::holds_alternative<QByteArray>(linea) ? std::get<QByteArray>(linea) : QByteArray();
}

// Characters `desde` (from 1) to `hasta` of a line.
QByteArray Posiciones(const QByteArray& linea, int desde, int hasta) { return linea.mid(desde - 1, hasta - desde + 1); }

// The record written by default is laid out at fixed columns. For example, Posiciones(l, 73, 77)
// is mid(72, 5), and it gives the house number zero-filled to "00012".
TEST(LineaIntercambio, NumbersStandZeroFilledAtTheirPositions) {
    const QByteArray l = LineaDe(Contribuyente());
    // The 176 characters of the fields are followed by CR LF.
    ASSERT_EQ(l.size(), 178);
    EXPECT_EQ(l.right(2), QByteArray("\r\n"));
    struct Caso {
        int desde, hasta;
        const char* esperado;
    };
    // Blank text fields are space-filled, as at 78–86. Zero counters are still written at their
    // full width of seven digits, as at 170–176.
    const Caso casos[] = {
        {1, 1, "O"},        {2, 10, "12345678Z"}, {51, 52, "CL"},   {73, 77, "00012"},  {78, 86, "         "},
        {87, 87, "N"},      {108, 109, "20"},     {130, 134, "20001"}, {135, 137, "069"}, {163, 169, "0000003"},
        {170, 176, "0000000"},
    };
    for (const Caso& c : casos) {
        // The start position names the failing case in the output.
        SCOPED_TRACE(c.desde);
        EXPECT_EQ(Posiciones(l, c.desde, c.hasta), QByteArray(c.esperado));
    }
}

TEST(LineaIntercambio, TextsAreCutOrFilledToTheirWidthsInOneByteACharacter) {
    RegistroContribuyente r = Contribuyente();
    r.NOMBRE = QStringLiteral("IBARGUREN ZUBIZARRETA, MARIA ÑAKI JOSEBE");  // 40 characters
    r.DOMICILIO = QStringLiteral("AVENIDA DE LA LIBERTAD DE ARRIBA");      // longer than 20
    r.NOMBREMUNICIPIO = QStringLiteral("€");
    const QByteArray l = LineaDe(r);
    ASSERT_EQ(l.size(), 178);
    // "Ñ" becomes the single byte 0xD1 in Windows-1252. This keeps the name at 40 bytes, so the
    // fields after it do not shift.
    EXPECT_EQ(Posiciones(l, 11, 50), QByteArray("IBARGUREN ZUBIZARRETA, MARIA \xD1" "AKI JOSEBE"));
    // The 32-character address is cut to the field's 20 positions, 53 to 72.
    EXPECT_EQ(Posiciones(l, 53, 72), QByteArray("AVENIDA DE LA LIBERT"));
    // The euro sign is the one byte 0x80 in Windows-1252. It is then space-filled to the
    // municipality name's 25 positions.
    EXPECT_EQ(Posiciones(l, 138, 162), QByteArray("\x80").leftJustified(25, ' '));
}

// A number that does not fit, or a negative one, would lengthen the line and shift every field
// after it: the line is refused, naming the field.
TEST(LineaIntercambio, AFieldThatCannotBeWrittenAtItsWidthRefusesTheLine) {
    // The expected field name is the one the refusal carries, with its spaces (for example "CODIGO
    // PROVINCIA"), not the record member's name.
    struct Caso {
        const char* nombre;
        RegistroContribuyente r;
        const char* campo;
        Motivo motivo;
    };
    // Each case differs from the default taxpayer in one field only. A refusal can therefore be
    // put down to that field.
    const Caso casos[] = {
        {"house number of six digits", Con(Contribuyente(), [](auto& r) { r.NUMERO = 123456; }), "NUMERO", Motivo::NumeroNoCabe},
        {"province of three digits", Con(Contribuyente(), [](auto& r) { r.CODIGOPROVINCIA = 100; }), "CODIGO PROVINCIA",
         Motivo::NumeroNoCabe},
        {"negative postal code", Con(Contribuyente(), [](auto& r) { r.CODIGOPOSTAL = -1; }), "CODIGO POSTAL",
         Motivo::NumeroNegativo},
        {"counter of eight digits", Con(Contribuyente(), [](auto& r) { r.NUMTR = 10000000; }), "NUMERO TRANSMITENTE",
         Motivo::NumeroNoCabe},
        {"a character the code page lacks", Con(Contribuyente(), [](auto& r) { r.PAIS = QStringLiteral("日本"); }), "PAIS",
         Motivo::CaracterNoAdmitido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto linea = intercambio::Linea(c.r);
        // ASSERT ends the whole test at the first case that is not refused. Without it, std::get
        // below would throw.
        ASSERT_TRUE(std::holds_alternative<intercambio::Rechazo>(linea));
        const auto& rechazo = std::get<intercambio::Rechazo>(linea);
        EXPECT_STREQ(rechazo.campo->nombre, c.campo);
        EXPECT_EQ(rechazo.motivo, c.motivo);
    }
    // These are the boundary values. 99999 fills NUMERO's five digits and 9999999 fills a
    // seven-digit counter. One more digit, as in 123456 or 10000000 above, is refused.
    RegistroContribuyente lleno = Contribuyente();
    lleno.NUMERO = 99999;
    lleno.NUMSP = 9999999;
    EXPECT_EQ(LineaDe(lleno).size(), 178) << "the widest numbers that fit";
}

TEST(LineaIntercambio, CuttingALineGivesEachFieldAtItsWidth) {
    // The line without its CR LF: 176 bytes of fields.
    const QByteArray linea = LineaDe(Contribuyente()).chopped(2);
    const auto campos = intercambio::Campos();
    // Bytes past the last field do not disturb any field's span.
    const QByteArray larga = linea + "RESTO";
    // Campos() is indexed from 0 in format order: 0 is TIPODNI, 1 is DNI, 5 is NUMERO and 18 is
    // the last counter.
    EXPECT_EQ(intercambio::Tramo(larga, campos[1]).toByteArray(), QByteArray("12345678Z"));
    EXPECT_EQ(intercambio::Tramo(larga, campos[5]).toByteArray(), QByteArray("00012"));
    EXPECT_EQ(intercambio::Tramo(larga, campos[18]).toByteArray(), QByteArray("0000000"));
    // NOMBRE starts at position 11, so a 14-byte line holds only its first four characters. Tramo
    // gives what is there rather than failing.
    const QByteArray corta = linea.left(14);
    EXPECT_EQ(intercambio::Tramo(corta, campos[2]).toByteArray(), QByteArray("GARC"));
    // A field lying wholly beyond the end of the line gives an empty span.
    EXPECT_TRUE(intercambio::Tramo(corta, campos[18]).isEmpty());
}

// ---- The two tables ---------------------------------------------------------------------------

RegistroContribuyente ConClave(int32_t csco) {
    // Only the key differs from the default taxpayer. This lets the tables' positions be traced by
    // CSCO.
    RegistroContribuyente r = Contribuyente();
    r.CSCO = csco;
    return r;
}

// Appending fits the stored record itself: the 45-character name is cut to 40, and "SOL" is padded
// to 20.
TEST(TablasExportar, AppendFitsTheTextsToTheirWidths) {
    cExportar e;
    RegistroContribuyente r = ConClave(5);
    r.NOMBRE = QString(45, QLatin1Char('A'));
    r.DOMICILIO = QStringLiteral("SOL");
    e.TablaContriANADIR(r);
    EXPECT_EQ(e.NUMCONTRISEL(), 1);
    // Table positions count from 1.
    EXPECT_EQ(e.TablaContriELEMENTO(1).NOMBRE, QString(40, QLatin1Char('A')));
    EXPECT_EQ(e.TablaContriELEMENTO(1).DOMICILIO, QStringLiteral("SOL").leftJustified(20, QLatin1Char(' ')));
}

TEST(TablasExportar, ChoosingGivingBackAndLookingUp) {
    cExportar e;
    // Appending does not check for duplicate keys, so key 7 sits at positions 1 and 3.
    for (int32_t csco : {7, 9, 7, 40000}) e.TablaContriANADIR(ConClave(csco));
    // A look-up gives the first position holding the key, and 0 when there is none.
    EXPECT_EQ(e.TablaContriPERTENECE(7), 1);
    EXPECT_EQ(e.TablaContriPERTENECE(40000), 4);
    EXPECT_EQ(e.TablaContriPERTENECE(8), 0);
    // Copying the listed positions 1, 2 and 4 puts keys 7, 9 and 40000 into the export table.
    for (int32_t p : {1, 2, 4}) e.COPIARELEMENTOENTRETABLAS(p);
    EXPECT_EQ(e.NUMCONTRIEXP(), 3);
    // Deleting position 2 (key 9) moves 40000 from position 3 down to 2.
    e.TablaContriExpBORRAR(2);
    EXPECT_EQ(e.NUMCONTRIEXP(), 2);
    EXPECT_EQ(e.TablaContriExpELEMENTO(1).CSCO, 7);
    EXPECT_EQ(e.TablaContriExpELEMENTO(2).CSCO, 40000);
    e.TablaContriExpBORRAR(1);
    e.TablaContriExpBORRAR(1);
    EXPECT_EQ(e.NUMCONTRIEXP(), 0);
    // After one copy, clearing the export table resets both its element count and NUMCONTRIEXP.
    e.COPIARELEMENTOENTRETABLAS(2);
    e.TablaContriExpCLEAR();
    EXPECT_EQ(e.TablaContriExpCOUNT(), 0);
    EXPECT_EQ(e.NUMCONTRIEXP(), 0);
    // Clearing the listed table leaves the count of the search that filled it.
    e.TablaContriCLEAR();
    EXPECT_EQ(e.NUMCONTRISEL(), 4);
    // Deleting from an empty export table raises vb::Error rather than doing nothing.
    EXPECT_THROW(e.TablaContriExpBORRAR(1), vb::Error);
}

// Choosing all takes every listed taxpayer the export table lacks, once, in the listed order, after
// those already chosen; one given back lacks again.
TEST(TablasExportar, ChoosingAllAddsWhatTheExportTableLacks) {
    cExportar e;
    for (int32_t csco : {7, 9, 7, 40000, 3}) e.TablaContriANADIR(ConClave(csco));
    // 40000 is chosen first, so it stays in front of everything that choosing all adds.
    e.COPIARELEMENTOENTRETABLAS(4);
    e.CopiarListadosNoExportados();
    auto claves = [&e] {
        std::vector<int32_t> r;
        for (int32_t p = 1; p <= e.TablaContriExpCOUNT(); ++p) r.push_back(e.TablaContriExpELEMENTO(p).CSCO);
        return r;
    };
    // Choosing all adds 7, 9 and 3 in listed order. The second 7 is skipped because 7 is already
    // there.
    EXPECT_EQ(claves(), (std::vector<int32_t>{40000, 7, 9, 3}));
    // Giving back position 2 removes 7 and moves 3 from position 4 to 3.
    e.TablaContriExpBORRAR(2);
    EXPECT_EQ(e.TablaContriExpPERTENECE(7), 0);
    EXPECT_EQ(e.TablaContriExpPERTENECE(3), 3);
    e.CopiarListadosNoExportados();
    // A second call adds only the missing 7, at the end.
    EXPECT_EQ(claves(), (std::vector<int32_t>{40000, 9, 3, 7}));
    EXPECT_EQ(e.NUMCONTRIEXP(), 4);
}

// The listed table keeps the server's list of packed rows as it came: its records are those the
// rows give, as when each was appended on its own.
TEST(TablasExportar, AListOfPackedRowsGivesTheRecordsOfItsRows) {
    namespace L = SvrQuelva::vBufferListaContribuyentesTodo;
    // Each packed row holds L::Ultimo + 1 columns.
    auto filas = std::make_shared<vb::PackedArray>(L::Ultimo + 1);
    const vb::Variant primera[] = {int32_t{12}, "O", "12345678Z", std::string(45, 'N'), "CL", "MAYOR", int32_t{7}, "", vb::Null, "2",
                                   "IZQ", "N", "", int16_t{20}, "", int16_t{69}, "ARVENZA", 3.0, 0.0, int32_t{20069}};
    const vb::Variant segunda[] = {int32_t{40000}, "N", "X1", "ÑUÑEZ", vb::Null, "", "12A", "", "", "", "", "E", "FRANCIA",
                                   int16_t{0}, "PARÍS", int16_t{0}, "PARÍS", vb::Null, 1.0, "75001"};
    // A two-dimensional array (columns by rows) holds the same values. From it,
    // ModeloExportar::Registro builds the expected record of each row on its own.
    vb::Variant plana = vb::Variant::Array(0, L::Ultimo, 0, 1);
    for (const auto* fila : {primera, segunda}) {
        filas->BeginRow();
        for (int32_t c = 0; c <= L::Ultimo; ++c) {
            filas->Append(fila[c]);
            plana(c, fila == primera ? 0 : 1) = fila[c];
        }
    }
    cExportar e;
    // The whole list is handed over as one Variant around the shared packed rows, together with
    // its row count.
    e.TablaContriANADIRLISTA(vb::Variant::Array(std::shared_ptr<const vb::PackedArray>(filas)), 2);
    EXPECT_EQ(e.NUMCONTRISEL(), 2);
    EXPECT_EQ(e.TablaContriPERTENECE(40000), 2);
    // Each record is compared whole with the one built from the flat array.
    for (int32_t fila = 0; fila < 2; ++fila) EXPECT_TRUE(e.TablaContriELEMENTO(fila + 1) == ModeloExportar::Registro(plana, fila)) << fila;
    // The 45-character name comes back cut to 40, as a single append would cut it.
    EXPECT_EQ(e.TablaContriELEMENTO(1).NOMBRE, QString(40, QLatin1Char('N')));
    EXPECT_EQ(e.TablaContriELEMENTO(2).NUMERO, 0) << "a number field holding no number";
}

// ---- The identity numbers ---------------------------------------------------------------------

TEST(NifsExportar, WrongNumbersAreListedInTableOrder) {
    // Each case gives a document kind, a number, and whether the number must be listed as wrong.
    struct Caso {
        const char* tipo;
        const char* dni;
        bool erroneo;
    };
    const Caso casos[] = {
        {"N", "0", true},        {"N", "0000", true}, {"N", "", true},         {"N", "A0", false}, {"N", "0A", false},
        {"N", "X1", false},      {"O", "12345678Z", true}, {"O", "1234567", true}, {"O", "11111111H", false},
        {"o", "12345678Z", false},  // any kind but "O" is checked as another document: it is not zero
    };
    cExportar e;
    QStringList preguntados;
    // This stands in for the official check. It records every number it is asked about and accepts
    // only 11111111H.
    auto oficial = [&](const QString& dni) {
        preguntados << dni;
        return dni == QStringLiteral("11111111H");
    };
    QString esperado;
    int32_t csco = 0;
    for (const Caso& c : casos) {
        RegistroContribuyente r = ConClave(++csco);
        r.TIPODNI = QString::fromLatin1(c.tipo);
        r.DNI = QString::fromLatin1(c.dni);
        e.TablaContriANADIR(r);
        e.COPIARELEMENTOENTRETABLAS(csco);
        // Each wrong number is appended as ", " plus the number padded to nine characters. The
        // expected text therefore begins with ", ".
        if (c.erroneo) esperado += QStringLiteral(", ") + QString::fromLatin1(c.dni).leftJustified(9, QLatin1Char(' '));
    }
    // Kind "N" numbers are wrong only when empty or made of zeros ("0", "0000", ""). Kind "O"
    // numbers are whatever the official check says.
    EXPECT_EQ(NifsErroneos(e, oficial), esperado);
    // An official number goes to the check as the record holds it, nine characters.
    EXPECT_EQ(preguntados, (QStringList{"12345678Z", "1234567  ", "11111111H"}));
}

// ---- The writer, as the user meets it ---------------------------------------------------------

class Exportacion : public prueba::ConServidor {
protected:
    // oExportar() is one shared instance that outlives each test, so both tables are emptied
    // before each one.
    void SetUp() override {
        ConServidor::SetUp();
        oExportar().TablaContriCLEAR();
        oExportar().TablaContriExpCLEAR();
        ruta_ = QString::fromStdString(bases_.Ruta("Contri.txt"));
    }
    // The record is appended and then its position, the table's new count, is copied to the export
    // table.
    void Elegir(const RegistroContribuyente& r) {
        oExportar().TablaContriANADIR(r);
        oExportar().COPIARELEMENTOENTRETABLAS(oExportar().TablaContriCOUNT());
    }
    // A file that cannot be opened reads as empty, so a missing file compares equal to an empty
    // array.
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failing ASSERT here returns from this helper only, not from the test that called it.
    static void Poner(const QString& ruta, const QByteArray& contenido) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    QString ruta_;
};

TEST_F(Exportacion, NTaxpayersGiveOneLineEachAndNoMessage) {
    // The five records differ only in CSCO.
    for (int32_t i = 1; i <= 5; ++i) Elegir(ConClave(i));
    EXPECT_TRUE(ExportarContribuyentes(ruta_));
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    const QByteArray f = Leer(ruta_);
    // Five lines of 178 bytes, with nothing before, between or after them.
    EXPECT_EQ(f.size(), 5 * 178);
    // The second line equals the default record's line, so the key is not part of the line.
    EXPECT_EQ(f.mid(178, 178), LineaDe(Contribuyente()));
}

TEST_F(Exportacion, AnExistingFileIsReplacedWholeOnlyWhenTheUserSaysYes) {
    Elegir(ConClave(1));
    const QByteArray antes = QByteArray("OTRO CONTENIDO\r\n").repeated(40);
    // The old content is put back before each answer, so No and Yes both start from a file that
    // exists.
    for (const int respuesta : {ui::mb::No, ui::mb::Yes}) {
        SCOPED_TRACE(respuesta);
        Poner(ruta_, antes);
        mensajes_.Olvidar();
        mensajes_.Responder(respuesta);
        // The writer reports success only when the user answers Yes.
        EXPECT_EQ(ExportarContribuyentes(ruta_), respuesta == ui::mb::Yes);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados().front();
        EXPECT_EQ(m.texto, Texto(222));
        EXPECT_EQ(m.titulo, Texto(223));
        // The question's style has Yes and No buttons, the question icon and the first button as
        // default.
        EXPECT_EQ(m.estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton1);
        // On No the 640 bytes (40 lines of 16) are kept. On Yes only the 178-byte line is left,
        // nothing of the longer old content.
        EXPECT_EQ(Leer(ruta_), respuesta == ui::mb::Yes ? LineaDe(Contribuyente()) : antes);
    }
}

TEST_F(Exportacion, WrongIdentityNumbersAreToldInOneWarningAndNothingIsWritten) {
    for (const char* dni : {"12345678A", "87654321B"}) {
        // Each key is the export table's count plus one, so the keys are 1 and 2.
        RegistroContribuyente r = ConClave(oExportar().TablaContriCOUNT() + 1);
        r.DNI = QString::fromLatin1(dni);
        Elegir(r);
    }
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    // Both texts begin with the list without its leading comma. After "NIF: " this leaves two
    // spaces in Castilian and one leading space in Basque.
    const Caso casos[] = {
        {"C", "El/Los Interviniente/s con NIF:  12345678A, 87654321B tiene/n un NIF erróneo o necesita/n llevar el dígito "
              "de control"},
        {"E", " 12345678A, 87654321B IFZ duten esku hartzailea(e)k IFZ okerra du(te) edo kontrol digitua eraman behar "
              "du(te)."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        mensajes_.Olvidar();
        // The warning comes before any writing, so the export reports failure and no file is made.
        EXPECT_FALSE(ExportarContribuyentes(ruta_));
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados().front();
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(m.titulo, QStringLiteral("Quelvaro"));
        EXPECT_EQ(m.icono(), ui::mb::Exclamation);
        EXPECT_FALSE(QFile::exists(ruta_));
    }
}

// A refusal and a failure leave the file that was there before as it was, and say so.
TEST_F(Exportacion, ANumberTooWideOrAFolderThatCannotTakeTheFileWritesNothing) {
    struct Caso {
        const char* nombre;
        int32_t numero;
        bool carpetaMala;
        const char* contiene;
    };
    // The refusal names the taxpayer by the default record's number and name, the field, the value
    // and its five digits.
    const Caso casos[] = {
        {"house number too wide", 123456, false,
         "No se puede exportar el contribuyente 12345678Z (GARCIA PEREZ, ANE): el campo NUMERO tiene el número 123456, "
         "que no cabe en sus 5 cifras."},
        {"folder that does not exist", 12, true, "No se ha podido escribir el fichero "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        oExportar().TablaContriExpCLEAR();
        RegistroContribuyente r = ConClave(1);
        r.NUMERO = c.numero;
        Elegir(r);
        // This path lies under folders that do not exist.
        const QString ruta = c.carpetaMala ? QString::fromStdString(bases_.Ruta("no/hay/Contri.txt")) : ruta_;
        const QByteArray antes("ANTERIOR\r\n");
        // Only the refused case has an earlier file whose survival can be checked.
        if (!c.carpetaMala) Poner(ruta, antes);
        mensajes_.Olvidar();
        EXPECT_FALSE(ExportarContribuyentes(ruta));
        ASSERT_FALSE(mensajes_.Mostrados().empty());
        // The last message shown is taken as the failure.
        const ui::Mensaje& m = mensajes_.Mostrados().back();
        // The folder case's message goes on with the path, so only its start is compared.
        EXPECT_TRUE(m.texto.startsWith(QString::fromUtf8(c.contiene))) << m.texto.toStdString();
        EXPECT_EQ(m.titulo, Texto(210));
        EXPECT_EQ(m.icono(), ui::mb::Exclamation);
        if (c.carpetaMala) {
            EXPECT_FALSE(QFile::exists(ruta));
        } else {
            EXPECT_EQ(Leer(ruta), antes);
        }
    }
}

// A disk that takes only part of the file: the user is told so in words, as a folder that does
// not exist is told, and the file that was there before is left whole, with its permissions, and
// nothing beside it.
TEST_F(Exportacion, AFullDiskIsToldInWordsAndKeepsTheEarlierFile) {
    for (int32_t i = 1; i <= 30; ++i) Elegir(ConClave(i));
    const std::filesystem::path carpeta = bases_.Ruta("destino");
    std::filesystem::create_directories(carpeta);
    const QString ruta = QString::fromStdString((carpeta / "Contri.txt").string());
    // The earlier file is 890 bytes, well within the 4 KB the disk takes.
    const QByteArray antes = QByteArray("ANTERIOR\r\n").repeated(89);
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    const Caso casos[] = {
        {"C", "No se ha podido escribir el fichero %1: el fichero ha llegado al tamaño máximo que el sistema permite.\r\n\r\nNo se ha exportado ningún "
              "contribuyente; el fichero anterior, si existía, no ha cambiado."},
        {"E", "Ezin izan da %1 fitxategia idatzi: fitxategiak sistemak uzten duen gehieneko tamaina hartu du.\r\n\r\nEz da zergadunik esportatu; aurreko "
              "fitxategia, baldin bazegoen, ez da aldatu."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        Poner(ruta, antes);
        namespace fs = std::filesystem;
        // 0640 is set explicitly so that the permissions kept by the writer can be told apart from
        // a default.
        const fs::perms permisos = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
        fs::permissions(ruta.toStdString(), permisos);
        // 30 lines are 5,340 bytes: the disk takes 4 KB of them.
        const std::string dicho = prueba::ConDiscoLleno(4096, [&] {
            mensajes_.Olvidar();
            mensajes_.Responder(ui::mb::Yes);  // replace the earlier file
            const bool hecho = ExportarContribuyentes(ruta);
            QByteArray salida(1, hecho ? '1' : '0');
            for (const ui::Mensaje& m : mensajes_.Mostrados())
                salida += m.texto.toUtf8() + '\x1f' + m.titulo.toUtf8() + '\x1f' + QByteArray::number(m.icono()) + '\0';
            return salida.toStdString();
        });
        ASSERT_FALSE(dicho.empty()) << "the child ended without an answer";
        EXPECT_EQ(dicho[0], '0') << "the export was told as done";
        // Splitting on NUL leaves an empty piece after the last message, so two messages give
        // three pieces.
        const QList<QByteArray> mensajes = QByteArray::fromStdString(dicho).mid(1).split('\0');
        // The question before replacing the file, then the failure.
        ASSERT_EQ(mensajes.size(), 3);
        const QList<QByteArray> fallo = mensajes[1].split('\x1f');
        ASSERT_EQ(fallo.size(), 3);
        // %1 in the expected text stands for the file's path.
        EXPECT_EQ(QString::fromUtf8(fallo[0]), QString::fromUtf8(c.texto).arg(ruta));
        EXPECT_EQ(QString::fromUtf8(fallo[1]), Texto(210));
        EXPECT_EQ(fallo[2].toInt(), ui::mb::Exclamation);
        // The failure box is rebuilt from what the child reported and saved as a picture for each
        // language.
        const ui::Mensaje visto{QString::fromUtf8(fallo[0]), QString::fromUtf8(fallo[1]), fallo[2].toInt()};
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(visto), QStringLiteral("exportar-disco-lleno-") + c.idioma));
        EXPECT_EQ(Leer(ruta), antes);
        EXPECT_EQ(fs::status(ruta.toStdString()).permissions(), permisos);
        // Hidden files are listed too, so a temporary file left beside Contri.txt would show up.
        EXPECT_EQ(QDir(QString::fromStdString(carpeta.string())).entryList(QDir::Files | QDir::Hidden), QStringList{"Contri.txt"});
    }
}

// Every file the program writes whole replaces the file it is given with that file's permissions,
// makes a new one its owner's alone, and through a symbolic link writes the file the link names:
// the export, the import's and the data copy's error files, a printed page and a backup, over a
// file only its owner may read, one its group reads too, a link to such a file in another folder,
// and where there is none. Nothing is left beside either.
TEST_F(Exportacion, EveryWholeFileKeepsThePermissionsOfTheFileItReplacesAndFollowsALink) {
    namespace fs = std::filesystem;
    // One taxpayer is chosen so that the export writes a line.
    Elegir(ConClave(1));
    const fs::path carpeta = bases_.Ruta("escritos"), otra = bases_.Ruta("enlazados");
    fs::create_directories(carpeta);
    fs::create_directories(otra);
    const QString entrada = QString::fromStdString((carpeta / "Entrada.txt").string());
    // A one-line input that cannot be imported, so the import writes an error file.
    Poner(entrada, QByteArray("MAL\r\n"));
    // An earlier installation whose copy lists a row: two taxpayers with one identity number. The
    // copy goes into a user database of the folder, whose error file lies beside it.
    BaseAnterior anterior(bases_);
    {
        Sqlite base(anterior.Ruta(), true);
        for (int32_t i : {2, 3}) prueba::Guardar(base, i);
        base.Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = (SELECT min(T02_DNIC) FROM T02_CONTRIBUYENTES)");
    }
    const fs::path usuario = carpeta / "Usuario.mdb";
    // Each path gives a file name inside carpeta and a function that writes a file under that
    // name.
    struct Camino {
        const char* que;
        const char* nombre;  // the file written, in `carpeta`
        std::function<void(const QString&)> escribir;
    };
    const Camino caminos[] = {
        {"the export", "Contri.txt",
         [this](const QString& f) {
             mensajes_.Responder(ui::mb::Yes);
             EXPECT_TRUE(ExportarContribuyentes(f));
         }},
        {"the import's error file", "Errores.txt",
         [&entrada](const QString&) { EXPECT_TRUE(ImportarContribuyentes(entrada, true).hecho); }},
        {"a printed page", "60A-000001.pdf", [](const QString& f) { impresora::EscribirEntero(f, QByteArray("%PDF-1.4\n")); }},
        {"the data copy's error file", "ErroresTraspaso.txt",
         [&](const QString&) {
             // The user database is copied afresh each time, so every run of the data copy finds
             // the same data and makes one note.
             fs::copy_file(bases_.Mod(), usuario, fs::copy_options::overwrite_existing);
             const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(anterior.Ruta()), QString::fromStdString(usuario.string()));
             EXPECT_TRUE(r.Hecho());
             EXPECT_EQ(r.notas, 1);
         }},
        {"a backup", "QuelvaMod_bak.mdb",
         [this](const QString& f) { SvrOrbeLib::CopiarEnFicheroNuevo(bases_.Mod(), f.toStdString()); }},
    };
    struct Caso {
        const char* que;
        mode_t modo;
        bool enlace;
        // When true, no earlier file exists and the writer must make one.
        bool nuevo = false;
    };
    // A new file holds taxpayers' data: the account's alone, whatever an office's file creation mask.
    const Caso casos[] = {{"only its owner reads it", 0600, false},
                          {"its group reads it", 0640, false},
                          {"a link to it", 0600, true},
                          {"no file yet, under the mask 022", 0600, false, true}};
    for (const Camino& k : caminos) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(k.que) + ", " + c.que);
            const fs::path nombre = carpeta / k.nombre;
            // With a link, the real file lives in otra and carpeta holds only the link.
            const fs::path fichero = c.enlace ? otra / k.nombre : nombre;
            // Removing a link removes the link, not its target, so each case starts from nothing
            // in carpeta.
            fs::remove(nombre);
            if (!c.nuevo) {
                Poner(QString::fromStdString(fichero.string()), QByteArray("ANTERIOR\r\n"));
                // chmod sets the exact mode, free of the process's file creation mask.
                ASSERT_EQ(chmod(fichero.c_str(), c.modo), 0);
            }
            // The link is relative, "../enlazados/<name>", and resolves from carpeta into otra.
            if (c.enlace) fs::create_symlink(fs::path("..") / "enlazados" / k.nombre, nombre);
            mensajes_.Olvidar();
            // Under mask 022 a file created with mode 0666 would be 0644. Expecting 0600 for a new
            // file shows the writer sets the mode itself. The old mask is restored after the
            // write.
            const mode_t mascara = umask(022);
            k.escribir(QString::fromStdString(nombre.string()));
            umask(mascara);
            // The earlier content must be gone, so the write reached the real file and not only
            // the link.
            EXPECT_NE(Leer(QString::fromStdString(fichero.string())), QByteArray("ANTERIOR\r\n"));
            struct stat st {};
            ASSERT_EQ(stat(fichero.c_str(), &st), 0);
            // The low twelve bits cover the permission bits plus setuid, setgid and sticky.
            EXPECT_EQ(st.st_mode & 07777, c.modo);
            // A link must still be a link afterwards, and a plain file must still be a plain file.
            EXPECT_EQ(fs::is_symlink(nombre), c.enlace);
            // No dot-named file may be left in either folder after the write.
            for (const fs::path& d : {carpeta, otra})
                for (const auto& e : fs::directory_iterator(d))
                    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
        }
    }
}

}  // namespace
