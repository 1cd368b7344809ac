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

// A text of the table as it stands in the file: UTF-8 with its escapes, and its line.
struct TextoCrudo {
    QByteArrayView bytes;
    int linea = 0;
};

// Every text line of the table's text form by its id; the texts stay undecoded. A line without a
// TAB, an id that is no number or a repeated id raises vb::Error naming the line.
QHash<int, TextoCrudo> Indexar(const QByteArray& contenido) {
    QHash<int, TextoCrudo> indice;
    QByteArrayView resto(contenido);
    for (int linea = 1; !resto.isEmpty(); ++linea) {
        const qsizetype fin = resto.indexOf('\n');
        QByteArrayView bytes = fin < 0 ? resto : resto.first(fin);
        resto = fin < 0 ? QByteArrayView() : resto.sliced(fin + 1);
        if (bytes.endsWith('\r')) bytes.chop(1);  // a file saved with CR LF line ends
        if (bytes.isEmpty() || bytes.startsWith('#')) continue;
        const qsizetype tab = bytes.indexOf('\t');
        if (tab < 0) FallarLinea(linea, QStringLiteral("no TAB after the id"));
        bool esNumero = false;
        const int id = bytes.first(tab).toInt(&esNumero);
        if (!esNumero) FallarLinea(linea, QStringLiteral("the id is not a number"));
        if (indice.contains(id)) FallarLinea(linea, QStringLiteral("id %1 appears twice").arg(id));
        indice.insert(id, TextoCrudo{bytes.sliced(tab + 1), linea});
    }
    return indice;
}

QString Decodificar(const TextoCrudo& texto) { return Desescapar(QString::fromUtf8(texto.bytes), texto.linea); }

// The resource's table, indexed at the first text asked for; each text is decoded when it is
// asked for, since a start of the program shows few of them.
struct TablaPrograma {
    QByteArray contenido;
    QHash<int, TextoCrudo> indice;
};

const TablaPrograma& Tabla() {
    static const TablaPrograma tabla = [] {
        QFile fichero(QString::fromLatin1(kRecurso));
        if (!fichero.open(QIODevice::ReadOnly))
            throw vb::Error(kErrRecursoNoEncontrado, kFuente,
                            std::string("The string table ") + kRecurso + " cannot be read");
        TablaPrograma t{fichero.readAll(), {}};
        t.indice = Indexar(t.contenido);
        return t;
    }();
    return tabla;
}

}  // namespace

QHash<int, QString> AnalizarCadenas(const QByteArray& contenido) {
    QHash<int, QString> tabla;
    const QHash<int, TextoCrudo> indice = Indexar(contenido);
    for (auto it = indice.cbegin(); it != indice.cend(); ++it) tabla.insert(it.key(), Decodificar(it.value()));
    return tabla;
}

QString LoadResString(int id) {
    const auto& indice = Tabla().indice;
    const auto it = indice.constFind(id);
    if (it == indice.constEnd())
        throw vb::Error(kErrRecursoNoEncontrado, kFuente,
                        "Resource with identifier '" + std::to_string(id) + "' not found");
    return Decodificar(*it);
}

void PrepararTextos() {
    try {
        Tabla();
    } catch (const vb::Error&) {
    }
}

QString Texto(int id) { return LoadResString(Idioma() + id); }
