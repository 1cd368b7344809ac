#include "Cadenas.h"

#include <vector>

#include "Error.h"

namespace vb {

namespace {

// Byte offsets of each character start, plus the end.
std::vector<size_t> charStarts(const std::string& s) {
    std::vector<size_t> starts;
    starts.reserve(s.size() + 1);
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

void checkLength(int32_t n) {
    if (n < 0) Raise(err::InvalidProcedureCall);
}

bool isBlank(char c) { return c == ' '; }

// Latin-1 supplement letters: upper case U+00C0..U+00DE (but U+00D7), lower case U+00E0..U+00FE
// (but U+00F7); each pair differs by 0x20. Both are two bytes in UTF-8 (C3 xx).
std::string changeCase(const std::string& s, bool upper) {
    std::string out = s;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (upper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
            if (!upper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            unsigned cp = 0xC0 + (d & 0x3F);
            if (upper && cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) out[i + 1] = static_cast<char>(d - 0x20);
            if (!upper && cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

}  // namespace

int32_t Len(const std::string& s) { return static_cast<int32_t>(charStarts(s).size() - 1); }

std::string Left(const std::string& s, int32_t n) {
    checkLength(n);
    auto st = charStarts(s);
    size_t count = st.size() - 1;
    if (static_cast<size_t>(n) >= count) return s;
    return s.substr(0, st[n]);
}

std::string Right(const std::string& s, int32_t n) {
    checkLength(n);
    auto st = charStarts(s);
    size_t count = st.size() - 1;
    if (static_cast<size_t>(n) >= count) return s;
    return s.substr(st[count - n]);
}

std::string Mid(const std::string& s, int32_t start) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    auto st = charStarts(s);
    size_t count = st.size() - 1;
    if (static_cast<size_t>(start) > count) return {};
    return s.substr(st[start - 1]);
}

std::string Mid(const std::string& s, int32_t start, int32_t length) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    checkLength(length);
    auto st = charStarts(s);
    size_t count = st.size() - 1;
    if (static_cast<size_t>(start) > count) return {};
    size_t from = start - 1;
    size_t to = std::min(count, from + static_cast<size_t>(length));
    return s.substr(st[from], st[to] - st[from]);
}

std::string LTrim(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    return s.substr(i);
}

std::string RTrim(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && isBlank(s[n - 1])) --n;
    return s.substr(0, n);
}

std::string Trim(const std::string& s) { return LTrim(RTrim(s)); }

std::string UCase(const std::string& s) { return changeCase(s, true); }
std::string LCase(const std::string& s) { return changeCase(s, false); }

int32_t InStr(const std::string& s, const std::string& what) { return InStr(1, s, what); }

int32_t InStr(int32_t start, const std::string& s, const std::string& what) {
    if (start < 1) Raise(err::InvalidProcedureCall);
    auto st = charStarts(s);
    size_t count = st.size() - 1;
    if (static_cast<size_t>(start) > count) return 0;
    if (what.empty()) return start;
    size_t pos = s.find(what, st[start - 1]);
    if (pos == std::string::npos) return 0;
    // Byte offset back to a character position.
    int32_t chars = 0;
    for (size_t i = 0; i < pos; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++chars;
    return chars + 1;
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
