// The four-laptop example of the README as a problem, and a readable
// comparison of problems for failure messages.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <ostream>

#include "problem/problem_file.h"

namespace quorvel {

inline void PrintTo(const Problem& p, std::ostream* os) {
  *os << "names " << p.alternatives.join(u'|').toStdString() << " / "
      << p.criteria.join(u'|').toStdString() << "; cells";
  for (const QStringList& row : p.cells) *os << " [" << row.join(u'|').toStdString() << "]";
  *os << "; senses";
  for (const Sense s : p.senses) *os << (s == Sense::Cost ? " -" : " +");
  *os << "; weights " << (p.weight_source == WeightSource::User ? "user " : "entropy ")
      << p.weights.join(u'|').toStdString() << "; adjusted " << p.adjusted << " "
      << p.adjusted_weights.join(u'|').toStdString() << "; screen "
      << (p.method ? MethodName(*p.method).toStdString() : "none");
}

namespace testing {

inline Problem Laptops() {
  Problem p;
  p.alternatives = {"Laptop A", "Laptop B", "Laptop C", "Laptop D"};
  p.criteria = {"price", "weight", "battery", "screen"};
  p.cells = {{"1200", "1.3", "10", "13.3"},
             {"900", "1.8", "8", "15.6"},
             {"1500", "1.1", "14", "14"},
             {"700", "2.2", "6", "17.3"}};
  p.senses = {Sense::Cost, Sense::Cost, Sense::Benefit, Sense::Benefit};
  p.weights = {"0.4", "0.2", "0.25", "0.15"};
  p.weight_source = WeightSource::User;
  return p;
}

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace testing
}  // namespace quorvel

// GoogleTest finds a printer by the argument's namespace: QString's is the
// global one.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
