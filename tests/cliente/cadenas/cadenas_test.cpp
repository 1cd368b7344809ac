/*
 * Checks the string table behind LoadResString. Each Spanish text has an id from 1 to kUltimo, and
 * its Basque text sits at the same id plus kVasco. The tests check that every id in both ranges
 * loads, and that any other id raises vb::Error with kErrRecursoNoEncontrado and the id in its
 * message. They also check that fixed texts match word for word, that unused ids are empty in both
 * languages, and that access keys survive translation. One test reads the table ahead on another
 * thread. AnalizarCadenas is tested on its text format: an id, a tab, then the text with escapes,
 * while blank lines and lines starting with '#' are skipped. A bad line raises an error that names
 * it.
 */
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <set>
#include <string>
#include <thread>

#include "General/Recursos.h"
#include "vb/Error.h"

namespace {

// Offset from a Spanish id to its Basque text; for example, 332 becomes 10332.
constexpr int kVasco = 10000;
// Highest id in each language; UnknownIdRaisesAnErrorNamingIt expects 433 and 10433 to be unknown.
constexpr int kUltimo = 432;

// The expected texts are UTF-8 literals with accents, so they are decoded as UTF-8 before they are
// compared.
QString S(const char* texto) { return QString::fromUtf8(texto); }

// Returns the vb::Error that f throws. When f throws nothing, it returns an error numbered 0,
// which the tests read as "no error raised". Any other exception type passes through.
vb::Error errorDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error(0, "", "");
}

// Texts whose two languages are fixed: captions, menu items, messages and checks of every window.
struct Par {
    // Spanish id; the Basque text is looked up at id + kVasco.
    int id;
    const char* es;
    const char* eu;
};
// Ids 361 to 364 hold the other language's wording: their Spanish text is Basque and the reverse,
// which PairedIdsReadTheCurrentLanguageFirst relies on.
const Par kAmbasLenguas[] = {
    {3, "Datos del Contribuyente", "Zergadunaren datuak"},
    {4, "&Cancelar", "&Utzi"},
    {6, "&Aceptar", "&Ados"},
    {9, "Dni extranjero", "Atzerriko NA"},
    {13, "Vía", "Kalea"},
    {22, "Nº", "Zk."},
    {26, "DNI-CIF:", "NA-IFK:"},
    {28, "El campo DNI-CIF es erróneo o carece de dígito de control.", "NA-IFK eremua okerra da edo ez du kontrol digiturik"},
    {33, "El Código de Provincia y el Código Postal no coinciden", "Probintzia kodea eta Posta kodea ez datoz bat"},
    {35, "Los tres últimos dígitos del Código Postal deben ser distintos de cero", "Posta kodearen azken hiru digituak zeroz bestekoak izango dira"},
    {41, "No se puede dar de alta al nuevo contribuyentes. Ya existe un contribuyente con ese nuevo DNI", "Ezin da sartu zergaduna berria. NA hori duen beste zergadun bat dago"},
    {42, "Ya existe un contribuyente con ese DNI, no se pueden modificar los datos", "Ezin dira aldatu datuak. Na hori duen beste zergadun bat dago"},
    {54, "Nueva declaración", "Aitorpen berria"},
    {57, "   &Datos", "   &Datuak"},
    {59, " &Atrás", " &Atzera"},
    {61, "  &Eliminar", "   &Deuseztatu"},
    {63, "Haga clic en la cabecera de la lista sobre el campo por el que desea ordenar ", "Sakatu zerrendaren goiburuan ordenatzeko hautatu duzun eremuaren gainean "},
    {65, "No existen datos que cumplan la condición. ", "Ez dago baldintza hori betetzen duen daturik. "},
    {78, "         &Declaraciones", "         Ai&torpenak"},
    {84, "Es necesario borrar todas las declaraciones en las  que aparece el contribuyente que se quiere eliminar", "Deuseztatu nahi den zergadunaren aitorpen guztiak ezabatu behar dira"},
    {85, "¿Está seguro que desea eliminar el contribuyente: ", "Ziur al zaude "},
    {86, " - ", " - "},
    {87, " ?", " zergaduna deuseztatu nahi duzula?"},
    {88, "Haga clic en la cabecera de la lista sobre el campo NOMBRE o DNI para ordenar ", "Sakatu zerrendaren goiburuan, Izena edo NA eremuaren gainean, ordenatzeko "},
    {89, " contribuyente(s) seleccionado(s) ", " zergadun hautatu d(ir)a "},
    {98, "Datos Declaración", "Aitorpen datuak"},
    {101, "Ptas.", "Pzta."},
    {113, "NºProtocolo:", "Protokolo zk.:"},
    {115, "Acto Jurídico:", "identifikazioa:"},
    {116, "Identificación del", "Egintza juridikoaren"},
    {124, "Base Imponible ...................................................................", "Oinarri ezargarria ................................................................."},
    {127, "..........................................", ".........................................."},
    {129, "Base Liquidable = Base Imp. - Reducción ...........................", "Oinarri likid. = Oinarri ezarg. - Murrizpena ............................."},
    {140, "La Fecha de Devengo introducida no es correcta", "Sortzapen data okerra da"},
    {141, "Error en la Introducción de Datos", "Datuak oker sartu dira"},
    {143, "dd/mm/yyyy", "yyyy/mm/dd"},
    {145, "Debe seleccionar uno de los códigos de la lista", "Zerrendako kodeetako bat hautatu behar dira"},
    {146, "La declaración debe tener un sujeto pasivo", "Aitorpenean subjektu pasibo bakar bat jarri behar da"},
    {153, "La declaración debe tener ninguno o más de un transmitente", "Aitorpenean 0 eskualdatzaile edo bat baino gehiago jarri behar dira"},
    {154, "La suma de los porcentajes de participación de los sujetos pasivos debe ser 100", "Subjektu pasiboen partaidetza portzentaien batura 100 izango da"},
    {162, "No se ha introducido ninguna Referencia Catastral ó Recibo IBI", "Ez da sartu erreferentzia katastralik edo OHZren erreziburik"},
    {163, "¿Desea continuar?", "Jarraitu nahi al duzu?"},
    {166, "La Base Imponible debe ser mayor o igual que el Valor Declarado", "Oinarri ezargarria Balio aitortua baino handiagoa edo berdina izango da"},
    {168, "El Valor Declarado introducido es mayor que la Base Imponible", "Balio aitortua handiagoa da Oinarri ezargarria baino"},
    {202, "Abrir Declaración", "Ireki aitorpena"},
    {210, "Exportar Contribuyente", "Esportatu zergaduna"},
    {216, "Haga clic sobre el campo a seleccionar e inserte criterio de selección ", "Sakatu ezazu hautatu beharreko eremuaren gainean eta sartu hautapen irizpidea"},
    {220, "                              No hay disquete en la unidad", "                              Ez dago disketerik unitatean"},
    {222, "El archivo ya existe. ¿Desea sobreescribirlo?", "Hautatutako fitxategia lehenagotik dago. Gainean idatzi nahi al duzu?"},
    {223, "Confirmación...", "Baieztapena..."},
    {224, "Seleccione en la lista inferior los dni de los contribuyentes que desee exportar ", "Hautatu, beheko zerrendan, esportatu nahi dituzun zergadunen NA agiriak "},
    {226, "    Opciones Impresora", "     Inprimagailuaren aukerak "},
    {230, "Copia Informática", "Informatikarako kopia"},
    {234, "Con Presentador", "Aurkezlearekin"},
    {237, "Importar los contribuyentes", "Inportatu zergadunak"},
    {241, "0", "0"},
    {247, "      Modificar", "      Aldatu"},
    {249, "Consulte el fichero para  visualizar los errores de importación :", "Kontsultatu fitxategia inportazio akatsak bistaratzeko :"},
    {252, "¿Está seguro que desea sustituirlo?", "Ziur al zaude ordeztu nahi duzula?"},
    {253, "&Salir", "I&rten"},
    {255, "Todos los contribuyentes que desea importar son erróneos", "Inportatu nahi dituzun zergadun guztiak okerrak dira"},
    {259, "Sus datos han sido importados correctamente", "Zure datuak behar bezala inportatu dira"},
    {260, "No existe el fichero que se desea importar", "Ez dago inportatu nahi duzun fitxategia"},
    {261, "ERROR Nº: ", "Akats zk.: "},
    {266, "Datos del Presentador", "Aurkezlearen datuak"},
    {267, "Guardar datos del presentador", "Gorde aurkezlearen datuak"},
    {268, "Teléfono:", "Telefonoa:"},
    {296, "Selección de Idioma", "Hautatu Hizkuntza"},
    {297, "Idioma", "Hizkuntza"},
    {298, "&Castellano", "&Gaztelera"},
    {299, "&Euskera", "&Euskara"},
    {332, "Quelvaro", "Bilortzak"},
    {335, "&Declaración", "&Aitorpena"},
    {343, "-", "-"},
    {344, "d1", "d1"},
    {352, "&Presentador", "A&urkezlea"},
    {356, "&Utilidades", "Au&kerak"},
    {360, "A&yuda", "&Laguntza"},
    {361, "Hautatu Hizkuntza", "Selección de Idioma"},
    {362, "Hizkuntza", "Idioma"},
    {363, "Euskara", "Euskera"},
    {364, "Gaztelania", "Castellano"},
    {367, "No es posible imprimir. No hay impresoras instaladas.", "Ezin da inprimatu. Ez dago inprimagailurik instalatuta"},
    {370, "El fichero ya está abierto", "Fitxategia irekita dago jadanik"},
    {372, "El DNI-CIF es obligatorio", "NA-IFK derrigorrezkoa da"},
    {386, "El Tipo DNI no tiene un valor válido: 'O' ó 'N'", "NA motak ez du balio baliagarririk: 'O' edo 'N'"},
    {390, "Al no ser la provincia Arvenza, el Código de Municipio debe ser 000", "Probintzia Arvenza ez denez, udalerri kodeak 000 izan behar du"},
    {397, "Linea ", ". lerroa"},
    {398, "No se han importado todos los datos", "ez dira inportatu datu guztiak"},
    {399, "la operación:", "identifikazioa:"},
    {400, "Identificación de", "Eragiketaren"},
    {402, "Este proceso de traspaso realiza una copia de los datos de las declaraciones, contribuyentes y presentadores existentes en una instalación anterior de la aplicación de QUELVARO.", "Datuak lekuz aldatzean, BILORTZAK aplikazioaren lehenagoko instalazio batean dauden aitorpenei, zergadunei eta aurkezleei buruzko datuen kopia bat egiten da."},
    {405, "El nombre de la Base de datos es incorrecto.", "Datu basearen izena okerra da."},
    {407, "La Base de datos a importar debe ser distinta de la Base de datos de trabajo.", "Inportatzeko datu basea eta oraingo datu basea desberdinak izan behar dira."},
    {408, "Declaraciones:", "Aitorpenak:"},
    {411, "Traspasar datos", "Datuak lekualdatu"},
    {414, "Copia Registro", "Erregistroaren kopia"},
    {415, "Impuesto sobre Quelvaro Patrimoniales y Actos Jurídicos Documentados.", "Ondare Bilortzen eta Egintza Juridiko Dokumentatuen gaineko Zerga."},
    {417, "El programa de ayuda QUELVARO permite confeccionar desde un ordenador personal las declaraciones correspondientes al Impuesto sobre Quelvaro Patrimoniales y Actos Jurídicos Documentados de los modelos 60A, 60S, 60T y 620.", "BILORTZEN laguntza programak aukera ematen du Ondare Bilortzen eta Egintza Juridiko Dokumentatuen gaineko Zergaren aitorpenak ordenadore pertsonal bat erabiliz egiteko, 60A, 60S, 60T eta 620 ereduetan."},
    {418, "Buscando actualización", "Eguneratzea bilatzen"},
    {419, "Actualizar Ahora", "Eguneratu orain"},
    {422, "Activar actualizaciones al iniciar programa ", "Aktibatu eguneratzea programa hastean"},
    {423, "No dispone de conexión a Internet en estos momentos o el servidor se encuentra inactivo", "Momentu honetan ez daukazu Interneterako konexiorik edo zerbitzaria ez dago atzigarri"},
    {425, "Error en la recuperación o lectura de los datos de actualización.", "Akatsa gertatu da eguneratze datuak berreskuratu edo irakurtzean"},
    {426, "Fallo en la conexión", "Konexio akatsa gertatu da"},
    {427, "Datos erroneos", "Datu okerrak dira"},
    {428, "Preferencias", "Lehentasunak"},
    {429, "Crear copia de seguridad", "Segurtasun kopia sortu"},
    {431, "Asistencia on-line", "On-line laguntza"},
    {432, "Descripción del servicio", "Deskripzioa"},
};

// Texts whose Spanish wording is fixed; their Basque one is ours.
struct Castellano {
    // Only the Spanish id is checked, so the Basque text at id + kVasco may change freely.
    int id;
    const char* es;
};
// These are compared in Spanish only, by SpanishTextsStandVerbatim.
const Castellano kCastellano[] = {
    {43, "Declaraciones de un Contribuyente"},
    {51, "   &Copiar"},
    {55, "       &Imprimir"},
    {67, "Haga clic en la cabecera de la lista sobre el campo por el que desea ordenar (excepto Importe y Clave S-T) "},
    {70, "Haga clic sobre el campo a seleccionar (excepto Importe y Clave S-T) e inserte criterio de selección "},
    {71, "¿Está seguro que desea eliminar la declaración "},
    {73, " con todos los intervinientes que pudiera tener?"},
    {75, "Fecha no válida"},
    {76, "Error en la introducción de la fecha"},
    {93, "Lista de selección de contribuyente"},
    {95, "Volver a la pantalla Datos Interviniente"},
    {169, "Es necesario guardar la declaración actual para realizar la impresión"},
    {170, "¿Desea guardar la declaración?"},
    {171, "El valor declarado debe ser menor o igual que la base imponible"},
    {176, "Nro. de matrícula:"},
    {184, "Base Imp. * Tipo Impositivo"},
    {185, "La Fecha de Transmisión introducida no es correcta"},
    {197, "La Fecha de Matriculación debe ser menor o igual que la Fecha de Transmisión"},
    {200, "La Base Imponible debe ser mayor o igual que el Precio de la compraventa"},
    {201, "El precio de la compraventa debe ser menor o igual que la base imponible"},
    {203, "Imprimir declaración"},
    {204, "Haga clic en la cabecera de la lista sobre el campo por el que desea ordenar (excepto Importe) "},
    {207, "Haga clic sobre el campo a seleccionar (excepto Importe) e inserte criterio de selección "},
    {269, "No se puede dar de alta al nuevo presentador. Ya existe un presentador con ese nuevo DNI"},
    {270, "Ya existe un presentador con ese DNI, no se pueden modificar los datos"},
    {275, "Contador Número Declaraciones:"},
    {282, "          &Declaraciones"},
    {284, "Es necesario borrar todas las declaraciones en las que aparece el presentador que se quiere eliminar"},
    {285, "¿Está seguro que desea eliminar el presentador "},
    {292, "Volver a la pantalla Datos Declaracion"},
    {303, "      &Contribuyentes"},
    {310, "No se puede dar de alta al nuevo interviniente. Ya existe un interviniente con ese nuevo DNI"},
    {313, "El Porcentaje de Participación tiene que ser distinto de cero"},
    {314, "Valor no Válido"},
    {315, "Lista de Intervinientes asociados a una Declaración"},
    {318, "Nº Sujetos Pasivos :"},
    {325, "El DNI del presentador es erróneo o carece del dígito de control"},
    {327, " ?"},
    {330, "No existen intervinientes asociados a la declaración "},
    {331, " interviniente(s) seleccionado(s). "},
    {366, "Eliminar la declaración seleccionada"},
    {368, "Eliminar el presentador seleccionado"},
    {369, "Base Imponible"},
    {396, "Acto Jurídico:"},
};

// Ids that no window shows: they exist, empty, in both languages.
const std::set<int> kSinUso = {1,   2,   142, 144, 160, 161, 186, 187, 198, 208,
                               209, 218, 219, 221, 250, 251, 256, 257, 258, 263,
                               264, 265, 278, 279, 359, 371, 412, 413, 416, 424};

}  // namespace

// Unused ids are included: they must load as empty texts rather than throw.
TEST(StringTable, HoldsEveryIdOfBothLanguages) {
    for (int n = 1; n <= kUltimo; ++n) {
        SCOPED_TRACE(n);
        EXPECT_NO_THROW(LoadResString(n));
        EXPECT_NO_THROW(LoadResString(n + kVasco));
    }
}

// The table read ahead on another thread while this one asks for its texts.
TEST(StringTable, ReadAheadOnAnotherThreadWhileTextsAreAskedFor) {
    // PrepararTextos runs on another thread while this thread looks up a text. The lookup must
    // still return the right text, whether it waits for the read-ahead or reads the table itself.
    std::thread hilo(PrepararTextos);
    EXPECT_EQ(LoadResString(332), QStringLiteral("Quelvaro"));
    // The Basque lookup comes after the join, so the read-ahead is also shown to leave the table
    // whole.
    hilo.join();
    EXPECT_EQ(LoadResString(10332), QStringLiteral("Bilortzak"));
}

TEST(StringTable, UnknownIdRaisesAnErrorNamingIt) {
    // The ids fall below the range (0, -1), just past it (433), between the two ranges (9999, and
    // 10000, which is the Basque offset of 0), past the Basque range (10433) and far beyond it
    // (20001).
    for (int id : {0, -1, 433, 9999, 10000, 10433, 20001}) {
        SCOPED_TRACE(id);
        const vb::Error e = errorDe([&] { LoadResString(id); });
        EXPECT_EQ(e.number(), kErrRecursoNoEncontrado);
        // The message must quote the id, for example '433', so it names the id that was asked for.
        EXPECT_NE(e.description().find("'" + std::to_string(id) + "'"), std::string::npos)
            << e.description();
    }
}

TEST(StringTable, UsedIdsHaveTextInBothLanguagesAndUnusedOnesAreEmpty) {
    for (int n = 1; n <= kUltimo; ++n) {
        SCOPED_TRACE(n);
        // An id is used unless it is listed in kSinUso.
        const bool usado = kSinUso.count(n) == 0;
        // A text is non-empty exactly when its id is used, and this holds in both languages.
        EXPECT_EQ(!LoadResString(n).isEmpty(), usado);
        EXPECT_EQ(!LoadResString(n + kVasco).isEmpty(), usado);
    }
}

// Every text in kAmbasLenguas is compared in both languages, including texts made only of spaces
// and punctuation, such as 86.
TEST(StringTable, QuotedTextsStandVerbatimInBothLanguages) {
    for (const auto& t : kAmbasLenguas) {
        SCOPED_TRACE(t.id);
        EXPECT_EQ(LoadResString(t.id), S(t.es));
        EXPECT_EQ(LoadResString(t.id + kVasco), S(t.eu));
    }
}

TEST(StringTable, SpanishTextsStandVerbatim) {
    for (const auto& t : kCastellano) {
        SCOPED_TRACE(t.id);
        EXPECT_EQ(LoadResString(t.id), S(t.es));
    }
}

// Each text must have as many '&' access keys in Basque as in Spanish; for example, 253 has
// "&Salir" and "I&rten", one each. The message shows both texts when the counts differ.
TEST(StringTable, AccessKeysSurviveTranslation) {
    for (int n = 1; n <= kUltimo; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(LoadResString(n).count(u'&'), LoadResString(n + kVasco).count(u'&'))
            << LoadResString(n).toStdString() << " / " << LoadResString(n + kVasco).toStdString();
    }
}

// The language window builds each caption from two ids: first the one in the current language (296
// to 299), then its counterpart at 361 to 364, which is in the other language. With idioma 0, 296
// + "/" + 361 gives the Spanish title first. With kVasco, 10296 + "/" + 10361 puts the Basque one
// first.
TEST(StringTable, PairedIdsReadTheCurrentLanguageFirst) {
    const struct {
        int idioma;
        const char* titulo;
        const char* castellano;
        const char* euskera;
    } casos[] = {
        {0, "Selección de Idioma/Hautatu Hizkuntza", "&Castellano\r\rGaztelania", "&Euskera\r\rEuskara"},
        {kVasco, "Hautatu Hizkuntza/Selección de Idioma", "&Gaztelera\r\rCastellano", "&Euskara\r\rEuskera"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        EXPECT_EQ(LoadResString(296 + c.idioma) + "/" + LoadResString(361 + c.idioma), S(c.titulo));
        EXPECT_EQ(LoadResString(297 + c.idioma) + "/" + LoadResString(362 + c.idioma),
                  c.idioma == 0 ? S("Idioma/Hizkuntza") : S("Hizkuntza/Idioma"));
        // The Spanish option is 298 joined by two carriage returns to 364. For example,
        // "&Castellano" + "\r\r" + "Gaztelania" in Spanish, and "&Gaztelera" + "\r\r" +
        // "Castellano" in Basque.
        EXPECT_EQ(LoadResString(298 + c.idioma) + "\r\r" + LoadResString(364 + c.idioma), S(c.castellano));
        EXPECT_EQ(LoadResString(299 + c.idioma) + "\r\r" + LoadResString(363 + c.idioma), S(c.euskera));
    }
}

TEST(StringTableText, ReadsEscapesCommentsBlanksAndLineEnds) {
    // Each entry line is a numeric id, one tab, then the text. Lines that start with '#' and blank
    // lines are skipped.
    const auto tabla = AnalizarCadenas(
        "# comment\n"
        "\n"
        "5\ta\\tb\\nc\\rd\\\\e\n"
        "7\t  two blanks at each end  \n"
        "8\t\n"
        "9\tsaved with CR LF\r\n"
        "10\t# not a comment\n");
    // The comment and the blank line add no entries, leaving the five ids 5, 7, 8, 9 and 10.
    EXPECT_EQ(tabla.size(), 5);
    EXPECT_EQ(tabla.value(5), QString("a\tb\nc\rd\\e"));
    // The text is kept exactly as written after the tab, with its blanks at both ends.
    EXPECT_EQ(tabla.value(7), QString("  two blanks at each end  "));
    // A tab followed by nothing still makes an entry, whose text is empty.
    EXPECT_TRUE(tabla.contains(8));
    EXPECT_EQ(tabla.value(8), QString());
    // A carriage return before the line feed is dropped, so files saved with CR LF read the same
    // as LF files.
    EXPECT_EQ(tabla.value(9), QString("saved with CR LF"));
    // '#' marks a comment only at the start of a line; after the tab it is part of the text.
    EXPECT_EQ(tabla.value(10), QString("# not a comment"));
}

TEST(StringTableText, RejectsMalformedLinesNamingThem) {
    const struct {
        const char* contenido;
        const char* linea;
    } casos[] = {
        {"1\tuno\n12 no tab\n", "line 2"},
        {"x\ttext\n", "line 1"},
        {"1\tuno\n\n1\tagain\n", "line 3"},
        {"1\tunknown \\q escape\n", "line 1"},
        {"1\tuno\n2\tends in a backslash\\\n", "line 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido);
        const vb::Error e = errorDe([&] { AnalizarCadenas(c.contenido); });
        // A non-zero number shows that AnalizarCadenas threw, since errorDe returns 0 only when
        // nothing was thrown.
        EXPECT_NE(e.number(), 0);
        EXPECT_NE(e.description().find(c.linea), std::string::npos) << e.description();
    }
}
