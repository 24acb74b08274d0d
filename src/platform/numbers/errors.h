#pragma once

#include <exception>
#include <string>

namespace quorvel {

// The three arithmetic faults the run time reports instead of producing
// infinities or not-a-number values.
enum class FloatFaultKind { InvalidOperation, DivisionByZero, Overflow };

class FloatFault : public std::exception {
 public:
  explicit FloatFault(FloatFaultKind kind) noexcept : kind_(kind) {}
  FloatFaultKind kind() const noexcept { return kind_; }
  // The message without a closing full stop; the error report adds it.
  const char* what() const noexcept override;

 private:
  FloatFaultKind kind_;
};

// Raised when a cell text is not a number.
class ConvertError : public std::exception {
 public:
  explicit ConvertError(const std::string& text);
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace quorvel
