/*
 * Merges two weight vectors into one by multiplying them criterion by criterion and dividing by
 * the sum of the products.
 */
#include "methods/adjusted.h"

#include "platform/numbers/checked.h"
#include "platform/numbers/rounding.h"

namespace quorvel {

AdjustedWeights ComputeAdjustedWeights(int n, const Vector& user_weight,
                                       const Vector& entropy_weight) {
  AdjustedWeights result;
  for (int j = 1; j <= n; ++j) {
    result.product[j] = Mul(user_weight[j], entropy_weight[j]);
    result.weighted_sum = Add(result.product[j], result.weighted_sum);
  }
  // A second pass is needed because the shares need the finished sum. Weights 0.5 and 0.5 with 0.2
  // and 0.8 give products 0.1 and 0.4, the sum 0.5 and the shares 0.2 and 0.8.
  for (int j = 1; j <= n; ++j) {
    result.share[j] = Div(result.product[j], result.weighted_sum);
    result.weight[j] = Round4(result.share[j]);
  }
  return result;
}

}  // namespace quorvel
