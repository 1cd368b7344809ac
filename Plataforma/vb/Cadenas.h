#pragma once
#include <cstdint>
#include <string>

#include "Exporta.h"

namespace vb {

// Text helpers over UTF-8 that count characters, never bytes. Positions are 1-based as the
// runtime's are; a negative length raises 5.
VB_EXPORTA int32_t Len(const std::string& s);
VB_EXPORTA std::string Left(const std::string& s, int32_t n);
VB_EXPORTA std::string Right(const std::string& s, int32_t n);
VB_EXPORTA std::string Mid(const std::string& s, int32_t start);
VB_EXPORTA std::string Mid(const std::string& s, int32_t start, int32_t length);
VB_EXPORTA std::string Trim(const std::string& s);   // blanks only, as the runtime trims
VB_EXPORTA std::string UCase(const std::string& s);  // ñ, ç and accented vowels too
VB_EXPORTA std::string LCase(const std::string& s);
// 1-based position of what in s from start, 0 when absent; start past the end gives 0.
VB_EXPORTA int32_t InStr(const std::string& s, const std::string& what);
VB_EXPORTA int32_t InStr(int32_t start, const std::string& s, const std::string& what);
VB_EXPORTA std::string Space(int32_t n);
VB_EXPORTA std::string String(int32_t n, const std::string& character);

}  // namespace vb
