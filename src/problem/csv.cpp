// Quorvel's own CSV and the plain tables of spreadsheets: one reader for
// both, since a file of ours that a spreadsheet saved again may come back
// with semicolons, decimal commas, quotes where there were none, CRLF and
// trailing empty columns.
#include <QRegularExpression>

#include "problem/detail.h"

namespace quorvel::detail {
namespace {

const QString kMarker = QStringLiteral("Quorvel 1");
const QString kDirection = QStringLiteral("direction");
const QString kWeight = QStringLiteral("weight");
const QString kWeightsFrom = QStringLiteral("weights from");
const QString kAdjust = QStringLiteral("adjust entropy weights");
const QString kAdjustingWeight = QStringLiteral("weight for adjusting");
const QString kScreen = QStringLiteral("screen");

struct Record {
  int line = 0;  // where the record begins
  QStringList fields;

  QString Field(qsizetype column) const {
    return column < fields.size() ? fields[column] : QString();
  }
  // Columns up to the last that holds more than blanks.
  qsizetype Width() const {
    qsizetype width = fields.size();
    while (width > 0 && fields[width - 1].trimmed().isEmpty()) --width;
    return width;
  }
};

QString At(const Record& record, qsizetype column) {
  return QStringLiteral("line %1, column %2: ").arg(record.line).arg(column + 1);
}

QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

// A spreadsheet separates by what its language leaves free: a tab when the
// first line has one, else a semicolon (the decimal comma's languages), else
// a comma. Only what lies outside quotes counts.
QChar Separator(const QString& text) {
  bool quoted = false;
  bool seen_text = false;
  bool semicolon = false;
  for (const QChar c : text) {
    if (c == u'"') {
      quoted = !quoted;
    } else if (!quoted) {
      if (c == u'\t') return c;
      if (c == u';') semicolon = true;
      if ((c == u'\n' || c == u'\r') && seen_text) break;
    }
    if (!c.isSpace()) seen_text = true;
  }
  return semicolon ? QChar(u';') : QChar(u',');
}

struct Records {
  QList<Record> records;
  QString error;
};

// RFC 4180, leniently: a quote opens a quoted value only at its start, and
// what follows the closing quote up to the separator is kept as it stands.
Records Split(const QString& text, QChar separator) {
  Records out;
  Record record;
  record.line = 1;
  QString field;
  bool quoted = false;
  bool pending = false;  // a record has begun
  bool field_start = true;
  int line = 1;
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text[i];
    const bool line_break = c == u'\n' || c == u'\r';
    const bool crlf = c == u'\r' && i + 1 < size && text[i + 1] == u'\n';
    if (quoted) {
      if (c == u'"') {
        if (i + 1 < size && text[i + 1] == u'"') {
          field += c;
          ++i;
        } else {
          quoted = false;
        }
      } else if (line_break) {
        field += u'\n';
        if (crlf) ++i;
        ++line;
      } else {
        field += c;
      }
      continue;
    }
    if (line_break) {
      if (crlf) ++i;
      record.fields.append(field);
      out.records.append(record);
      record = Record{};
      record.line = ++line;
      field.clear();
      field_start = true;
      pending = false;
      continue;
    }
    pending = true;
    if (c == separator) {
      record.fields.append(field);
      field.clear();
      field_start = true;
    } else if (c == u'"' && field_start) {
      quoted = true;
      field_start = false;
    } else {
      field += c;
      field_start = false;
    }
  }
  if (quoted) {
    out.error = QStringLiteral("line %1, column %2: a quoted value is not closed")
                    .arg(record.line)
                    .arg(record.fields.size() + 1);
    return out;
  }
  if (pending) {
    record.fields.append(field);
    out.records.append(record);
  }
  while (!out.records.isEmpty() && out.records.last().Width() == 0) out.records.removeLast();
  return out;
}

// A value of the file as a cell gets it; in a semicolon-separated file a
// decimal comma is a point.
struct ValueReader {
  QChar separator;
  const CellJudge& judge;

  // Fills text, or returns the refusal.
  QString Read(const Record& record, qsizetype column, QString& text) const {
    const QString raw = record.Field(column);
    QString value = raw.trimmed();
    if (separator == u';') value.replace(u',', u'.');
    const JudgedValue judged = JudgeValue(Quoted(raw.trimmed()), value, judge);
    if (!judged.refusal.isEmpty()) return At(record, column) + judged.refusal;
    text = judged.text;
    return {};
  }

  // Columns 1..n of record as n texts.
  QString ReadRow(const Record& record, qsizetype first, int n, QStringList& texts) const {
    texts.clear();
    for (int j = 0; j < n; ++j) {
      QString text;
      if (QString refusal = Read(record, first + j, text); !refusal.isEmpty()) return refusal;
      texts.append(text);
    }
    return {};
  }
};

// Nothing beyond column `width` but blanks.
QString NothingBeyond(const Record& record, qsizetype width) {
  for (qsizetype c = width; c < record.fields.size(); ++c) {
    if (!record.fields[c].trimmed().isEmpty()) {
      return At(record, c) + Quoted(record.fields[c].trimmed()) + " lies beyond the last criterion";
    }
  }
  return {};
}

// A first cell "Quorvel N" with N > 1 is a later version's file.
std::optional<int> MarkerVersion(const QString& first_cell) {
  static const QRegularExpression marker(QStringLiteral("^quorvel\\s+(\\d{1,9})$"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = marker.match(first_cell.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

ProblemRead ReadQuorvel(const QList<Record>& records, const ValueReader& values) {
  constexpr ProblemFormat kFormat = ProblemFormat::QuorvelCsv;
  // The last "direction" row ends the alternatives: an alternative may be
  // named "direction", the settings never repeat it.
  qsizetype direction = -1;
  for (qsizetype r = records.size() - 1; r >= 1 && direction < 0; --r) {
    if (records[r].Field(0).trimmed().compare(kDirection, Qt::CaseInsensitive) == 0) direction = r;
  }
  if (direction < 0) {
    return Refused(QStringLiteral("the \"direction\" row under the alternatives is missing"),
                   kFormat);
  }
  const Record& senses_row = records[direction];
  const int n = static_cast<int>(senses_row.Width()) - 1;
  const int m = static_cast<int>(direction) - 1;
  if (n < 1) return Refused(At(senses_row, 1) + "no direction of a criterion", kFormat);
  if (QString refusal = CountRefusal(m, n); !refusal.isEmpty()) return Refused(refusal, kFormat);

  Problem problem;
  const Record& header = records[0];
  if (QString refusal = NothingBeyond(header, n + 1); !refusal.isEmpty()) {
    return Refused(refusal, kFormat);
  }
  for (int j = 1; j <= n; ++j) problem.criteria.append(header.Field(j));
  for (int i = 1; i <= m; ++i) {
    const Record& row = records[i];
    if (QString refusal = NothingBeyond(row, n + 1); !refusal.isEmpty()) {
      return Refused(refusal, kFormat);
    }
    problem.alternatives.append(row.Field(0));
    QStringList cells;
    if (QString refusal = values.ReadRow(row, 1, n, cells); !refusal.isEmpty()) {
      return Refused(refusal, kFormat);
    }
    problem.cells.append(cells);
  }
  for (int j = 1; j <= n; ++j) {
    const QString sense = senses_row.Field(j).trimmed();
    if (sense != u'+' && sense != u'-') {
      return Refused(At(senses_row, j) + Quoted(sense) + " is not a direction: use + or -",
                     kFormat);
    }
    problem.senses.append(sense == u'+' ? Sense::Benefit : Sense::Cost);
  }

  // The settings, each at most once, in any order.
  QStringList seen;
  for (qsizetype r = direction + 1; r < records.size(); ++r) {
    const Record& row = records[r];
    const QString label = row.Field(0).trimmed().toLower();
    if (row.Width() == 0) continue;
    if (seen.contains(label)) {
      return Refused(QStringLiteral("line %1: a second \"%2\" row").arg(row.line).arg(label),
                     kFormat);
    }
    seen.append(label);
    if (label == kWeight || label == kAdjustingWeight) {
      if (QString refusal = NothingBeyond(row, n + 1); !refusal.isEmpty()) {
        return Refused(refusal, kFormat);
      }
      QStringList texts;
      if (QString refusal = values.ReadRow(row, 1, n, texts); !refusal.isEmpty()) {
        return Refused(refusal, kFormat);
      }
      // A row of empty weights is weights never typed.
      if (texts.join(QString()).isEmpty()) texts.clear();
      (label == kWeight ? problem.weights : problem.adjusted_weights) = texts;
      continue;
    }
    // One word in column 2.
    const QString word = row.Field(1).trimmed();
    const QString lowered = word.toLower();
    if (row.Width() > 2) {
      return Refused(At(row, 2) + Quoted(row.Field(2).trimmed()) + " is more than this row holds",
                     kFormat);
    }
    const auto not_one_of = [&](const char* choices) {
      return Refused(At(row, 1) + Quoted(word) + " is not one of " + choices, kFormat);
    };
    if (label == kWeightsFrom) {
      if (lowered == u"entropy") {
        problem.weight_source = WeightSource::Entropy;
      } else if (lowered == u"user") {
        problem.weight_source = WeightSource::User;
      } else {
        return not_one_of("entropy, user");
      }
    } else if (label == kAdjust) {
      if (lowered != u"yes" && lowered != u"no") return not_one_of("yes, no");
      problem.adjusted = lowered == u"yes";
    } else if (label == kScreen) {
      problem.method.reset();
      bool known = lowered == u"none";
      for (const Method method : {Method::Entropy, Method::Saw, Method::Topsis, Method::Electre}) {
        if (lowered == MethodName(method).toLower()) {
          problem.method = method;
          known = true;
        }
      }
      if (!known) return not_one_of("Entropy, SAW, TOPSIS, ELECTRE, none");
    } else {
      return Refused(QStringLiteral("line %1: %2 is not a row of a Quorvel file")
                         .arg(row.line)
                         .arg(Quoted(row.Field(0).trimmed())),
                     kFormat);
    }
  }
  ProblemRead read;
  read.description = ReadCounts(m, n);
  read.problem = std::move(problem);
  return read;
}

ProblemRead ReadTable(const QList<Record>& records, const ValueReader& values) {
  constexpr ProblemFormat kFormat = ProblemFormat::PlainTable;
  qsizetype width = 0;
  for (const Record& record : records) width = std::max(width, record.Width());
  // The corner belongs to both; each is judged without it, unless it is all
  // there is of that row or column.
  const Record& first = records[0];
  bool names_row = false;
  for (qsizetype c = width > 1 ? 1 : 0; c < width; ++c) {
    names_row = names_row || IsNameCell(first.Field(c), values.separator == u';');
  }
  bool names_column = false;
  for (qsizetype r = records.size() > 1 ? 1 : 0; r < records.size(); ++r) {
    names_column = names_column || IsNameCell(records[r].Field(0), values.separator == u';');
  }
  const qsizetype top = names_row ? 1 : 0;
  const qsizetype left = names_column ? 1 : 0;
  const int m = static_cast<int>(records.size() - top);
  const int n = static_cast<int>(width - left);
  if (QString refusal = CountRefusal(m, n); !refusal.isEmpty()) return Refused(refusal, kFormat);

  Problem problem = Problem::Empty(m, n);
  if (names_row) {
    for (int j = 0; j < n; ++j) problem.criteria[j] = first.Field(left + j).trimmed();
  }
  for (int i = 0; i < m; ++i) {
    const Record& row = records[top + i];
    if (names_column) problem.alternatives[i] = row.Field(0).trimmed();
    if (QString refusal = values.ReadRow(row, left, n, problem.cells[i]); !refusal.isEmpty()) {
      return Refused(refusal, kFormat);
    }
  }
  ProblemRead read;
  read.format = kFormat;
  read.description = ReadCounts(m, n);
  if (names_row && names_column) {
    read.description += QStringLiteral("; first row and first column taken as names");
  } else if (names_row) {
    read.description += QStringLiteral("; first row taken as names");
  } else if (names_column) {
    read.description += QStringLiteral("; first column taken as names");
  }
  read.problem = std::move(problem);
  return read;
}

// Quoted when a spreadsheet would otherwise split it or lose its blanks,
// and when it holds a semicolon or a tab, which outside quotes would make
// the reader take them for the separator.
QString CsvField(const QString& text) {
  static const QRegularExpression special(QStringLiteral("[,;\t\"\r\n]"));
  const bool plain = !text.contains(special) && text.trimmed() == text;
  if (plain) return text;
  QString escaped = text;
  escaped.replace(u'"', QStringLiteral("\"\""));
  return u'"' + escaped + u'"';
}

}  // namespace

ProblemRead ReadCsv(const QString& text, const CellJudge& judge) {
  const QChar separator = Separator(text);
  const Records split = Split(text, separator);
  if (!split.error.isEmpty()) return Refused(split.error, ProblemFormat::PlainTable);
  if (split.records.isEmpty())
    return Refused(QStringLiteral("the file is empty"), ProblemFormat::PlainTable);
  const ValueReader values{separator, judge};
  const std::optional<int> version = MarkerVersion(split.records[0].Field(0));
  if (!version) return ReadTable(split.records, values);
  if (*version != 1) {
    return Refused(
        QStringLiteral("the file was written by a later Quorvel (file format %1)").arg(*version),
        ProblemFormat::QuorvelCsv);
  }
  return ReadQuorvel(split.records, values);
}

QByteArray WriteQuorvelCsv(const Problem& problem) {
  const int n = problem.Criteria();
  QString out;
  out.reserve(64 * (problem.Alternatives() + 6) * (n + 1));
  // Every row as wide as the table, as a spreadsheet saves it.
  const auto row = [&](const QString& label, const QStringList& texts) {
    out += CsvField(label);
    for (int j = 0; j < n; ++j) {
      out += u',';
      out += CsvField(texts.value(j));
    }
    out += QStringLiteral("\r\n");
  };
  row(kMarker, problem.criteria);
  for (int i = 0; i < problem.Alternatives(); ++i) {
    row(problem.alternatives[i], problem.cells.value(i));
  }
  QStringList senses;
  for (int j = 0; j < n; ++j) {
    senses.append(problem.senses.value(j, Sense::Benefit) == Sense::Cost ? QStringLiteral("-")
                                                                         : QStringLiteral("+"));
  }
  row(kDirection, senses);
  const auto typed = [](const QStringList& texts) { return !texts.join(QString()).isEmpty(); };
  if (typed(problem.weights)) row(kWeight, problem.weights);
  row(kWeightsFrom, {problem.weight_source == WeightSource::User ? QStringLiteral("user")
                                                                 : QStringLiteral("entropy")});
  row(kAdjust, {problem.adjusted ? QStringLiteral("yes") : QStringLiteral("no")});
  if (typed(problem.adjusted_weights)) row(kAdjustingWeight, problem.adjusted_weights);
  row(kScreen, {problem.method ? MethodName(*problem.method) : QStringLiteral("none")});
  // The byte order mark tells spreadsheets that guess the encoding that
  // this is UTF-8, so that names keep their accents.
  return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
}

}  // namespace quorvel::detail

namespace quorvel {

// A number here is anything that looks like one, also what the judge then
// refuses ("-3", "1.5E3", "1.2.3"), so that such a value is reported where it
// stands instead of turning its row into names.
bool IsNameCell(const QString& cell, bool decimal_comma) {
  QString value = cell.trimmed();
  if (value.isEmpty()) return false;
  if (decimal_comma) value.replace(u',', u'.');
  static const QRegularExpression number(
      QStringLiteral("^[+-]?(\\d[\\d.]*|\\.[\\d.]*\\d[\\d.]*)([eE][+-]?\\d+)?$"));
  return !number.match(value).hasMatch();
}

}  // namespace quorvel
