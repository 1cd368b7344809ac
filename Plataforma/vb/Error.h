#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Exporta.h"

namespace vb {

// A runtime error as the program's runtime raises it: number, source and description travel
// unchanged from where it is raised to whoever shows it.
class VB_EXPORTA Error : public std::runtime_error {
public:
    Error(int32_t number, std::string source, std::string description,
          std::string helpFile = {}, int32_t helpContext = 0);

    int32_t number() const { return number_; }
    const std::string& source() const { return source_; }
    const std::string& description() const { return description_; }
    const std::string& helpFile() const { return helpFile_; }
    int32_t helpContext() const { return helpContext_; }

private:
    int32_t number_;
    std::string source_;
    std::string description_;
    std::string helpFile_;
    int32_t helpContext_;
};

// The runtime's own error numbers.
namespace err {
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t ObjectRequired = 424;
constexpr int32_t InvalidUseOfNull = 94;
constexpr int32_t ObjectVariableNotSet = 91;
constexpr int32_t CannotCreateObject = 429;
constexpr int32_t ObjectDoesntSupportMember = 438;
}  // namespace err

// Raises one of the runtime's own errors with its usual description.
[[noreturn]] VB_EXPORTA void Raise(int32_t number, const std::string& source = "Quelvaro");
VB_EXPORTA std::string DescriptionOf(int32_t number);

}  // namespace vb
