#pragma once
#include <string>
#include <string_view>

namespace win32 {

// One value of an INI text, as the platform's private-profile reader answers it: the value of
// `clave` in the first section named `seccion` (both names without regard to case), with the
// blanks around it and a pair of quotes around it taken off, cut to `tamano` - 1 characters; the
// default when the text has no such section or key. The text is UTF-8, and is read where it lies;
// lines end in LF or CR LF; a line beginning with ";" is a comment.
std::string LeerIni(std::string_view texto, std::string_view seccion, std::string_view clave, const std::string& porDefecto,
                    int tamano);

}  // namespace win32
