#pragma once

namespace quorvel {

// Rounds x to a multiple of 10^digit (digit < 0): the quotient x / 10^digit is
// carried in extended precision, rounded to nearest with ties to even, then
// multiplied back and stored as a double. Extended precision matters: it is
// what makes 0.5 + 0.495 round to 0.99 rather than 1. It is the x87 80-bit
// kind, a 64-bit significand rounded ties to even before the integer is
// taken, formed in integer arithmetic so every machine gives the same result.
double RoundTo(double x, int digit);

// Four decimals: RoundTo(x, -4).
double Round4(double x);

}  // namespace quorvel
