#pragma once

// Where a tab re-runs a method on other inputs, an arithmetic fault is an
// outcome to show, not an action to end: the one place besides the
// application's guard that catches FloatFault.

#include <string>

#include "platform/numbers/errors.h"

namespace quorvel {

// The message of the FloatFault computation raises, or "" when it finishes.
template <typename Computation>
std::string FaultText(Computation&& computation) {
  try {
    computation();
  } catch (const FloatFault& fault) {
    return fault.what();
  }
  return "";
}

}  // namespace quorvel
