#include "Recursos.h"

#include <QFile>
#include <QList>

#include "Compartido.h"
#include "vb/Error.h"

namespace {

const char* const kFuente = "Quelvaro";
const char* const kRecurso = ":/cadenas.tsv";

[[noreturn]] void FallarLinea(int linea, const QString& motivo) {
    throw vb::Error(vb::err::InvalidProcedureCall, kFuente,
                    QStringLiteral("cadenas.tsv, line %1: %2").arg(linea).arg(motivo).toStdString());
}

QString Desescapar(const QString& texto, int linea) {
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\\') {
            resultado += c;
            continue;
        }
        if (++i == texto.size()) FallarLinea(linea, QStringLiteral("a backslash ends the text"));
        switch (texto[i].unicode()) {
        case u't': resultado += u'\t'; break;
        case u'n': resultado += u'\n'; break;
        case u'r': resultado += u'\r'; break;
        case u'\\': resultado += u'\\'; break;
        default: FallarLinea(linea, QStringLiteral("unknown escape \\%1").arg(texto[i]));
        }
    }
    return resultado;
}

const QHash<int, QString>& Tabla() {
    static const QHash<int, QString> tabla = [] {
        QFile fichero(QString::fromLatin1(kRecurso));
        if (!fichero.open(QIODevice::ReadOnly))
            throw vb::Error(kErrRecursoNoEncontrado, kFuente,
                            std::string("The string table ") + kRecurso + " cannot be read");
        return AnalizarCadenas(fichero.readAll());
    }();
    return tabla;
}

}  // namespace

QHash<int, QString> AnalizarCadenas(const QByteArray& contenido) {
    QHash<int, QString> tabla;
    const QList<QByteArray> lineas = contenido.split('\n');
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        const int linea = static_cast<int>(n + 1);
        QByteArray bytes = lineas[n];
        if (bytes.endsWith('\r')) bytes.chop(1);  // a file saved with CR LF line ends
        const QString texto = QString::fromUtf8(bytes);
        if (texto.isEmpty() || texto.startsWith(u'#')) continue;
        const qsizetype tab = texto.indexOf(u'\t');
        if (tab < 0) FallarLinea(linea, QStringLiteral("no TAB after the id"));
        bool esNumero = false;
        const int id = texto.left(tab).toInt(&esNumero);
        if (!esNumero) FallarLinea(linea, QStringLiteral("the id is not a number"));
        if (tabla.contains(id)) FallarLinea(linea, QStringLiteral("id %1 appears twice").arg(id));
        tabla.insert(id, Desescapar(texto.mid(tab + 1), linea));
    }
    return tabla;
}

QString LoadResString(int id) {
    const auto& tabla = Tabla();
    const auto it = tabla.constFind(id);
    if (it == tabla.constEnd())
        throw vb::Error(kErrRecursoNoEncontrado, kFuente,
                        "Resource with identifier '" + std::to_string(id) + "' not found");
    return *it;
}

QString Texto(int id) { return LoadResString(Idioma() + id); }
