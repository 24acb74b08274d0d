// The content of the "Compare" tab as data, in the Steps tab's terms: the
// other methods' rankings and the other weightings of the same problem,
// drawn from a screen's last successful calculation. It re-runs methods on
// that problem and never changes the screen's result.
#pragma once

#include "insight/calculation.h"
#include "insight/steps_document.h"
#include "problem/problem.h"  // MethodName: the method whose ranking a column or row shows

namespace quorvel {

StepsDocument DescribeComparison(const Calculation& calculation);

// The document's title: "Compare - SAW: 4 alternatives, 3 criteria".
QString ComparisonTitle(const Calculation& calculation);

}  // namespace quorvel
