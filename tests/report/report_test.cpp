// The report of a method screen as its reader gets it: PDF text, pages and
// fonts through poppler's tools, the HTML through an XML reader.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <iostream>
#include <map>

#include "report/report_export.h"
#include "report/report_support.h"
#include "screens/screen_fixture.h"
#include "support/grid_driver.h"

namespace quorvel::testing {
namespace {

// Four alternatives as rows by three criteria as columns, which is why it follows Size(s, 3, 4):
// that call takes the criteria first.
const Rows kExample = {{"7", "9", "9"}, {"8", "7", "8"}, {"9", "6", "8"}, {"6", "7", "8"}};

// All five sections at once; a default ReportSections gives only Problem, Results and Compare.
const ReportSections kEverySection{true, true, true, true, true};

// Every number in a text: "0.4521", "3", "1.5E-5".
QStringList NumbersIn(const QString& text) {
  QStringList numbers;
  // The look-arounds refuse a match inside a word or a longer number: "A2" gives nothing and
  // "0.4521" comes back whole, not as "0" and "4521". A digit run followed by a full stop is
  // skipped too.
  static const QRegularExpression number(R"((?<![\w.])-?\d+(\.\d+)?(E-?\d+)?(?![\w.]))");
  for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
    numbers << match.captured(0);
  }
  return numbers;
}

// Uses the same borders as NumbersIn, so what that function cut out of a cell can be found again
// here. Searching for "0.45" does not succeed on "0.4521", and escaping keeps the point from
// matching any character.
bool HasNumber(const QString& text, const QString& number) {
  return QRegularExpression("(?<![\\w.])" + QRegularExpression::escape(number) + "(?![\\w.])")
      .match(text)
      .hasMatch();
}

class ReportTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The report prints the application version in its head, so a fixed one lets a test spell out
    // the whole line.
    QApplication::setApplicationVersion("9.8.7");
  }
  void TearDown() override {
    // The version belongs to the application, not to the fixture, and would otherwise stay set for
    // the tests that follow.
    QApplication::setApplicationVersion({});
    ScreenTest::TearDown();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // The example typed into the screen, and Calculate clicked.
  void Calculated(const ScreenParts& s) {
    // A fatal assertion leaves only this helper, not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 3, 4));
    TypeCells(*s.matrix, 1, 1, kExample);
    Click(*s.calculate);
    ASSERT_EQ(Take(), Events{});
  }

  // The largest problem: x(i, j) = i * j with typed weights, C10 a cost.
  void TenByTen(const ScreenParts& s) {
    ASSERT_NO_FATAL_FAILURE(Open(*s.form));
    ASSERT_TRUE(Size(s, 10, 10));
    Rows x;
    // Row 3, for example, is 3, 6, 9 and so on up to 30.
    for (int i = 1; i <= 10; ++i) {
      x.emplace_back();
      for (int j = 1; j <= 10; ++j) x.back().push_back(std::to_string(i * j));
    }
    Fill(*s.matrix, 1, 1, x);
    // The typed weights come into play only with this choice, so it is made before they are filled
    // in.
    Click(*s.user_source);
    // The weights start at column 0, where the matrix starts at 1 after its heading column. Nine
    // times 0.05 and one 0.55 add up to 1.
    Fill(*s.weights, 0, 1,
         {{"0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.05", "0.55"}});
    // The selectors are counted from 0, so 9 is C10; item 1 is the cost direction, as ProblemOf
    // reads it.
    ASSERT_TRUE(Choose(*s.directions[9], 1));
    Click(*s.calculate);
    ASSERT_EQ(Take(), Events{});
  }

  // Returns the path even when the export fails, because a fatal assertion cannot be used in a
  // function with a result. Tests that write several files pass different names so that none
  // overwrites another.
  QString Pdf(const ReportInput& input, const QString& name = "report.pdf") {
    const QString path = Path(name);
    EXPECT_TRUE(ExportPdf(BuildReport(input), path));
    return path;
  }

  // Each test gets its own fixture object and so its own directory, deleted with it; file names
  // may repeat between tests.
  QTemporaryDir dir_;
};

class ReportOfEachMethod : public ReportTest, public ::testing::WithParamInterface<ScreenId> {};

TEST_P(ReportOfEachMethod, ThePdfHoldsEveryNumberAndLineTheScreenShows) {
  const ScreenParts s = PartsOf(GetParam());
  ASSERT_NO_FATAL_FAILURE(Calculated(s));
  // The names below are put into this copy only; the screen itself keeps its unnamed rows and
  // columns.
  ReportInput input = InputOf(s);
  // Names, where the problem has them, head the matrix beside the numbering.
  input.problem.alternatives[0] = "Laptop X";
  // Index 1 is the second criterion, so "Price" must appear between C2 and C3 in the matrix
  // heading.
  input.problem.criteria[1] = "Price";
  const QString path = Pdf(input);
  const QString text = PdfText(path);
  const int pages = PdfPages(path);
  ASSERT_GT(pages, 0);

  // The date is taken from the input rather than from the clock, so a minute that passes during
  // the test does no harm.
  EXPECT_TRUE(text.startsWith(QString(s.name) + " Method: " + s.name + " Date: " +
                              input.created.toString("yyyy-MM-dd HH:mm") + " Quorvel 9.8.7 "))
      << text.left(80).toStdString();
  // PdfText turns every gap into one blank, so the table reads as a single line: the headings,
  // then each alternative with its name, if it has one, and its values.
  EXPECT_TRUE(text.contains("Decision matrix C1 C2 Price C3 A1 Laptop X 7 9 9 A2 8 7 8"));
  for (const char* title : {"Problem", "Results", "Compare", "Decision matrix"}) {
    EXPECT_TRUE(text.contains(title)) << title;
  }
  // The section titles are read from the report's blocks, because in the PDF text the same words
  // could come from elsewhere. Only level 1 counts, which leaves out "Decision matrix".
  QStringList sections;
  for (const ReportBlock& block : BuildReport(input).blocks) {
    const auto* heading = std::get_if<ReportHeading>(&block);
    if (heading != nullptr && heading->level == 1) sections << heading->text;
  }
  EXPECT_EQ(sections, (QStringList{"Problem", "Results", "Compare"}));
  EXPECT_TRUE(text.contains(QString("Page 1 of %1").arg(pages)));
  EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages)));

  // Counts what was compared, so that the loops cannot pass by finding nothing to compare.
  int results = 0;
  for (const ResultsPart& part : input.results.parts) {
    if (!part.result) continue;
    // A line is looked for as a whole, with its white space reduced the way PdfText reduces that
    // of the PDF.
    if (part.kind == ResultsPart::Kind::Line) {
      ++results;
      EXPECT_TRUE(text.contains(QString::fromStdString(part.text).simplified())) << part.text;
      continue;
    }
    // The headings ("W 1", "A 2") are names; the numbers are in the cells.
    for (int r = part.fixed_rows; r < part.block.RowCount(); ++r) {
      for (int c = part.fixed_cols; c < part.block.ColCount(); ++c) {
        // A cell's text is searched for numbers instead of being compared whole, so whatever else
        // stands in the cell does not matter.
        for (const QString& number : NumbersIn(QString::fromStdString(part.block.At(r, c)))) {
          ++results;
          EXPECT_TRUE(HasNumber(text, number)) << part.text << ": " << number.toStdString();
        }
      }
    }
  }
  EXPECT_GE(results, 3) << input.results.text << "\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ReportOfEachMethod,
                         ::testing::Values(ScreenId::Entropy, ScreenId::Saw, ScreenId::Topsis,
                                           ScreenId::Electre),
                         [](const auto& info) {
                           // Ends each test's name with its method instead of a bare index, so a
                           // failure names the screen.
                           return MethodName(MethodOfScreen(info.param)).toStdString();
                         });

TEST_F(ReportTest, ResultsSayWhenNothingIsCalculatedAndWhenTheyAreFromBefore) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Open(*s.form));
  ASSERT_TRUE(Size(s, 3, 4));
  TypeCells(*s.matrix, 1, 1, kExample);
  // InputOf reads the screen anew at each call, so the three reports of this test show its three
  // states: not calculated, calculated, and failed after a success.
  const QString before = PdfText(Pdf(InputOf(s), "before.pdf"));
  EXPECT_TRUE(before.contains("Results Nothing has been calculated yet.")) << before.toStdString();
  EXPECT_TRUE(before.contains("A1 7 9 9 A2 8 7 8")) << before.toStdString();
  // Compare is ticked by default, yet it is left out while there is no calculation to compare.
  EXPECT_FALSE(before.contains("Compare"));

  Click(*s.calculate);
  ASSERT_EQ(Take(), Events{});
  // Kept from the successful run, to be looked for again after the failed one.
  const std::string best = s.best->Caption();
  const QString after = PdfText(Pdf(InputOf(s), "after.pdf"));
  EXPECT_FALSE(after.contains("Nothing has been calculated"));
  EXPECT_FALSE(after.contains(kFromPrevious));
  EXPECT_TRUE(after.contains(QString::fromStdString(best)));

  // An empty cell stops the next Calculate: the screen keeps what it showed.
  Retype(*s.matrix, 2, 2, "");
  Click(*s.calculate);
  EXPECT_FALSE(Take().empty());
  const QString failed = PdfText(Pdf(InputOf(s), "failed.pdf"));
  // Putting the heading and the notice in one string checks that the notice comes first in
  // Results, before the old values.
  EXPECT_TRUE(failed.contains(QString("Results ") + kFromPrevious)) << failed.toStdString();
  EXPECT_TRUE(failed.contains(QString::fromStdString(best)));
}

TEST_F(ReportTest, TenByTenElectreWithEverySectionFitsTwelvePagesWithEmbeddedFonts) {
  const ScreenParts s = PartsOf(ScreenId::Electre);
  ASSERT_NO_FATAL_FAILURE(TenByTen(s));
  const QString path = Pdf(InputOf(s, kEverySection));
  const int pages = PdfPages(path);
  // Printed on success as well, so the log shows how near the report is to the limit of twelve.
  std::cout << "10 x 10 ELECTRE, every section: " << pages << " pages\n";
  EXPECT_GT(pages, 1);
  EXPECT_LE(pages, 12);
  const QString text = PdfText(path);
  for (const char* title : {"Problem", "Results", "Steps", "What if", "Compare"}) {
    EXPECT_TRUE(text.contains(title)) << title;
  }
  // arg() replaces both %1 markers, so for 9 pages this looks for "Page 9 of 9", the foot of the
  // last page.
  EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages)));

  // pdffonts: a heading of two lines, then one line a font, "emb" the
  // fifth column from the end.
  const QStringList lines = Poppler("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
  // More than the two heading lines, or the loop below would have no font to check.
  ASSERT_GT(lines.size(), 2);
  for (const QString& line : lines.mid(2)) {
    const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 5);
    // Counted from the end because a font type such as "CID TrueType" holds a blank itself and
    // shifts the columns counted from the start.
    EXPECT_EQ(columns[columns.size() - 5], "yes") << line.toStdString();
  }
}

TEST_F(ReportTest, PaperFollowsTheLocale) {
  const struct {
    const char* locale;
    const char* paper;
  } cases[] = {{"de_DE", "(A4)"}, {"en_US", "(letter)"}, {"en_GB", "(A4)"}};
  // A default-constructed QLocale is the current default, kept here to be put back.
  const QLocale saved;
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Calculated(s));
  for (const auto& c : cases) {
    // The default locale is shared by the whole process, so it is changed only around the export.
    // Pdf has no fatal assertion, so a failed export still reaches the line that restores it.
    QLocale::setDefault(QLocale(c.locale));
    const QString path = Pdf(InputOf(s), QString(c.locale) + ".pdf");
    QLocale::setDefault(saved);
    const QString info = Poppler("pdfinfo", {path});
    // pdfinfo adds the name of a paper it knows to the page size, as in "595 x 842 pts (A4)".
    EXPECT_TRUE(info.contains(c.paper)) << c.locale << "\n" << info.toStdString();
  }
}

TEST_F(ReportTest, PrintingToAPdfFileGivesTheSamePages) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Calculated(s));
  const ReportDocument document = BuildReport(InputOf(s, kEverySection));
  // PDF output to a named file takes the printing path without needing a printer.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("printed.pdf"));
  // PrintReport returns the number of pages; it is compared with the printed file and then with
  // the exported one, both made from the same document.
  const int printed = PrintReport(document, printer);
  ASSERT_GT(printed, 0);
  EXPECT_EQ(PdfPages(Path("printed.pdf")), printed);
  ASSERT_TRUE(ExportPdf(document, Path("exported.pdf")));
  EXPECT_EQ(PdfPages(Path("exported.pdf")), printed);
  const QString text = PdfText(Path("printed.pdf"));
  EXPECT_TRUE(text.contains(QString::fromStdString(s.best->Caption())));
  EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(printed)));
}

// Words of pdftotext -bbox: the page each is on and its top.
struct Word {
  int page;
  double top;
};

// A multimap, because a word may occur often: a row heading stands once in each block of columns.
std::multimap<QString, Word> Words(const QString& path) {
  const QString xhtml = Poppler("pdftotext", {"-bbox", path, "-"});
  std::multimap<QString, Word> words;
  QXmlStreamReader xml(xhtml);
  int page = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // A page element opens before its words, so the count is already the number of their page,
    // starting at 1.
    if (xml.name() == QLatin1String("page")) ++page;
    if (xml.name() == QLatin1String("word")) {
      // Read before readElementText, which moves the reader on to the end tag, where there are no
      // attributes.
      const double top = xml.attributes().value("yMin").toDouble();
      words.emplace(xml.readElementText(), Word{page, top});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return words;
}

TEST_F(ReportTest, LongTablesBreakBetweenRowsAndWideOnesIntoBlocksOfColumns) {
  // 150 rows run over several pages; 30 columns need more than one block.
  ReportTable table{"Long and wide", "x(i, j)", {"corner"}, {}, true};
  // The labels hold no blanks, so pdftotext gives each cell as one word that can be looked up by
  // its exact text.
  for (int c = 1; c <= 30; ++c) table.header << QString("Head%1").arg(c);
  for (int r = 1; r <= 150; ++r) {
    QStringList row{QString("Row%1").arg(r)};
    for (int c = 1; c <= 30; ++c) row << QString("r%1c%2").arg(r).arg(c);
    table.rows.push_back(row);
  }
  const ReportDocument document{"Layout", {ReportHeading{"Layout", 0}, table}};
  ASSERT_TRUE(ExportPdf(document, Path("layout.pdf")));
  const std::multimap<QString, Word> words = Words(Path("layout.pdf"));
  const int pages = PdfPages(Path("layout.pdf"));
  ASSERT_GT(pages, 4);

  // Every cell of a row lies on the row heading's page, at its height.
  int blocks = 0;
  for (int r = 1; r <= 150; ++r) {
    // One entry for each block of columns, since the row's heading is repeated in every block.
    const auto [first, last] = words.equal_range(QString("Row%1").arg(r));
    std::vector<Word> headings;
    for (auto it = first; it != last; ++it) headings.push_back(it->second);
    // Overwritten for each row, so after the loop it holds the count for row 150.
    blocks = static_cast<int>(headings.size());
    for (int c = 1; c <= 30; ++c) {
      const auto found = words.find(QString("r%1c%2").arg(r).arg(c));
      ASSERT_NE(found, words.end()) << "r" << r << "c" << c;
      // The headings of one row may lie on different pages; the cell has to match one of them in
      // both page and height, within half a point.
      const bool beside = std::any_of(headings.begin(), headings.end(), [&](const Word& h) {
        return h.page == found->second.page && std::abs(h.top - found->second.top) < 0.5;
      });
      EXPECT_TRUE(beside) << "r" << r << "c" << c << " is not beside its row heading";
    }
  }
  EXPECT_GT(blocks, 1);  // the row headings repeat in each block of columns

  // Each page opens its part of the table with the header row.
  std::set<int> headed;
  for (const auto& [word, at] : words) {
    if (word.startsWith("Head")) headed.insert(at.page);
  }
  // The set holds each page once, so equal sizes mean that no page lacks the header row.
  EXPECT_EQ(static_cast<int>(headed.size()), pages);
  const QString text = PdfText(Path("layout.pdf"));
  // Left open after "of", as the number of parts depends on how many columns fit the paper.
  EXPECT_TRUE(text.contains("Long and wide (part 1 of"));
  EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages)));
}

TEST_F(ReportTest, TheHtmlIsWellFormedAndCarriesEveryPictureInside) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Calculated(s));
  const ReportDocument document = BuildReport(InputOf(s, kEverySection));
  ASSERT_TRUE(ExportHtml(document, Path("report.html")));
  QFile file(Path("report.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // An XML reader stops at the first unclosed tag or bad entity; the loop then ends and hasError()
  // below reports it.
  QXmlStreamReader xml(&file);
  int pictures = 0;
  QStringList headings;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // This leaves the reader on the closing h2, whose name is still not "img", so the next line
    // goes on to the next element.
    if (xml.name() == QLatin1String("h2")) headings << xml.readElementText();
    if (xml.name() != QLatin1String("img")) continue;
    ++pictures;
    const QString src = xml.attributes().value("src").toString();
    ASSERT_TRUE(src.startsWith("data:image/png;base64,")) << src.left(40).toStdString();
    // 22 is the length of "data:image/png;base64,"; the picture's data starts right after it.
    const QImage image = QImage::fromData(QByteArray::fromBase64(src.mid(22).toLatin1()), "PNG");
    EXPECT_FALSE(image.isNull());
    // Pictures hold twice the pixels of their shown width: one with width="300" must be 600 pixels
    // wide.
    EXPECT_EQ(image.width(), 2 * xml.attributes().value("width").toInt());
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                               << xml.lineNumber();
  EXPECT_EQ(headings, (QStringList{"Problem", "Results", "Steps", "What if", "Compare"}));
  // The Steps' bar charts, What if's two and Compare's.
  EXPECT_GE(pictures, 5);
}

TEST_F(ReportTest, StepsNumbersHaveSixDecimalsUnlessFullPrecisionIsChosen) {
  const ScreenParts s = PartsOf(ScreenId::Topsis);
  ASSERT_NO_FATAL_FAILURE(Calculated(s));
  const struct {
    bool full;
    bool longer_than_six;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    // Only the third flag, Steps, is set, so every table looked at below comes from that section.
    ReportInput input = InputOf(s, {false, false, true, false, false});
    input.full_precision = c.full;
    bool longer = false;
    int numbers = 0;
    for (const ReportBlock& block : BuildReport(input).blocks) {
      const auto* table = std::get_if<ReportTable>(&block);
      if (table == nullptr) continue;
      for (const QStringList& row : table->rows) {
        // The first cell of a row is its heading and is left out.
        for (const QString& cell : row.mid(1)) {
          const qsizetype point = cell.indexOf('.');
          // Whole numbers have no decimals to count, and in a number with an exponent the exponent
          // would be counted as decimals.
          if (point < 0 || cell.contains('E')) continue;
          ++numbers;
          // "0.123456" has 8 characters and its point at 1, so 8 - 1 - 1 = 6 is not longer. One
          // longer cell is enough for full precision; otherwise there must be none.
          longer = longer || cell.size() - point - 1 > 6;
        }
      }
    }
    // Without enough numbers, the case that expects no long one would pass on an empty section.
    EXPECT_GT(numbers, 20);
    EXPECT_EQ(longer, c.longer_than_six) << "full precision " << c.full;
  }
}

TEST_F(ReportTest, AFailedExportLeavesNoFile) {
  const ScreenParts s = PartsOf(ScreenId::Saw);
  ASSERT_NO_FATAL_FAILURE(Calculated(s));
  const ReportDocument document = BuildReport(InputOf(s));
  // The folder does not exist, so neither export can create its file there.
  const QString missing = Path("no such folder/report");
  EXPECT_FALSE(ExportPdf(document, missing + ".pdf"));
  EXPECT_FALSE(ExportHtml(document, missing + ".html"));
  EXPECT_FALSE(QFile::exists(missing + ".pdf"));
  // Nothing may be left one level up either, such as a file written under another name.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
}

}  // namespace
}  // namespace quorvel::testing
