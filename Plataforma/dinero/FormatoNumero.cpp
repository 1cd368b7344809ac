/*
 * Writes and reads numbers with the Spanish separators. FormatearNumero turns a display pattern
 * into digit counts and rounds the value to the pattern's most decimals as decimal digit strings.
 * It then trims and pads the whole and decimal digits to the pattern's minimums, groups thousands
 * with points and joins the parts with a comma. LeerNumero and LeerUnidades read such text back,
 * and LeerUnidades keeps whole units exact where the digits allow it.
 */
#include "FormatoNumero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "vb/Error.h"

namespace dinero {
namespace {

struct Patron {
    int minimoEnteros = 0;
    int minimoDecimales = 0;
    int maximoDecimales = 0;
    bool agrupar = false;
};

// Zeros in the whole part set the minimum whole digits, and any comma turns grouping on. In the
// decimals a zero raises both the minimum and the maximum, a hash only the maximum: "#0.0#" gives
// 1 whole digit and 1 to 2 decimals. Any other character, a second point included, raises 5.
Patron LeerPatron(const QString& formato) {
    Patron p;
    const qsizetype punto = formato.indexOf(u'.');
    const QString entera = punto < 0 ? formato : formato.left(punto);
    const QString decimal = punto < 0 ? QString() : formato.mid(punto + 1);
    for (QChar c : entera) {
        if (c == u'0') ++p.minimoEnteros;
        else if (c == u',') p.agrupar = true;
        else if (c != u'#') throw vb::Error(kErrFormatoNoAdmitido, "Quelvaro", "Formato no admitido: " + formato.toStdString());
    }
    for (QChar c : decimal) {
        if (c == u'0') {
            ++p.minimoDecimales;
            ++p.maximoDecimales;
        } else if (c == u'#') {
            ++p.maximoDecimales;
        } else {
            throw vb::Error(kErrFormatoNoAdmitido, "Quelvaro", "Formato no admitido: " + formato.toStdString());
        }
    }
    return p;
}

// The absolute value rounded half up to `decimales` decimals, as its whole digits and its
// decimal digits (exactly `decimales` of them).
void RedondearDigitos(double valor, int decimales, std::string& entera, std::string& fraccion) {
    char buf[64] = {};
    // Scientific with 14 decimals lays out d.dddddddddddddde±xx, 15 significant digits. buf[0] is
    // the first digit, buf[2] to buf[15] the rest, and the signed exponent starts at buf[17].
    std::to_chars(buf, buf + sizeof buf - 1, std::fabs(valor), std::chars_format::scientific, 14);
    std::string digitos;
    digitos += buf[0];
    digitos += std::string(buf + 2, buf + 16);
    const int exponente = std::atoi(buf + 17);
    // Digits laid out so that the decimal point falls after position `coma`.
    int coma = exponente + 1;
    // A value below 1 gets its leading zeros back. For 0.004 the exponent is -3, so two zeros go
    // in front and the point falls before "004...".
    if (coma < 0) {
        digitos.insert(0, static_cast<size_t>(-coma), '0');
        coma = 0;
    }
    const size_t corte = static_cast<size_t>(coma + decimales);
    if (digitos.size() < corte + 1) digitos.append(corte + 1 - digitos.size(), '0');
    // Only the first dropped digit decides. 1234.5 with no decimals is cut from "12345..." after 4
    // digits, and the 5 carries it to 1235.
    const bool subir = digitos[corte] >= '5';
    digitos.resize(corte);
    if (subir) {
        int i = static_cast<int>(corte) - 1;
        while (i >= 0 && digitos[static_cast<size_t>(i)] == '9') digitos[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++digitos[static_cast<size_t>(i)];
        } else {
            digitos.insert(digitos.begin(), '1');
            ++coma;
        }
    }
    entera = digitos.substr(0, static_cast<size_t>(coma));
    fraccion = digitos.substr(static_cast<size_t>(coma));
}

// A point goes before each digit that has a multiple of three digits after it, so "1234567"
// becomes 1.234.567.
QString Agrupar(const QString& digitos) {
    QString r;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += u'.';
        r += digitos[i];
    }
    return r;
}

// Up to 15 significant digits, a comma in place of the point and no grouping: 1234.5 gives 1234,5.
QString Plano(double valor) {
    QString t = QString::number(valor, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

}  // namespace

QString FormatearNumero(double valor, const QString& formato) {
    // Infinity or NaN has no digits to show; a box shows nothing rather than a word.
    if (!std::isfinite(valor)) return QString();
    if (formato.isEmpty()) return Plano(valor);
    const Patron p = LeerPatron(formato);
    std::string e, f;
    RedondearDigitos(valor, p.maximoDecimales, e, f);
    // Leading zeros are dropped, then put back up to the pattern's minimum. Trailing decimal zeros
    // are cut down to its minimum. So "#0.0#" of 1.5 shows 1,5, and "#####" of 0 shows nothing.
    QString entera = QString::fromStdString(e);
    while (entera.startsWith(u'0')) entera.remove(0, 1);
    while (entera.size() < p.minimoEnteros) entera.prepend(u'0');
    QString fraccion = QString::fromStdString(f);
    while (fraccion.size() > p.minimoDecimales && fraccion.endsWith(u'0')) fraccion.chop(1);
    // True when every shown digit is zero or no digit is shown. Then no minus is written, so
    // -0.001 with "0.00" gives 0,00.
    const bool cero = (entera + fraccion).count(u'0') == (entera + fraccion).size();
    QString texto = p.agrupar ? Agrupar(entera) : entera;
    if (!fraccion.isEmpty()) texto += u',' + fraccion;
    if (valor < 0 && !cero) texto.prepend(u'-');
    return texto;
}

double LeerNumero(const QString& texto) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw vb::Error(kErrTiposNoCoinciden, "Quelvaro", "No coinciden los tipos: \"" + texto.toStdString() + "\"");
    return v;
}

int64_t LeerUnidades(const QString& texto, int decimales) {
    QString t = texto.trimmed();
    t.remove(u'.');
    const qsizetype coma = t.indexOf(u',');
    const QString entera = coma < 0 ? t : t.left(coma);
    const QString fraccion = coma < 0 ? QString() : t.mid(coma + 1);
    // Read digit by digit where the decimals fit, so that no amount is off by a unit.
    if (fraccion.size() <= decimales) {
        // The whole and decimal digits are joined and padded to exactly decimales places:
        // "1.234,56" with 2 gives 123456, "7,5" with 2 gives 750, and the empty text gives 0.
        const QString digitos = entera + fraccion + QString(decimales - fraccion.size(), u'0');
        bool ok = false;
        const qlonglong v = digitos.isEmpty() ? 0 : digitos.toLongLong(&ok);
        // Text that is no whole number, or that overflows a long long, goes on to the double route
        // below, where text that is no number raises 13.
        if (digitos.isEmpty() || ok) return v;
    }
    // Here the double is scaled by 10 to the decimales, and llround takes halves away from zero.
    return std::llround(LeerNumero(texto) * std::pow(10.0, decimales));
}

}  // namespace dinero
