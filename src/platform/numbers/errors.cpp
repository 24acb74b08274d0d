/*
 * Supplies the message texts of both exception types, arranged so that what() never has to
 * allocate.
 */
#include "platform/numbers/errors.h"

namespace quorvel {

const char* FloatFault::what() const noexcept {
  switch (kind_) {
    case FloatFaultKind::InvalidOperation:
      return "Invalid floating point operation";
    case FloatFaultKind::DivisionByZero:
      return "Floating point division by zero";
    case FloatFaultKind::Overflow:
      return "Floating point overflow";
  }
  // Reached only if kind_ holds none of the enumerators, since each case above returns.
  return "Invalid floating point operation";
}

ConvertError::ConvertError(const std::string& text)
    : message_("'" + text + "' is not a valid floating point value") {}

}  // namespace quorvel
