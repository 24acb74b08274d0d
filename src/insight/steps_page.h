// The "Steps" tab: every intermediate value of the calculation as headed
// tables with their formulas, and the charts, in one selectable text view.
// Ctrl+A selects everything; Ctrl+C copies the selection as tab-separated
// text and as HTML whose tables stay tables and whose charts are pictures
// carried in the HTML itself; a chart selected alone is copied as a picture
// too.
#pragma once

#include <QTextBrowser>

#include "insight/steps_document.h"
#include "insight/steps_window.h"

namespace quorvel {

// A read-only text view whose copy puts tab-separated text on the clipboard
// in place of Qt's plain text, beside Qt's HTML.
class TabularTextView : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // The selection as text: cells of one table row joined by tabs, rows and
  // paragraphs by line breaks.
  QString SelectedTsv() const;

 protected:
  QMimeData* createMimeDataFromSelection() const override;

 private:
  QImage ChartImage(const QString& name) const;
  QString WithEmbeddedCharts(QString html) const;
};

class StepsPage : public CalculationPage {
 public:
  explicit StepsPage(QWidget* parent = nullptr);

  void ShowCalculation(const Calculation& calculation) override;

  const StepsDocument& Document() const { return document_; }
  TabularTextView* View() const { return view_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Render();

  TabularTextView* view_;
  StepsDocument document_;
  qreal rendered_ratio_ = 0;
};

// The HTML of document; its charts are drawn at device_pixel_ratio and added
// to resources as images named "chart:<n>". Headings and charts take their
// colours by palette's lightness.
QString StepsHtml(const StepsDocument& document, QTextDocument& resources, const QFont& font,
                  qreal device_pixel_ratio, const QPalette& palette);

}  // namespace quorvel
