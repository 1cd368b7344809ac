// The lines of a file as the import reads them, a block at a time: wherever a block ends, in the
// middle of a line, between a CR and its LF, or right after a line, the lines are the same.
#include <gtest/gtest.h>

#include <QBuffer>

#include "Utilidades/LectorLineas.h"

namespace {

QList<QByteArray> Lineas(const QByteArray& contenido, qsizetype bloque) {
    QBuffer fichero;
    fichero.setData(contenido);
    fichero.open(QIODevice::ReadOnly);
    LectorLineas lector(fichero, bloque);
    QList<QByteArray> r;
    while (const auto linea = lector.Siguiente()) r << linea->toByteArray();
    EXPECT_FALSE(lector.Fallo());
    return r;
}

TEST(LectorLineas, TheSameLinesWhereverABlockEnds) {
    const QByteArray largo(LectorLineas::kLargoMaximo + 3000, 'x');
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        QList<QByteArray> lineas;
    };
    const Caso casos[] = {
        {"an empty file", "", {}},
        {"CR LF", "abc\r\ndef\r\n", {"abc", "def"}},
        {"LF, the last without an end", "abc\ndef\nghi", {"abc", "def", "ghi"}},
        {"CR", "abc\rdef\r", {"abc", "def"}},
        {"LF CR: an empty line between", "abc\n\rdef", {"abc", "", "def"}},
        {"empty lines", "\r\n\n\r\r\nabc", {"", "", "", "", "abc"}},
        {"a lone end", "\r", {""}},
        {"a NUL inside", QByteArray("a\0b\r\n", 5), {QByteArray("a\0b", 3)}},
        // Only its beginning is kept; the lines after it are as they are.
        {"a line too long", "abc\r\n" + largo + "\r\ndef\r\n", {"abc", largo.left(LectorLineas::kLargoMaximo), "def"}},
        {"a line too long at the end", "abc\n" + largo, {"abc", largo.left(LectorLineas::kLargoMaximo)}},
    };
    for (const Caso& c : casos) {
        for (const qsizetype bloque : {qsizetype{1}, qsizetype{2}, qsizetype{3}, qsizetype{5}, qsizetype{4096}, LectorLineas::kBloque}) {
            SCOPED_TRACE(std::string(c.nombre) + ", blocks of " + std::to_string(bloque));
            EXPECT_EQ(Lineas(c.contenido, bloque), c.lineas);
        }
    }
}

}  // namespace
