#pragma once
#include <string>

namespace svr {

// The identity-number check of the server's record rules: a fresh object of the maker's
// component "SvrOrbeLib.cMiscelaneos", created by class identifier at each check, answers
// whether the number is a valid NIF or CIF. When the component cannot be created its error
// rises to the caller. The callers reject "000000" and "0000000" themselves.
bool ValidaNifCif(const std::string& dni);

}  // namespace svr
