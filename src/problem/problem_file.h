// Reading and writing problem files, without any window.
//
// Open:
//   const ProblemRead read = ReadProblemFile(path, judge);
//   if (!read.problem) { box(read.error); return; }   // the screen is left as it was
//   fill the worksheet from *read.problem; hint(read.description);
//
// Save:
//   if (const auto error = SaveProblemFile(problem, path, ProblemFormat::QuorvelCsv)) box(*error);
//
// Reading is all or nothing: a file is either read whole into a Problem or
// refused with one message that says where and why ("line 4, column 3:
// "7,5x" is not a number: ..."). Nothing here throws, shows a window or
// touches a setting. The file formats are described in docs/files.md.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "problem/problem.h"

namespace quorvel {

// Why a value (blanks around it already trimmed) cannot enter a cell, in a
// few words for a message; nullopt when it can.
//
// A file may put in a cell what typing could: the screens pass the program's
// one cell-text judge, so that a file and the keyboard never disagree.
// TypedCellText is the same rule for use without a screen (tests, tools):
// any run of digits and points, also an empty one and "1.2.3" (which
// Calculate reports, as after typing).
using CellJudge = std::function<std::optional<QString>(const QString& value)>;
std::optional<QString> TypedCellText(const QString& value);

// A first row or column of a table is taken as names only when at least one
// of its cells is not a number: whether this cell is not one. With
// decimal_comma, "1,5" is a number too (a table separated by semicolons, a
// block pasted from a spreadsheet in any language).
bool IsNameCell(const QString& cell, bool decimal_comma);

// Larger files are refused before a byte of them is read.
inline constexpr qint64 kMaxProblemFileBytes = 1024 * 1024;

enum class ProblemFormat {
  QuorvelCsv,  // Quorvel's own CSV: everything a screen holds
  PlainTable,  // a table from a spreadsheet: values and perhaps names (read only)
  Xmcda2,      // XMCDA 2.x (read only)
  Xmcda3,      // XMCDA 3.x
};

struct ProblemRead {
  // Set when the file was read; then error is empty.
  std::optional<Problem> problem;
  // Why it was not: one line for a message box.
  QString error;
  // What was read, for a hint: "Read 4 alternatives × 5 criteria; first row
  // taken as names".
  QString description;
  ProblemFormat format = ProblemFormat::QuorvelCsv;
};

// The format is told from the content, never from the file's name: XML is
// XMCDA, a first cell "Quorvel 1" is Quorvel's own CSV, any other text a
// plain table (separated by commas, semicolons or tabs).
ProblemRead ReadProblem(const QByteArray& content, const CellJudge& judge = TypedCellText);
ProblemRead ReadProblemFile(const QString& path, const CellJudge& judge = TypedCellText);

// The bytes of a file in format (QuorvelCsv or Xmcda3), or why the problem
// cannot be written so (XMCDA holds numbers only, not a text like "1.2.3").
// XMCDA keeps names, values, directions and the typed weights; the weight
// source, the screen and the Entropy screen's check box and its own weights
// live only in Quorvel's CSV.
struct EncodedProblem {
  QByteArray bytes;
  QString error;
};
EncodedProblem EncodeProblem(const Problem& problem, ProblemFormat format);

// Puts bytes at path whole or not at all; on failure returns why, in the
// system's words ("Permission denied"), and leaves an older file as it was.
using FileWriter =
    std::function<std::optional<QString>(const QString& path, const QByteArray& bytes)>;
// Writes through QSaveFile: a temporary file beside path, flushed to disk,
// then renamed over it.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// Saves problem at path; nullopt on success, else the message: "could not
// write /home/ann/laptops.csv: Permission denied".
std::optional<QString> SaveProblemFile(const Problem& problem, const QString& path,
                                       ProblemFormat format,
                                       const FileWriter& writer = WriteWholeFile);

}  // namespace quorvel
