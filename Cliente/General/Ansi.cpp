#include "Ansi.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include <QList>

namespace {

// The code page read once through the C library's converter, byte by byte, into a table each way:
// a file of many lines then costs a look-up a character.
struct Tablas {
    struct Utf8 {
        uint8_t largo;
        char bytes[3];
    };
    std::array<char32_t, 256> desde{};
    std::array<Utf8, 256> utf8{};  // every character of the code page lies below U+10000
    std::array<bool, 256> control{};  // the C0 control characters, TAB among them, DEL and the C1 ones
    std::unordered_map<char32_t, char> hacia;

    Tablas() {
        iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
        if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open WINDOWS-1252");
        for (int b = 0; b < 256; ++b) {
            char entrada = static_cast<char>(b);
            unsigned char salida[4] = {};
            char* in = &entrada;
            char* out = reinterpret_cast<char*>(salida);
            size_t quedan = 1, libre = sizeof salida;
            const bool convertido = iconv(cd, &in, &quedan, &out, &libre) != static_cast<size_t>(-1) && libre == 0;
            // An undefined byte stands for the control character of its own number.
            desde[static_cast<size_t>(b)] =
                convertido ? static_cast<char32_t>(salida[0] | salida[1] << 8 | salida[2] << 16 | salida[3] << 24)
                           : static_cast<char32_t>(b);
            if (convertido) hacia.emplace(desde[static_cast<size_t>(b)], entrada);
            const char32_t u = desde[static_cast<size_t>(b)];
            control[static_cast<size_t>(b)] = u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
            Utf8& e = utf8[static_cast<size_t>(b)];
            if (u < 0x80) {
                e = {1, {static_cast<char>(u)}};
            } else if (u < 0x800) {
                e = {2, {static_cast<char>(0xC0 | u >> 6), static_cast<char>(0x80 | (u & 0x3F))}};
            } else {
                e = {3, {static_cast<char>(0xE0 | u >> 12), static_cast<char>(0x80 | (u >> 6 & 0x3F)),
                         static_cast<char>(0x80 | (u & 0x3F))}};
            }
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        iconv_close(cd);
    }
};

const Tablas& CodigoPagina() {
    static const Tablas tablas;
    return tablas;
}

}  // namespace

std::optional<QByteArray> AWindows1252(const QString& texto) {
    const Tablas& t = CodigoPagina();
    QByteArray salida;
    salida.reserve(texto.size());
    const QList<uint> puntos = texto.toUcs4();
    for (const uint u : puntos) {
        const auto it = t.hacia.find(u);
        if (it == t.hacia.end()) return std::nullopt;
        salida.append(it->second);
    }
    return salida;
}

QString DesdeWindows1252(QByteArrayView bytes) {
    const Tablas& t = CodigoPagina();
    QString salida(bytes.size(), Qt::Uninitialized);
    QChar* d = salida.data();
    for (const char b : bytes) *d++ = QChar(static_cast<char16_t>(t.desde[static_cast<unsigned char>(b)]));
    return salida;
}

bool TieneControl(QByteArrayView bytes) {
    const Tablas& t = CodigoPagina();
    return std::any_of(bytes.begin(), bytes.end(), [&t](char b) { return t.control[static_cast<unsigned char>(b)]; });
}

void Windows1252AUtf8(QByteArrayView bytes, std::string& salida) {
    const char* d = bytes.data();
    const qsizetype n = bytes.size();
    // Most fields are plain ASCII, the same bytes in both.
    qsizetype k = 0;
    while (k < n && static_cast<unsigned char>(d[k]) < 0x80) ++k;
    salida.assign(d, static_cast<size_t>(k));
    if (k == n) return;
    const Tablas& t = CodigoPagina();
    for (; k < n; ++k) {
        const Tablas::Utf8& e = t.utf8[static_cast<unsigned char>(d[k])];
        salida.append(e.bytes, e.largo);
    }
}
