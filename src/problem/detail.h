// What the readers and writers of each format share; not for use elsewhere.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "problem/problem_file.h"

namespace quorvel::detail {

// "12 alternatives: Quorvel takes at most 10", or nothing when m and n fit.
QString CountRefusal(int m, int n);

// "Read 4 alternatives × 5 criteria".
QString ReadCounts(int m, int n);

// One value of a file through the judge: the text a cell gets (blanks
// trimmed), or, in refusal, what follows the place in the message.
struct JudgedValue {
  QString text;
  QString refusal;
};
JudgedValue JudgeValue(const QString& shown, const QString& value, const CellJudge& judge);

// A read that refused the file in format, saying why.
ProblemRead Refused(QString error, ProblemFormat format);

ProblemRead ReadCsv(const QString& text, const CellJudge& judge);
ProblemRead ReadXmcda(const QByteArray& content, const CellJudge& judge);

QByteArray WriteQuorvelCsv(const Problem& problem);
EncodedProblem WriteXmcda3(const Problem& problem);

}  // namespace quorvel::detail
