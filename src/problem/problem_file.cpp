#include "problem/problem_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <utility>

#include "problem/detail.h"

namespace quorvel {
namespace detail {

ProblemRead Refused(QString error, ProblemFormat format) {
  ProblemRead read;
  read.error = std::move(error);
  read.format = format;
  return read;
}

QString CountRefusal(int m, int n) {
  const auto count = [](int k, const char* one, const char* many) {
    return QString::number(k) + u' ' + QLatin1String(k == 1 ? one : many);
  };
  // The first limit broken gives the message, alternatives before criteria, so a table wrong in
  // both directions reports its alternatives unless only the criteria are too many.
  if (m > kMaxAlternatives) {
    return count(m, "alternative", "alternatives") +
           QStringLiteral(": Quorvel takes at most %1").arg(kMaxAlternatives);
  }
  if (n > kMaxCriteria) {
    return count(n, "criterion", "criteria") +
           QStringLiteral(": Quorvel takes at most %1").arg(kMaxCriteria);
  }
  if (m < 2)
    return count(m, "alternative", "alternatives") + QStringLiteral(": Quorvel needs at least 2");
  if (n < 1) return QStringLiteral("0 criteria: Quorvel needs at least 1");
  return {};
}

QString ReadCounts(int m, int n) {
  return QStringLiteral("Read %1 alternatives \u00d7 %2 %3")
      .arg(m)
      .arg(n)
      .arg(n == 1 ? QStringLiteral("criterion") : QStringLiteral("criteria"));
}

JudgedValue JudgeValue(const QString& shown, const QString& value, const CellJudge& judge) {
  JudgedValue judged;
  // A value in the optional means refusal. Its text may be empty, and then the message ends after
  // "is not a number" without a colon.
  if (const std::optional<QString> why = judge(value)) {
    judged.refusal = shown + QStringLiteral(" is not a number");
    if (!why->isEmpty()) judged.refusal += QStringLiteral(": ") + *why;
  } else {
    judged.text = value;
  }
  return judged;
}

}  // namespace detail

std::optional<QString> TypedCellText(const QString& value) {
  // The first character that does not fit decides the reason: "-1,5" is told about the sign,
  // "1,-5" about the comma.
  for (const QChar c : value) {
    if ((c >= u'0' && c <= u'9') || c == u'.') continue;
    if (c == u',') return QStringLiteral("use a point as the decimal separator");
    if (c == u'-') return QStringLiteral("values must be positive");
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      return QStringLiteral("a value cannot hold control characters");
    }
    return QStringLiteral("only digits and a point can be entered");
  }
  return std::nullopt;
}

namespace {

const QString kNotOurs = QStringLiteral("not a CSV or XMCDA file");

// Text a spreadsheet or an editor wrote: UTF-8, or else a one-byte
// encoding (read as Latin-1, which cannot fail). Control characters other
// than line breaks and tabs mean it is not text at all.
std::optional<QString> Text(const QByteArray& content) {
  // Stateless makes a multi-byte character cut off at the end count as an error, instead of being
  // held back for a next call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(content);
  if (utf8.hasError()) text = QString::fromLatin1(content);
  // A byte order mark left in front would join the first cell and hide the '<' that tells XML.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7f) return std::nullopt;
  }
  return text;
}

}  // namespace

ProblemRead ReadProblem(const QByteArray& content, const CellJudge& judge) {
  ProblemRead read;
  // Checked here too, for callers that pass bytes directly and for the one extra byte
  // ReadProblemFile may hand over.
  if (content.size() > kMaxProblemFileBytes) {
    read.error = QStringLiteral("the file is larger than 1 MiB");
    return read;
  }
  const std::optional<QString> text = Text(content);
  if (!text) {
    read.error = kNotOurs;
    return read;
  }
  if (text->trimmed().isEmpty()) {
    read.error = QStringLiteral("the file is empty");
    return read;
  }
  // The XML reader gets the raw bytes, since it decodes them by the file's own declaration; the
  // decoded text serves here just to tell the format.
  if (text->trimmed().startsWith(u'<')) return detail::ReadXmcda(content, judge);
  return detail::ReadCsv(*text, judge);
}

ProblemRead ReadProblemFile(const QString& path, const CellJudge& judge) {
  ProblemRead read;
  QFile file(path);
  const QFileInfo info(path);
  if (info.exists() && info.isFile() && info.size() > kMaxProblemFileBytes) {
    read.error = QStringLiteral("the file is larger than 1 MiB");
    return read;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    read.error = QStringLiteral("could not read %1: %2").arg(path, file.errorString());
    return read;
  }
  // One byte more than allowed tells a file that grew since it was measured.
  const QByteArray content = file.read(kMaxProblemFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    read.error = QStringLiteral("could not read %1: %2").arg(path, file.errorString());
    return read;
  }
  return ReadProblem(content, judge);
}

EncodedProblem EncodeProblem(const Problem& problem, ProblemFormat format) {
  // A screen whose counts are not chosen yet holds no problem a file could
  // give back.
  if (QString counts = detail::CountRefusal(problem.Alternatives(), problem.Criteria());
      !counts.isEmpty()) {
    return {{}, std::move(counts)};
  }
  EncodedProblem encoded = format == ProblemFormat::Xmcda3
                               ? detail::WriteXmcda3(problem)
                               : EncodedProblem{detail::WriteQuorvelCsv(problem), {}};
  // What is written must open again: a file the reader refuses would be a
  // problem the user believes kept and cannot get back.
  if (encoded.error.isEmpty()) {
    if (const ProblemRead back = ReadProblem(encoded.bytes); !back.problem) {
      encoded = {{}, QStringLiteral("it could not be opened again: ") + back.error};
    }
  }
  return encoded;
}

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered, so that a short write is seen here: through Qt's buffer a
  // disk that fills up part way lets commit() succeed with the file cut
  // short. The write after a short one fails with the system's reason.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    // Zero counts as failure as well, or the loop would go round without advancing. The reason is
    // copied before cancelWriting() gives up the temporary file.
    if (written <= 0) {
      const QString why = file.errorString();
      file.cancelWriting();
      return why;
    }
    done += written;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> SaveProblemFile(const Problem& problem, const QString& path,
                                       ProblemFormat format, const FileWriter& writer) {
  const EncodedProblem encoded = EncodeProblem(problem, format);
  if (!encoded.error.isEmpty()) return encoded.error;
  if (std::optional<QString> why = writer(path, encoded.bytes)) {
    return QStringLiteral("could not write %1: %2").arg(path, *why);
  }
  return std::nullopt;
}

}  // namespace quorvel
