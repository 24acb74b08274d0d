/*
 * Builds blank decision tables of a given size and gives each method the word shown for it.
 */
#include "problem/problem.h"

namespace quorvel {

Problem Problem::Empty(int m, int n) {
  Problem problem;
  for (int i = 0; i < m; ++i) {
    problem.alternatives.append(QString());
    problem.cells.append(QStringList(n, QString()));
  }
  for (int j = 0; j < n; ++j) {
    problem.criteria.append(QString());
    problem.senses.append(Sense::Benefit);
  }
  return problem;
}

QString MethodName(Method method) {
  switch (method) {
    case Method::Entropy:
      return QStringLiteral("Entropy");
    case Method::Saw:
      return QStringLiteral("SAW");
    case Method::Topsis:
      return QStringLiteral("TOPSIS");
    case Method::Electre:
      return QStringLiteral("ELECTRE");
  }
  // Reached when the value is none of the four cases; the caller then gets a null string.
  return {};
}

}  // namespace quorvel
