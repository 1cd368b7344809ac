#include "Cadenas.h"

#include <algorithm>
#include <string_view>

#include "Error.h"

namespace vb {

namespace {

// Positions are found by walking the text, with nothing allocated: the helpers run on every
// field of every line a file brings.
bool isCharStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

size_t charCount(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += isCharStart(c);
    return n;
}

// Byte offset where character k (from 0) starts; the text's size when it has exactly k
// characters, npos when it has fewer.
size_t charOffset(std::string_view s, size_t k) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (!isCharStart(s[i])) continue;
        if (k == 0) return i;
        --k;
    }
    return k == 0 ? s.size() : std::string_view::npos;
}

void checkLength(int32_t n) {
    if (n < 0) Raise(err::InvalidProcedureCall);
}

bool isBlank(char c) { return c == ' '; }

// Latin-1 supplement letters: upper case U+00C0..U+00DE (but U+00D7), lower case U+00E0..U+00FE
// (but U+00F7); each pair differs by 0x20. Both are two bytes in UTF-8 (C3 xx).
std::string changeCase(const std::string& s, bool upper) {
    std::string out = s;
    // The letters that change, as an offset and a count from the first one: one comparison per
    // byte, as class names and codes are changed on every object made and every line read.
    const unsigned ascii = upper ? 'a' : 'A';
    const unsigned latin = upper ? 0xE0 : 0xC0;
    const unsigned skip = upper ? 0xF7 : 0xD7;
    const int delta = upper ? -0x20 : 0x20;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c - ascii < 26u) {
            out[i] = static_cast<char>(c + delta);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            unsigned cp = 0xC0 + (d & 0x3F);
            if (cp - latin < 31u && cp != skip) out[i + 1] = static_cast<char>(d + delta);
            ++i;
        }
    }
    return out;
}

}  // namespace

int32_t Len(const std::string& s) { return static_cast<int32_t>(charCount(s)); }

std::string Left(const std::string& s, int32_t n) {
    checkLength(n);
    const size_t end = charOffset(s, static_cast<size_t>(n));
    if (end == std::string_view::npos || end == s.size()) return s;
    return s.substr(0, end);
}

std::string Right(const std::string& s, int32_t n) {
    checkLength(n);
    const size_t count = charCount(s);
    if (static_cast<size_t>(n) >= count) return s;
    return s.substr(charOffset(s, count - static_cast<size_t>(n)));
}

std::string Mid(const std::string& s, int32_t start) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    const size_t from = charOffset(s, static_cast<size_t>(start) - 1);
    if (from == std::string_view::npos || from == s.size()) return {};
    return s.substr(from);
}

std::string Mid(const std::string& s, int32_t start, int32_t length) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    checkLength(length);
    const size_t from = charOffset(s, static_cast<size_t>(start) - 1);
    if (from == std::string_view::npos || from == s.size()) return {};
    const std::string_view rest = std::string_view(s).substr(from);
    const size_t to = std::min(charOffset(rest, static_cast<size_t>(length)), rest.size());
    return s.substr(from, to);
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (b > 0 && isBlank(s[b - 1])) --b;
    while (a < b && isBlank(s[a])) ++a;
    return s.substr(a, b - a);
}

std::string UCase(const std::string& s) { return changeCase(s, true); }
std::string LCase(const std::string& s) { return changeCase(s, false); }

int32_t InStr(const std::string& s, const std::string& what) { return InStr(1, s, what); }

int32_t InStr(int32_t start, const std::string& s, const std::string& what) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    const size_t from = charOffset(s, static_cast<size_t>(start) - 1);
    if (from == std::string_view::npos || from == s.size()) return 0;
    if (what.empty()) return start;
    size_t pos = s.find(what, from);
    if (pos == std::string::npos) return 0;
    // Byte offset back to a character position.
    return static_cast<int32_t>(charCount(std::string_view(s).substr(0, pos))) + 1;
}

std::string Space(int32_t n) {
    checkLength(n);
    return std::string(static_cast<size_t>(n), ' ');
}

std::string String(int32_t n, const std::string& character) {
    checkLength(n);
    if (character.empty()) Raise(err::InvalidProcedureCall);
    std::string one = Left(character, 1);
    std::string out;
    out.reserve(one.size() * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) out += one;
    return out;
}

}  // namespace vb
