/*
 * Builds the ordered list of print jobs for a run and the texts that go with them: the file-name
 * part of each job, the progress line, the question before replacing files, and the closing and
 * failure lines. TrabajosTirada turns copy codes into jobs. ParteTrabajo and NombreDocumento give
 * the pieces of a file name, and TextoImprimiendo names the same job for the window. Every text is
 * chosen through SegunIdioma, with the Spanish text first and the Basque one second.
 */
#include "TrabajosTirada.h"

#include <QDebug>

#include "Cabecera.h"
#include "General/MotivoFallo.h"
#include "General/general.h"
#include "vb/Causas.h"

namespace {

// Each copy in a word of plain letters, Spanish and Basque.
struct PalabraCopia {
    const char* copia;
    const char* castellano;
    const char* euskera;
};

// Copy codes with their plain-letter words; a code not listed here falls through to its own text
// in lower case.
constexpr PalabraCopia kPalabras[] = {
    {"BO", "borrador", "zirriborroa"},
    {"IF", "informatica", "informatika"},
    {"AD", "administracion", "administrazioa"},
    {"IT", "interesado", "interesatua"},
    {"RE", "registro", "erregistroa"},
    {"BA", "banco", "diruetxea"},
};

QString NombreCopia(const QString& copia) {
    // Looks the code up in kPalabras: "IT" gives "interesado" or "interesatua" by language, while
    // an unknown "XX" gives "xx".
    for (const PalabraCopia& n : kPalabras)
        if (copia == QLatin1String(n.copia)) return SegunIdioma(QLatin1String(n.castellano), QLatin1String(n.euskera));
    return copia.toLower();
}

QString Minuscula(QString texto) {
    // Only the first character is lowered, so the caption "Ejemplar para el interesado" becomes
    // "ejemplar para el interesado" and fits after "Imprimiendo 3 de 9: ".
    if (!texto.isEmpty()) texto[0] = texto[0].toLower();
    return texto;
}

// The copy as its caption names it, in the language of the interface: "ejemplar para el
// interesado"; with the page of its annex.
QString QueSeImprime(const TrabajoTirada& t) {
    const QStringList pie = TextoEjemplar(t.copia).split(QStringLiteral(" / "));
    // The caption is split on " / ": its second part serves Spanish and its first serves Basque. A
    // caption without exactly two parts leaves the raw copy code.
    const QString copia = pie.size() == 2 ? Minuscula(SegunIdioma(pie[1], pie[0])) : t.copia;
    if (t.anexo == 0) return copia;
    const QString n = QString::number(t.anexo);
    // Annex 2 adds ", anexo 2" in Spanish and ", 2. eranskina" in Basque.
    return copia + SegunIdioma(QStringLiteral(", anexo ") + n, QStringLiteral(", ") + n + QStringLiteral(". eranskina"));
}

// Names listed one a line; past the fifth, how many more.
constexpr qsizetype kNombresALaVista = 5;
QString ListaNombres(const QStringList& nombres) {
    // Seven names show the first five and then "y 2 más."; five or fewer show them all with no
    // extra line.
    QString lista = nombres.mid(0, kNombresALaVista).join(QLatin1Char('\n'));
    const qsizetype mas = nombres.size() - kNombresALaVista;
    if (mas > 0)
        lista += QLatin1Char('\n') + SegunIdioma(QStringLiteral("y %1 más."), QStringLiteral("eta beste %1.")).arg(mas);
    return lista;
}

}  // namespace

// Copies ["IT", "BA"] with 2 annexes give IT/0, IT/1, IT/2, BA/0. With 0 or a negative count of
// annexes, each copy gets only its own page.
std::vector<TrabajoTirada> TrabajosTirada(const QStringList& copias, int32_t anexos) {
    std::vector<TrabajoTirada> trabajos;
    for (const QString& copia : copias) {
        trabajos.push_back({copia, 0});
        if (copia == QLatin1String("BA")) continue;
        for (int32_t k = 1; k <= anexos; ++k) trabajos.push_back({copia, k});
    }
    return trabajos;
}

QString NombreDocumento(const QString& modelo, int32_t csde) {
    // The key is padded with leading zeros to six places: 123 gives "000123".
    return modelo + QLatin1Char('-') + QString::number(csde).rightJustified(6, QLatin1Char('0'));
}

QString ParteTrabajo(const TrabajoTirada& t) {
    const QString copia = NombreCopia(t.copia);
    if (t.anexo == 0) return copia;
    return copia + QLatin1Char('-') + SegunIdioma(QStringLiteral("anexo"), QStringLiteral("eranskina")) + QLatin1Char('-') +
           QString::number(t.anexo);
}

QString TextoImprimiendo(int k, int n, const TrabajoTirada& t) {
    const QString de = QString::number(k), total = QString::number(n);
    return SegunIdioma(QStringLiteral("Imprimiendo ") + de + QStringLiteral(" de ") + total,
                       QStringLiteral("Inprimatzen (") + de + QLatin1Char('/') + total + QLatin1Char(')')) +
           QStringLiteral(": ") + QueSeImprime(t);
}

QString PreguntaReemplazar(const QString& carpeta, const QStringList& nombres) {
    // Exactly one name takes the singular text with that name. Any other count, zero included,
    // takes the plural text with the count and the shortened list.
    if (nombres.size() == 1)
        return SegunIdioma(QStringLiteral("El fichero %1 ya existe en la carpeta «%2».\n\n¿Desea reemplazarlo?"),
                           QStringLiteral("«%2» karpetan badago dagoeneko %1 fitxategia.\n\nOrdeztu nahi duzu?"))
            .arg(nombres[0], carpeta);
    return SegunIdioma(QStringLiteral("Estos %1 ficheros ya existen en la carpeta «%2»:\n\n%3\n\n¿Desea reemplazarlos?"),
                       QStringLiteral("«%2» karpetan badaude dagoeneko %1 fitxategi hauek:\n\n%3\n\nOrdeztu nahi dituzu?"))
        .arg(QString::number(nombres.size()), carpeta, ListaNombres(nombres));
}

QString TextoFicherosGuardados(int n, const QString& carpeta) {
    if (n == 1)
        return SegunIdioma(QStringLiteral("El fichero PDF se ha guardado en la carpeta «%1»."),
                           QStringLiteral("PDF fitxategia «%1» karpetan gorde da."))
            .arg(carpeta);
    return SegunIdioma(QStringLiteral("Los %1 ficheros PDF se han guardado en la carpeta «%2»."),
                       QStringLiteral("%1 PDF fitxategiak «%2» karpetan gorde dira."))
        .arg(QString::number(n), carpeta);
}

QString TextoFicheroNoGuardado(const QString& fichero, int codigo, const QString& textoSistema) {
    // Only a cause outside the known ones sends the system's text to the log; the message shown
    // carries the classified cause.
    if (vb::CausaDe(codigo) == vb::CausaFallo::Otra) qWarning().noquote() << fichero << ":" << textoSistema;
    return FraseFallo(vb::Accion::Guardar, vb::ClaseFichero::Fichero, fichero, vb::CausaDe(codigo)) + QLatin1Char('\n') +
           SegunIdioma(QStringLiteral("La impresión se ha detenido; si ya había un fichero con ese nombre, sigue como estaba."),
                       QStringLiteral("Inprimaketa gelditu egin da; izen hori zuen fitxategirik bazegoen, lehen bezala dago."));
}
