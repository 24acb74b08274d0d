// The report on paper and as a file: PDF and print share one page layout;
// HTML is one self-contained file with its pictures inside.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

#include "report/report.h"

class QPagedPaintDevice;
class QPrinter;

namespace quorvel {

// A4, or Letter where the locale measures in inches and feet.
QPageSize ReportPaper(const QLocale& locale = QLocale());
inline constexpr double kReportMarginMm = 20.0;

// Paints the report onto device, page after page, with "Page 2 of 5" under
// each; the device's page size and margins are set before. Returns the
// number of pages.
int PaintReport(const ReportDocument& document, QPagedPaintDevice& device);

// Writes the file whole or not at all; false, with nothing written, when it
// cannot.
bool ExportPdf(const ReportDocument& document, const QString& path);
bool ExportHtml(const ReportDocument& document, const QString& path);

// The report as one XHTML document, pictures as data: URIs.
QString ReportHtml(const ReportDocument& document);

// Sets the paper and margins and prints; QPrinter may print to a PDF file.
int PrintReport(const ReportDocument& document, QPrinter& printer);

}  // namespace quorvel
