// The four methods, as every part of the program names them.
#pragma once

namespace quorvel {

enum class Method { Entropy, Saw, Topsis, Electre };

}  // namespace quorvel
