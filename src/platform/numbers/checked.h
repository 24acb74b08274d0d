#pragma once

namespace quorvel {

// Plain double arithmetic that raises FloatFault where the hardware would
// produce an infinity or a not-a-number value. Underflow and inexact results
// pass silently.
double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);  // 0/0 invalid, x/0 division by zero
double Ln(double x);             // ln 0 division by zero, ln of a negative invalid
double Sqrt(double x);           // sqrt of a negative invalid
double Abs(double x);

}  // namespace quorvel
