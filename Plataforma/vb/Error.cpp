/*
 * Builds the runtime's error objects: Raise looks up a number's usual text through DescriptionOf
 * and throws an Error carrying the number, the source and that text.
 */
#include "Error.h"

namespace vb {

// The description is passed both to the runtime_error base, as what(), and to description_, so
// either reader gets the same text.
Error::Error(int32_t number, std::string source, std::string description, std::string helpFile,
             int32_t helpContext)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext) {}

std::string DescriptionOf(int32_t number) {
    switch (number) {
    case err::InvalidProcedureCall: return "Invalid procedure call or argument";
    case err::Overflow: return "Overflow";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::TypeMismatch: return "Type mismatch";
    case err::InvalidUseOfNull: return "Invalid use of Null";
    case err::ObjectVariableNotSet: return "Object variable or With block variable not set";
    case err::ObjectRequired: return "Object required";
    case err::CannotCreateObject: return "ActiveX component can't create object";
    case err::ObjectDoesntSupportMember: return "Object doesn't support this property or method";
    // Any number not listed here, 0 or a program's own number included, gets this generic text.
    default: return "Application-defined or object-defined error";
    }
}

void Raise(int32_t number, const std::string& source) {
    throw Error(number, source, DescriptionOf(number));
}

}  // namespace vb
