// The four methods, as every part of the program names them.
#pragma once

namespace quorvel {

enum class Method { Entropy, Saw, Topsis, Electre };

// Where SAW, TOPSIS and ELECTRE take their weights from: the entropy method,
// or the weights the user typed.
enum class WeightSource { Entropy, User };

}  // namespace quorvel
