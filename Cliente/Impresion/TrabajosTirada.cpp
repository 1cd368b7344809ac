#include "TrabajosTirada.h"

#include "Cabecera.h"
#include "General/general.h"

namespace {

// Each copy in a word of plain letters, Spanish and Basque.
struct PalabraCopia {
    const char* copia;
    const char* castellano;
    const char* euskera;
};

constexpr PalabraCopia kPalabras[] = {
    {"BO", "borrador", "zirriborroa"},
    {"IF", "informatica", "informatika"},
    {"AD", "administracion", "administrazioa"},
    {"IT", "interesado", "interesatua"},
    {"RE", "registro", "erregistroa"},
    {"BA", "banco", "diruetxea"},
};

QString NombreCopia(const QString& copia) {
    for (const PalabraCopia& n : kPalabras)
        if (copia == QLatin1String(n.copia)) return SegunIdioma(QLatin1String(n.castellano), QLatin1String(n.euskera));
    return copia.toLower();
}

QString Minuscula(QString texto) {
    if (!texto.isEmpty()) texto[0] = texto[0].toLower();
    return texto;
}

// The copy as its caption names it, in the language of the interface: "ejemplar para el
// interesado"; with the page of its annex.
QString QueSeImprime(const TrabajoTirada& t) {
    const QStringList pie = TextoEjemplar(t.copia).split(QStringLiteral(" / "));
    const QString copia = pie.size() == 2 ? Minuscula(SegunIdioma(pie[1], pie[0])) : t.copia;
    if (t.anexo == 0) return copia;
    const QString n = QString::number(t.anexo);
    return copia + SegunIdioma(QStringLiteral(", anexo ") + n, QStringLiteral(", ") + n + QStringLiteral(". eranskina"));
}

}  // namespace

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
