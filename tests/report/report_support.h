// What the report tests share: a problem and a report input taken from a
// method screen as the user left it, and the poppler tools that read a PDF
// as its reader would.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "report/report.h"
#include "screens/screen_parts.h"

namespace quorvel::testing {

// The output of one of poppler's tools; a failure when it cannot run.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                  << " failed (poppler-utils installed?): "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the whole PDF with every run of white space one blank.
inline QString PdfText(const QString& path) {
  return Poppler("pdftotext", {path, "-"}).simplified();
}

inline int PdfPages(const QString& path) {
  const QRegularExpressionMatch match =
      QRegularExpression(R"(Pages:\s+(\d+))").match(Poppler("pdfinfo", {path}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline StepsLink& StepsOf(ScreenId id) {
  switch (id) {
    case ScreenId::Entropy:
      return entropy->Steps();
    case ScreenId::Saw:
      return SAW->Steps();
    case ScreenId::Topsis:
      return TOPSIS->Steps();
    case ScreenId::Electre:
      break;
  }
  return ELECTRE->Steps();
}

inline Method MethodOfScreen(ScreenId id) {
  switch (id) {
    case ScreenId::Entropy:
      return Method::Entropy;
    case ScreenId::Saw:
      return Method::Saw;
    case ScreenId::Topsis:
      return Method::Topsis;
    case ScreenId::Electre:
      break;
  }
  return Method::Electre;
}

// The problem as the screen's grids and selectors hold it.
inline Problem ProblemOf(const ScreenParts& s) {
  Problem problem;
  const int n = s.worksheet->CriterionCount();
  const int m = s.worksheet->AlternativeCount();
  for (int j = 1; j <= n; ++j) problem.criteria << QString();
  for (int i = 1; i <= m; ++i) {
    problem.alternatives << QString();
    QStringList row;
    for (int j = 1; j <= n; ++j) row << QString::fromStdString(s.matrix->Cell(j, i));
    problem.cells << row;
  }
  for (int j = 1; j <= n; ++j) {
    problem.senses << (s.Weighted() && s.directions[j - 1]->ItemIndex() == 1 ? Sense::Cost
                                                                             : Sense::Benefit);
  }
  if (s.Weighted() && s.user_source->Checked()) {
    problem.weight_source = WeightSource::User;
    for (int j = 0; j < n; ++j) problem.weights << QString::fromStdString(s.weights->Cell(j, 1));
  }
  problem.method = MethodOfScreen(s.id);
  return problem;
}

// Everything the report of the screen needs, as the screen shows it now.
inline ReportInput InputOf(const ScreenParts& s, ReportSections sections = {}) {
  ReportInput input;
  input.method = MethodOfScreen(s.id);
  input.problem = ProblemOf(s);
  input.results = GatherShownResults(*s.form).value();
  input.from_previous = input.results.from_previous;
  if (const Calculation* last = StepsOf(s.id).Last()) input.calculation = *last;
  input.sections = sections;
  return input;
}

}  // namespace quorvel::testing
