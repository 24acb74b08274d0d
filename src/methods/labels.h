// How every window and copy labels an alternative or criterion the user has
// named: the short label first, so that "A1" still finds it and still matches
// the charts, which keep the short label alone.
#pragma once

#include <string>

namespace quorvel {

// "A1 (Laptop A)"; "A1" when name is empty.
inline std::string Labelled(const std::string& label, const std::string& name) {
  return name.empty() ? label : label + " (" + name + ")";
}

}  // namespace quorvel
