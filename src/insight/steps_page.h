// The "Steps" tab: every intermediate value of the calculation as headed
// tables with their formulas, and the charts, in one selectable text view.
// Ctrl+A selects everything; Ctrl+C copies the selection as tab-separated
// text and as HTML whose tables stay tables and whose charts are pictures
// carried in the HTML itself; a chart selected alone is copied as a picture
// too.
//
// What is shown may differ from what is copied: numbers may be shown to 6 or
// 4 decimals, and a table wider than the view is shown as blocks of columns
// that each repeat the row headings. A copy is always made from the
// calculation's own texts, at full precision and with each table whole.
#pragma once

#include <QTextBrowser>
#include <vector>

#include "insight/steps_document.h"
#include "insight/steps_window.h"

class QComboBox;

namespace quorvel {

enum class StepsDigits { Full, Six, Four };

// How the document is shown: the digits of its numbers, and the width a
// table may take before it is split into column blocks (0: never split).
struct StepsShape {
  StepsDigits digits = StepsDigits::Full;
  int width = 0;
};

// One table of the view: the document item it shows and which of that
// table's columns, the row headings' column 0 first.
struct StepsTablePart {
  int item = 0;
  std::vector<int> columns;
};

// A read-only text view whose copy puts tab-separated text on the clipboard
// in place of Qt's plain text, beside Qt's HTML.
class TabularTextView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // The selection as text: cells of one table row joined by tabs, rows and
  // paragraphs by line breaks; cells of a source's table at full precision.
  QString SelectedTsv() const;

  // The document the view shows was drawn from source, its tables in the
  // order of parts.
  void SetSource(const StepsDocument* source, std::vector<StepsTablePart> parts);

 protected:
  QMimeData* createMimeDataFromSelection() const override;

 private:
  struct Piece;
  std::vector<Piece> SelectedPieces() const;
  QImage ChartImage(const QString& name) const;
  QString WithEmbeddedCharts(QString html) const;

  const StepsDocument* source_ = nullptr;
  std::vector<StepsTablePart> parts_;
};

class StepsPage : public CalculationPage {
 public:
  explicit StepsPage(QWidget* parent = nullptr);

  void ShowCalculation(const Calculation& calculation) override;
  // Shows a document drawn by another describer, as the Compare tab does.
  void ShowDocument(StepsDocument document);

  const StepsDocument& Document() const { return document_; }
  TabularTextView* View() const { return view_; }
  QComboBox* Digits() const { return digits_; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  StepsShape Shape() const;
  void Render();

  QComboBox* digits_;
  TabularTextView* view_;
  StepsDocument document_;
  qreal rendered_ratio_ = 0;
  int rendered_width_ = 0;
  std::vector<StepsTablePart> parts_;
};

// The HTML of document shown in shape; its charts are drawn at
// device_pixel_ratio and added to resources as images named "chart:<n>".
// Headings and charts take their colours by palette's lightness. parts, when
// given, receives the tables in the order they are written.
QString StepsHtml(const StepsDocument& document, QTextDocument& resources, const QFont& font,
                  qreal device_pixel_ratio, const QPalette& palette, const StepsShape& shape = {},
                  std::vector<StepsTablePart>* parts = nullptr);

// The blocks of columns a table is shown in, in shape's digits and width (a
// width of 0: one block), each block a list of columns with the row
// headings' column 0 first.
std::vector<std::vector<int>> ColumnBlocks(const StepsTable& table, const QFont& font,
                                           const StepsShape& shape);

}  // namespace quorvel
