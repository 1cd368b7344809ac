#include "Conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace vb {

namespace {

// ---- reading numbers from text ----
// Everything here is independent of the process locale: the point is always the decimal
// separator, and std::from_chars / std::to_chars never look at LC_NUMERIC.

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decimal order of magnitude of a plain number such as "0.0012e5" (here -3 + 5 = 2).
long magnitudeOf(const std::string& text) {
    size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    long exponent = e == std::string::npos ? 0 : std::strtol(text.c_str() + e + 1, nullptr, 10);
    size_t point = mantissa.find('.');
    if (point == std::string::npos) point = mantissa.size();
    size_t first = mantissa.find_first_of("123456789");
    long position = first < point ? static_cast<long>(point - first) - 1
                                  : -static_cast<long>(first - point);
    return position + exponent;
}

double parseDecimal(const std::string& text) {
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small a magnitude reads as zero; too large a one does not fit a Double.
        if (magnitudeOf(text) < 0) return 0.0;
        Raise(err::Overflow);
    }
    return value;
}

// "&H..." and "&O..." numbers: up to 16 bits they read as a signed Integer, up to 32 bits
// as a signed Long, as the runtime reads such constants.
std::optional<double> radixValue(std::string_view digits, int radix) {
    if (digits.empty()) return std::nullopt;
    unsigned long long v = 0;
    for (char c : digits) {
        v = v * static_cast<unsigned>(radix) + static_cast<unsigned>(hexValue(c));
        if (v > 0xFFFFFFFFull) Raise(err::Overflow);
    }
    if (v <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

bool isRadixDigit(char c, int radix) {
    int d = hexValue(c);
    return d >= 0 && d < radix;
}

// Reads the longest number at the start of s (no blanks inside). Answers the number and how
// many characters it took; nothing when s begins with no number.
struct Scan {
    double value;
    size_t length;
};

std::optional<Scan> scanRadix(std::string_view s) {
    if (s.size() < 2 || s[0] != '&') return std::nullopt;
    char kind = static_cast<char>(s[1] | 0x20);
    int radix = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
    if (radix == 0) return std::nullopt;
    size_t i = 2;
    while (i < s.size() && isRadixDigit(s[i], radix)) ++i;
    auto v = radixValue(s.substr(2, i - 2), radix);
    if (!v) return std::nullopt;
    return Scan{*v, i};
}

// The common field: a sign and at most 15 digits that no point, digit or exponent follows. A
// Double holds such a number exactly, so adding the digits up gives what the general reading
// gives, without building its text. Anything else answers nothing and is read in full.
std::optional<Scan> scanWhole(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const size_t start = i;
    int64_t n = 0;
    while (i < s.size() && i - start < 15 && isDigit(s[i])) n = n * 10 + (s[i++] - '0');
    if (i == start) return std::nullopt;
    if (i < s.size()) {
        char next = static_cast<char>(s[i] | 0x20);
        if (isDigit(s[i]) || next == '.' || next == 'e' || next == 'd') return std::nullopt;
    }
    double v = static_cast<double>(n);
    return Scan{negative ? -v : v, i};
}

std::optional<Scan> scanNumber(std::string_view s, bool allowExponentD) {
    if (auto r = scanRadix(s)) return r;
    if (auto r = scanWhole(s)) return r;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string plain;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) plain += s[i++], ++digits;
    if (i < s.size() && s[i] == '.') {
        plain += s[i++];
        while (i < s.size() && isDigit(s[i])) plain += s[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size()) {
        char e = static_cast<char>(s[i] | 0x20);
        if (e == 'e' || (allowExponentD && e == 'd')) {
            size_t j = i + 1;
            std::string exponent = "e";
            if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
            size_t start = j;
            while (j < s.size() && isDigit(s[j])) exponent += s[j++];
            if (j > start) {
                plain += exponent;
                i = j;
            }
        }
    }
    if (plain[0] == '.') plain.insert(plain.begin(), '0');
    double v = parseDecimal(plain);
    return Scan{negative ? -v : v, i};
}

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string_view trimBlanks(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && isValBlank(s[a])) ++a;
    while (b > a && isValBlank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// Numeric text for the conversions: blanks around, nothing else but one number.
std::optional<double> numberInText(std::string_view text) {
    std::string_view t = trimBlanks(text);
    auto scan = scanNumber(t, false);
    if (!scan || scan->length != t.size()) return std::nullopt;
    return scan->value;
}

bool equalsNoCase(std::string_view a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return i == a.size() && !b[i];
}

// ---- numbers of any kind to a Double, then to the target type ----

double toDouble(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::Null: Raise(err::InvalidUseOfNull);
    case VarType::String: {
        auto n = numberInText(v.str());
        if (!n) Raise(err::TypeMismatch);
        return *n;
    }
    case VarType::Array: Raise(err::TypeMismatch);
    default: return v.number();
    }
}

// Round to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double x) {
    if (!std::isfinite(x)) Raise(err::Overflow);
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <class T>
T toWhole(const Variant& v) {
    double r = roundHalfEven(toDouble(v));
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        Raise(err::Overflow);
    return static_cast<T>(r);
}

// ---- numbers to text ----

// The shortest general form with the given significant digits: no group separators, a
// point, an exponent only for very large or very small magnitudes ("1E+15", "1E-05").
std::string formatGeneral(double v, int precision) {
    if (v == 0) return "0";  // also -0
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    if (ec != std::errc()) Raise(err::Overflow);
    std::string s(buf, end);
    size_t e = s.find('e');
    if (e == std::string::npos) return s;
    // The runtime writes the exponent with a capital E, a sign and at least two digits.
    std::string mantissa = s.substr(0, e);
    char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return mantissa + "E" + sign + digits;
}

}  // namespace

int16_t CInt(const Variant& v) { return toWhole<int16_t>(v); }
int32_t CLng(const Variant& v) { return toWhole<int32_t>(v); }
uint8_t CByte(const Variant& v) { return toWhole<uint8_t>(v); }

double CDbl(const Variant& v) {
    double d = toDouble(v);
    return d + 0.0;  // no negative zero
}

float CSng(const Variant& v) {
    double d = toDouble(v);
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) Raise(err::Overflow);
    return static_cast<float>(d + 0.0);
}

bool CBool(const Variant& v) {
    if (v.type() == VarType::Boolean) return v.boolean();
    if (v.isString()) {
        std::string_view t = trimBlanks(v.str());
        if (equalsNoCase(t, "true")) return true;
        if (equalsNoCase(t, "false")) return false;
    }
    return toDouble(v) != 0;
}

std::string CStr(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return {};
    case VarType::Null: Raise(err::InvalidUseOfNull);
    case VarType::String: return v.str();
    case VarType::Boolean: return v.boolean() ? "True" : "False";
    case VarType::Single: return formatGeneral(v.number(), 7);
    case VarType::Double: return formatGeneral(v.number(), 15);
    case VarType::Array: Raise(err::TypeMismatch);
    default: return std::to_string(static_cast<int32_t>(v.number()));
    }
}

double Val(const std::string& text) {
    // Blanks, tabs and line feeds are ignored wherever they stand, also inside the number; a
    // text without any is read where it lies.
    std::string_view t = text;
    std::string compact;
    if (std::any_of(text.begin(), text.end(), isValBlank)) {
        compact.reserve(text.size());
        for (char c : text)
            if (!isValBlank(c)) compact += c;
        t = compact;
    }
    auto scan = scanNumber(t, true);
    return scan ? scan->value + 0.0 : 0.0;
}

bool IsNumeric(const Variant& v) {
    switch (v.type()) {
    case VarType::Null:
    case VarType::Array: return false;
    case VarType::String: return IsNumericText(v.str());
    default: return true;
    }
}

bool IsNumericText(std::string_view text) {
    try {
        return numberInText(text).has_value();
    } catch (const Error&) {
        return false;  // a number too large for a Double
    }
}

}  // namespace vb
