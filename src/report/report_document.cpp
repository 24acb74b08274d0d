/*
 * Turns one ReportInput into the ordered list of blocks that the page layout and the HTML writer
 * read. BuildReport writes the title lines, then calls the section functions in the report's fixed
 * order, and each of them appends headings, paragraphs, tables and pictures to a shared Builder.
 * Steps and Compare are converted from a StepsDocument, whereas What if is read back from the
 * widgets of a page that is built here and never shown. Pictures are closures run later by the
 * painter, so each one owns what it draws.
 */
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTableWidget>
#include <memory>

#include "insight/charts.h"
#include "insight/compare_document.h"
#include "insight/sensitivity_chart.h"
#include "insight/stability_chart.h"
#include "insight/steps_document.h"
#include "insight/what_if_page.h"
#include "insight/what_if_text.h"
#include "platform/numbers/format.h"
#include "report/report.h"

namespace quorvel {
namespace {

// Charts on paper keep the light look whatever the screen's theme.
QPalette PaperPalette() {
  // The one-colour constructor derives the other roles from this grey, Window included, so the
  // roles a chart needs white or black are set explicitly afterwards.
  QPalette palette(QColor(240, 240, 240));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Window, Qt::white);
  return palette;
}

// A chart's own font, sized in its pixels so that it scales with the chart
// on any page.
QFont ChartFont() {
  QFont font = QApplication::font();
  font.setPixelSize(12);
  return font;
}

// Collects blocks in the order of the calls. It keeps only a reference to the input, which must
// outlive it, and Done moves the blocks out, so it comes last.
class Builder {
 public:
  explicit Builder(const ReportInput& input) : input_(input) {}

  void Heading(const QString& text, int level = 1) {
    blocks_.push_back(ReportHeading{text, level});
  }
  void Paragraph(const QString& text, bool emphasis = false) {
    blocks_.push_back(ReportParagraph{text, emphasis});
  }
  void Table(ReportTable table) { blocks_.push_back(std::move(table)); }

  // A number of the Steps window's documents, to the report's precision.
  QString Number(const QString& text) const {
    // Numbers arrive already formatted as text. With full precision that text goes out untouched,
    // otherwise it is rounded to kReportDecimals decimals.
    if (input_.full_precision) return text;
    return QString::fromStdString(RoundedText(text.toStdString(), kReportDecimals));
  }

  template <typename AnyChart>
  void Chart(const AnyChart& chart) {
    const QSize size = ChartSize(chart);
    // The chart is captured by value because the document it belongs to is a temporary in
    // BuildReport, gone before the picture is painted. Font and palette are fetched only when
    // painting.
    blocks_.push_back(ReportPicture{chart.title, QSizeF(size), [chart](QPainter& p) {
                                      PaintChart(p, chart, ChartFont(), PaperPalette());
                                    }});
  }

  // The Steps window's widget charts, drawn at three times their size.
  void Widget(const QString& title, QWidget& widget) {
    // The widget has never been laid out in a window, so it is given its preferred size before it
    // is rendered.
    const QSize size = widget.sizeHint();
    widget.resize(size);
    // A widget of 200 × 100 gets an image of 600 × 300 pixels. With the ratio of 3 set before
    // rendering, the widget still paints in 200 × 100 coordinates, and the extra pixels become
    // sharpness.
    QImage image(size * 3, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(3);
    image.fill(Qt::white);
    widget.render(&image);
    blocks_.push_back(
        ReportPicture{title, QSizeF(size), [image](QPainter& p) {
                        // The device-independent size divides the ratio out again, so the picture
                        // fills exactly the size given in its block. The closure holds the image,
                        // not the widget, which may be destroyed by then.
                        p.drawImage(QRectF(QPointF(0, 0), image.deviceIndependentSize()), image);
                      }});
  }

  // Notes become paragraphs, tables are copied with their numbers rounded, and the remaining kinds
  // of item are charts. The order of the items is kept.
  void Document(const StepsDocument& document) {
    for (const StepsItem& item : document.items) {
      if (const auto* note = std::get_if<StepsNote>(&item)) {
        Paragraph(note->text);
      } else if (const auto* table = std::get_if<StepsTable>(&item)) {
        ReportTable copy{table->title, table->formula, table->header, {}, true};
        for (const QStringList& row : table->rows) {
          QStringList cells;
          // The first cell heads its row and is copied as it stands; only the cells after it go
          // through Number.
          for (int c = 0; c < row.size(); ++c) cells << (c == 0 ? row[c] : Number(row[c]));
          copy.rows.push_back(cells);
        }
        Table(std::move(copy));
      } else {
        std::visit(
            [this](const auto& chart) {
              // The visitor is instantiated for every kind of item, also the two handled above.
              // The compile-time test drops the call to Chart for those, which ChartSize and
              // PaintChart need not accept.
              if constexpr (!std::is_same_v<std::decay_t<decltype(chart)>, StepsNote> &&
                            !std::is_same_v<std::decay_t<decltype(chart)>, StepsTable>) {
                Chart(chart);
              }
            },
            item);
      }
    }
  }

  ReportDocument Done(QString title) { return {std::move(title), std::move(blocks_)}; }

 private:
  const ReportInput& input_;
  std::vector<ReportBlock> blocks_;
};

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Gives "C2 Price" for the code "C2" and the name " Price ", and plain "C2" when the name is empty
// or blank.
QString HeadingOf(const QString& code, const QString& name) {
  return name.trimmed().isEmpty() ? code : code + " " + name.trimmed();
}

void AddProblem(Builder& b, const ReportInput& input) {
  const Problem& problem = input.problem;
  const int m = problem.Alternatives();
  const int n = problem.Criteria();
  b.Heading(kProblemSection);
  b.Paragraph(QString("%1 alternatives, %2 criteria.").arg(m).arg(n));
  // An empty problem still gets its heading and the sentence with the counts, but no tables.
  if (m == 0 || n == 0) return;

  ReportTable matrix{"Decision matrix", {}, {""}, {}, true};
  for (int j = 0; j < n; ++j) {
    // value() gives an empty string past the end of the list, so a missing name leaves just the
    // code. Missing rows and cells below come out blank in the same way.
    matrix.header << HeadingOf("C" + QString::number(j + 1), problem.criteria.value(j));
  }
  for (int i = 0; i < m; ++i) {
    QStringList row{HeadingOf("A" + QString::number(i + 1), problem.alternatives.value(i))};
    const QStringList cells = problem.cells.value(i);
    for (int j = 0; j < n; ++j) row << cells.value(j);
    matrix.rows.push_back(row);
  }
  b.Table(std::move(matrix));

  QStringList criteria{""};
  for (int j = 0; j < n; ++j) criteria << "C" + QString::number(j + 1);
  // Entropy reports end here without directions. The user's weights appear only when the adjusted
  // option is on and there are some.
  if (input.method == Method::Entropy) {
    if (problem.adjusted && !problem.adjusted_weights.isEmpty()) {
      b.Table({"Weights (user-defined, for the adjusted weights)",
               {},
               criteria,
               {QStringList{"Weight"} + problem.adjusted_weights},
               true});
    }
    return;
  }

  ReportTable criteria_table{"Directions and weights", {}, criteria, {}, true};
  QStringList directions{"Direction"};
  for (int j = 0; j < n; ++j) {
    directions << (problem.senses.value(j) == Sense::Cost ? "cost" : "benefit");
  }
  criteria_table.rows.push_back(directions);
  QString source;
  if (problem.weight_source == WeightSource::User) {
    source = "Weights are typed by the user.";
    criteria_table.rows.push_back(QStringList{"Weight"} + problem.weights);
  } else {
    source = "Weights come from the entropy method.";
    const WeightedInputs* inputs = input.calculation ? InputsOf(*input.calculation) : nullptr;
    // The problem may name entropy as its source before anything was calculated, or after a
    // calculation with typed weights. The weight row is added only if the calculation itself used
    // entropy weights; otherwise the table shows directions alone.
    if (inputs != nullptr && inputs->source == WeightSource::Entropy) {
      QStringList weights{"Weight"};
      // The calculation's weights are indexed from 1, unlike the problem's lists.
      for (int j = 1; j <= n; ++j) weights << b.Number(Text(FloatToStr(inputs->weight[j])));
      criteria_table.rows.push_back(weights);
    }
  }
  b.Table(std::move(criteria_table));
  b.Paragraph(source);
}

void AddResults(Builder& b, const ReportInput& input) {
  b.Heading(kResultsSection);
  bool any = false;
  for (const ResultsPart& part : input.results.parts) any = any || part.result;
  // The notice needs both conditions: results found on the screen are reported even when no
  // calculation is kept.
  if (!input.calculation && !any) {
    b.Paragraph(kNothingCalculated);
    return;
  }
  if (input.from_previous) b.Paragraph(kFromPrevious, true);
  for (const ResultsPart& part : input.results.parts) {
    if (!part.result) continue;
    if (part.kind == ResultsPart::Kind::Line) {
      b.Paragraph(Text(part.text));
      continue;
    }
    ReportTable table{Text(part.text), {}, {}, {}, part.fixed_cols > 0};
    for (int r = 0; r < part.block.RowCount(); ++r) {
      QStringList cells;
      for (const std::string& cell : part.block.rows[static_cast<std::size_t>(r)]) {
        cells << Text(cell);
      }
      // A ReportTable has one header row, so with two fixed rows the first becomes the header and
      // the second an ordinary row.
      if (r < part.fixed_rows && table.header.isEmpty()) {
        table.header = cells;
      } else {
        table.rows.push_back(cells);
      }
    }
    b.Table(std::move(table));
  }
}

void AddWhatIf(Builder& b, const Calculation& calculation) {
  b.Heading(kWhatIfSection);
  const WeightedInputs* inputs = InputsOf(calculation);
  if (inputs == nullptr) {
    b.Paragraph("The Entropy screen has no What if.");
    return;
  }
  // The tab itself computes what it shows; the report reads its tables.
  WhatIfPage page;
  page.ShowInputs(MethodOf(calculation), inputs->problem, inputs->senses, inputs->weight);
  // The page is finished before any of its labels, tables or charts is read below.
  page.Finish();
  b.Paragraph(Text(WhatIfIntro()));
  b.Paragraph(page.TotalLine()->text());
  for (OutcomeKind kind : {OutcomeKind::Best, OutcomeKind::Ranking, OutcomeKind::Pairs}) {
    QTableWidget* table = kind == OutcomeKind::Best      ? page.BestTable()
                          : kind == OutcomeKind::Ranking ? page.RankingTable()
                                                         : page.PairsTable();
    // isHidden is true only for a table hidden in its own right. isVisible would be false for all
    // of them, as the page is never shown.
    if (table->isHidden()) continue;
    ReportTable copy{Text(StabilityTableTextOf(kind).heading), {}, {}, {}, true};
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->horizontalHeaderItem(c);
      copy.header << (item != nullptr ? item->text() : QString());
    }
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < table->columnCount(); ++c) {
        // A table widget returns null for a cell that was never set; it becomes an empty cell so
        // that the columns stay aligned.
        const QTableWidgetItem* item = table->item(r, c);
        cells << (item != nullptr ? item->text() : QString());
      }
      copy.rows.push_back(cells);
    }
    b.Table(std::move(copy));
    if (kind == OutcomeKind::Best && !page.BestNote()->text().isEmpty() &&
        !page.BestNote()->isHidden()) {
      b.Paragraph(page.BestNote()->text());
    }
  }
  b.Heading("Stability intervals", 2);
  b.Widget("Stability intervals", *page.Chart());
  if (!page.Sensitivity()->isHidden() && page.SensitivityCriterion()->count() > 0) {
    b.Heading("Weight sensitivity (" + page.SensitivityCriterion()->itemText(0) + ")", 2);
    b.Widget("Weight sensitivity", *page.Sensitivity());
  }
}

}  // namespace

// Problem and Results can be written without a calculation. Steps, What if and Compare are left
// out entirely then, headings included, even when they are chosen.
ReportDocument BuildReport(const ReportInput& input) {
  Builder b(input);
  const QString method = MethodName(input.method);
  const QString title = input.title.isEmpty() ? method : input.title;
  b.Heading(title, 0);
  b.Paragraph("Method: " + method);
  b.Paragraph("Date: " + input.created.toString("yyyy-MM-dd HH:mm"));
  // Trimming removes the trailing space when the application has no version set.
  b.Paragraph(("Quorvel " + QApplication::applicationVersion()).trimmed());

  const ReportSections& s = input.sections;
  if (s.problem) AddProblem(b, input);
  if (s.results) AddResults(b, input);
  if (input.calculation) {
    const Calculation& calculation = *input.calculation;
    if (s.steps) {
      b.Heading(kStepsSection);
      b.Document(DescribeSteps(calculation));
    }
    if (s.what_if) AddWhatIf(b, calculation);
    if (s.compare) {
      b.Heading(kCompareSection);
      b.Document(DescribeComparison(calculation));
    }
  }
  return b.Done(title);
}

}  // namespace quorvel
