// Reading problem files from memory: Quorvel's own CSV both as written and
// as a spreadsheet saves it again, plain tables, XMCDA 2 and 3, and every
// refusal with its message.
#include "problem/problem_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "problem_test_support.h"

namespace quorvel::testing {
namespace {

using namespace Qt::StringLiterals;

// Every field set to something its default is not, with names a CSV has to
// quote and alternatives named like the rows that follow them.
Problem Everything(std::optional<Method> method) {
  // Starting from the empty three-by-three problem gives defaults to start from; the assignments
  // below replace them one by one. A field newly added to Problem needs a value here too, or the
  // round trip would compare only its default.
  Problem p = Problem::Empty(3, 3);
  // Position has to decide where the alternatives end. A reader that stopped at the first row
  // labelled "direction" would find one alternative here, not three.
  p.alternatives = {"Laptop, \"thin\"", "direction", "weight"};
  // The names also hold the semicolon and the tab, which a reader could take for separators. The
  // blanks around the last name must come back, although blanks around an unquoted value such as "
  // 1200 " are dropped in the spreadsheet cases below. The second name stays empty.
  p.criteria = {"price; \u20ac\t(net)", "", " two\nlines "};
  // Cells are kept as the text typed, not as numbers: "1.50" must not return as "1.5" nor "007" as
  // "7", and "1.2.3" and "." are allowed although neither is a number.
  p.cells = {{"1.50", "", "1.2.3"}, {"0", "007", "."}, {"10", "2.", ".5"}};
  p.senses = {Sense::Cost, Sense::Benefit, Sense::Cost};
  p.weight_source = WeightSource::User;
  // The first and last weights are equal as numbers and differ as text, so this row too shows
  // whether the text is kept. The middle one is empty and must not shift its neighbours.
  p.weights = {"0.5", "", "0.50"};
  p.adjusted = true;
  p.adjusted_weights = {"0.2", "0.3", "0.5"};
  p.method = method;
  return p;
}

// The parameter is the problem's method; std::nullopt is the case of no method chosen, which has
// to come back as no value and not as one of the four.
class QuorvelCsvRoundTrip : public ::testing::TestWithParam<std::optional<Method>> {};

TEST_P(QuorvelCsvRoundTrip, GivesBackEveryField) {
  const Problem problem = Everything(GetParam());
  const EncodedProblem encoded = EncodeProblem(problem, ProblemFormat::QuorvelCsv);
  // Reading only makes sense once encoding has succeeded, since a refused problem comes with an
  // error and empty bytes.
  ASSERT_TRUE(encoded.error.isEmpty()) << encoded.error.toStdString();
  const ProblemRead read = ReadProblem(encoded.bytes);
  // An assertion, because the next line dereferences the problem, which a refused read does not
  // have.
  ASSERT_TRUE(read.problem) << read.error.toStdString();
  EXPECT_EQ(*read.problem, problem);
  // ReadProblem is given bytes and no file name, so the format has to be recognised from the
  // content.
  EXPECT_EQ(read.format, ProblemFormat::QuorvelCsv);
  EXPECT_EQ(read.description, u"Read 3 alternatives \u00d7 3 criteria");
}

// The methods are listed by hand. One added to Method is run through the round trip only when it
// is added here as well.
INSTANTIATE_TEST_SUITE_P(EachScreen, QuorvelCsvRoundTrip,
                         ::testing::Values(std::nullopt, Method::Entropy, Method::Saw,
                                           Method::Topsis, Method::Electre));

TEST(QuorvelCsv, KeepsTheDefaultsAndTheLargestAndSmallestProblems) {
  // Two alternatives and one criterion are the least accepted; the refusals further down show that
  // one alternative or no criterion is turned away.
  Problem smallest = Problem::Empty(2, 1);
  Problem largest = Problem::Empty(kMaxAlternatives, kMaxCriteria);
  for (int i = 0; i < kMaxAlternatives; ++i) {
    // With at most ten criteria each cell gets a number of its own: row 3, column 7 holds 37 and
    // row 7, column 3 holds 73. Rows swapped with columns, or a cell moved, would therefore break
    // the comparison.
    for (int j = 0; j < kMaxCriteria; ++j) largest.cells[i][j] = QString::number(i * 10 + j);
  }
  for (const Problem& problem : {smallest, largest}) {
    const ProblemRead read = ReadProblem(EncodeProblem(problem, ProblemFormat::QuorvelCsv).bytes);
    ASSERT_TRUE(read.problem) << read.error.toStdString();
    EXPECT_EQ(*read.problem, problem);
  }
}

TEST(QuorvelCsv, ShippedExampleIsTheReadmesLaptops) {
  // The path is put together by joining adjacent literals, so QUORVEL_EXAMPLES must expand to a
  // string literal.
  const ProblemRead read = ReadProblemFile(QUORVEL_EXAMPLES "/laptops.csv");
  ASSERT_TRUE(read.problem) << read.error.toStdString();
  Problem expected = Laptops();
  // The example file also records adjusted weights, equal to the user's own, so the flag and the
  // list both have to be set before the problems can match.
  expected.adjusted = true;
  expected.adjusted_weights = expected.weights;
  EXPECT_EQ(*read.problem, expected);
  // Written as Quorvel writes it, so that the example shows the layout.
  EXPECT_EQ(EncodeProblem(expected, ProblemFormat::QuorvelCsv).bytes,
            FileBytes(QUORVEL_EXAMPLES "/laptops.csv"));
}

// What spreadsheets make of a file of ours when they save it as CSV again.
TEST(QuorvelCsv, OpensWhatASpreadsheetSavedAgain) {
  struct Case {
    const char* how;
    QByteArray content;
  };
  // Each content must read as the very same problem. Labels match in any case ("Weights
  // From,User"), settings may come in another order, and a missing "screen" row means the same as
  // "screen,none". In the semicolon file "1,3" becomes "1.3". The escape \xBF ends before the Q
  // only because Q is no hexadecimal digit; a text starting with A to F there would be swallowed
  // by it.
  const Case cases[] = {
      {"every value quoted, CRLF, trailing empty columns and rows",
       "\"Quorvel 1\",\"price\",\"weight\",\"battery\",\"screen\",,\r\n"
       "\"Laptop A\",\"1200\",\"1.3\",\"10\",\"13.3\",,\r\n"
       "\"Laptop B\",\"900\",\"1.8\",\"8\",\"15.6\",,\r\n"
       "\"Laptop C\",\"1500\",\"1.1\",\"14\",\"14\",,\r\n"
       "\"Laptop D\",\"700\",\"2.2\",\"6\",\"17.3\",,\r\n"
       "\"direction\",\"-\",\"-\",\"+\",\"+\",,\r\n"
       "\"weight\",\"0.4\",\"0.2\",\"0.25\",\"0.15\",,\r\n"
       "\"weights from\",\"user\",,,,,\r\n"
       ",,,,,,\r\n"
       ",,,,,,\r\n"},
      {"a byte order mark, LF, settings reordered and dropped, blanks around values",
       "\xEF\xBB\xBFQuorvel 1,price,weight,battery,screen\n"
       "Laptop A, 1200 ,1.3,10,13.3\n"
       "Laptop B,900,1.8,8,15.6\n"
       "Laptop C,1500,1.1,14,14\n"
       "Laptop D,700,2.2,6,17.3\n"
       "direction, - ,-,+,+\n"
       "screen,none\n"
       "Weights From,User\n"
       "weight,0.4,0.2,0.25,0.15"},
      {"semicolons and decimal commas of a comma-decimal language",
       "Quorvel 1;price;weight;battery;screen\r\n"
       "Laptop A;1200;1,3;10;13,3\r\n"
       "Laptop B;900;1,8;8;15,6\r\n"
       "Laptop C;1500;1,1;14;14\r\n"
       "Laptop D;700;2,2;6;17,3\r\n"
       "direction;-;-;+;+\r\n"
       "weight;0,4;0,2;0,25;0,15\r\n"
       "weights from;user;;;\r\n"},
      {"tabs, quotes opened only in part of the values",
       "Quorvel 1\t\"price\"\tweight\t\"battery\"\tscreen\n"
       "\"Laptop A\"\t1200\t1.3\t10\t13.3\n"
       "Laptop B\t\"900\"\t1.8\t8\t15.6\n"
       "Laptop C\t1500\t1.1\t14\t14\n"
       "Laptop D\t700\t2.2\t6\t17.3\n"
       "direction\t-\t-\t+\t+\n"
       "weight\t0.4\t0.2\t0.25\t0.15\n"
       "weights from\tuser\n"},
  };
  for (const Case& c : cases) {
    const ProblemRead read = ReadProblem(c.content);
    // A failed assertion leaves the whole test, not just this round of the loop, so the cases
    // after it are not run.
    ASSERT_TRUE(read.problem) << c.how << ": " << read.error.toStdString();
    EXPECT_EQ(*read.problem, Laptops()) << c.how;
  }
}

TEST(PlainTable, DetectsSeparatorAndNames) {
  struct Case {
    const char* how;
    QByteArray content;
    QString description;
    QStringList alternatives;
    QStringList criteria;
    QList<QStringList> cells;
  };
  // The first row or column counts as names when it holds text that is no value. An empty cell or
  // "1.2.3" does not make it one, so the fourth case has no names. Its last row, ",,", is dropped,
  // which leaves two alternatives out of three lines, while the empty cell ending "Laptop B" is
  // kept because the row above has a value there.
  const Case cases[] = {
      {"comma, both headers, an empty corner",
       ",price,weight\nA,1,2\nB,3,4\n",
       u"Read 2 alternatives \u00d7 2 criteria; first row and first column taken as names"_s,
       {"A", "B"},
       {"price", "weight"},
       {{"1", "2"}, {"3", "4"}}},
      {"semicolon with decimal commas, first row only",
       "price;weight;battery\r\n1,5;2;3\r\n4;5,25;6\r\n7;8;9\r\n",
       u"Read 3 alternatives \u00d7 3 criteria; first row taken as names"_s,
       {"", "", ""},
       {"price", "weight", "battery"},
       {{"1.5", "2", "3"}, {"4", "5.25", "6"}, {"7", "8", "9"}}},
      {"tab, first column only; a quoted value holding the separator",
       "\"Laptop\tA\"\t1\t2\nLaptop B\t3\t\n",
       u"Read 2 alternatives \u00d7 2 criteria; first column taken as names"_s,
       {"Laptop\tA", "Laptop B"},
       {"", ""},
       {{"1", "2"}, {"3", ""}}},
      {"no names: numbers, an empty cell and a value typing allows",
       "1,2,3\n4,,1.2.3\n,,\n",
       u"Read 2 alternatives \u00d7 3 criteria"_s,
       {"", ""},
       {"", "", ""},
       {{"1", "2", "3"}, {"4", "", "1.2.3"}}},
      {"a single column under its name",
       "price\n1\n2\n",
       u"Read 2 alternatives \u00d7 1 criterion; first row taken as names"_s,
       {"", ""},
       {"price"},
       {{"1"}, {"2"}}},
  };
  for (const Case& c : cases) {
    const ProblemRead read = ReadProblem(c.content);
    ASSERT_TRUE(read.problem) << c.how << ": " << read.error.toStdString();
    EXPECT_EQ(read.format, ProblemFormat::PlainTable) << c.how;
    EXPECT_EQ(read.description, c.description) << c.how;
    EXPECT_EQ(read.problem->alternatives, c.alternatives) << c.how;
    EXPECT_EQ(read.problem->criteria, c.criteria) << c.how;
    // Decimal commas are already points here: "5,25" from the semicolon file is expected as
    // "5.25".
    EXPECT_EQ(read.problem->cells, c.cells) << c.how;
    EXPECT_EQ(read.problem->method, std::nullopt) << c.how;
    // The list has no entries at all, rather than one empty text for each criterion.
    EXPECT_TRUE(read.problem->weights.isEmpty()) << c.how;
  }
}

TEST(Xmcda, ReadsVersionTwoAndThreeFromTheStandardsLayout) {
  struct Case {
    const char* file;
    ProblemFormat format;
    QString description;
  };
  const Case cases[] = {
      {"laptops-xmcda2.xml", ProblemFormat::Xmcda2,
       u"Read 4 alternatives \u00d7 4 criteria from XMCDA 2; 2 inactive left out"_s},
      {"laptops-xmcda3.xml", ProblemFormat::Xmcda3,
       u"Read 4 alternatives \u00d7 4 criteria from XMCDA 3; 2 inactive left out"_s},
  };
  // The fourth laptop's screen is missing (3) or not available (2): an
  // empty cell; "1.0E1" cannot be typed and is read as 10.
  Problem expected = Laptops();
  expected.cells[3][3] = "";
  for (const Case& c : cases) {
    const ProblemRead read = ReadProblemFile(QStringLiteral(QUORVEL_PROBLEM_DATA "/") + c.file);
    ASSERT_TRUE(read.problem) << c.file << ": " << read.error.toStdString();
    EXPECT_EQ(read.format, c.format) << c.file;
    EXPECT_EQ(read.description, c.description) << c.file;
    // The whole problem is compared, so the weights and directions have to come out of the XMCDA
    // file as well as the cells.
    EXPECT_EQ(*read.problem, expected) << c.file;
  }
}

TEST(Xmcda, WritesVersionThreeThatReadsBack) {
  Problem problem = Laptops();
  // The ampersand and the angle brackets have to be escaped on writing and restored on reading.
  problem.alternatives[1] = "B & <Co>";
  // An empty cell and an empty weight are values not yet given. They must return empty, neither
  // refused nor turned into a zero.
  problem.cells[2][1] = "";
  problem.weights[3] = "";
  const EncodedProblem encoded = EncodeProblem(problem, ProblemFormat::Xmcda3);
  ASSERT_TRUE(encoded.error.isEmpty()) << encoded.error.toStdString();
  const ProblemRead read = ReadProblem(encoded.bytes);
  ASSERT_TRUE(read.problem) << read.error.toStdString();
  EXPECT_EQ(read.format, ProblemFormat::Xmcda3);
  EXPECT_EQ(*read.problem, problem);
}

TEST(Xmcda, WritingRefusesWhatIsNoNumber) {
  Problem cell = Laptops();
  // The CSV round trip keeps this same text, so the refusal belongs to XMCDA alone. The message
  // counts from one: row index 1 and column index 2 are reported as "A 2, C 3".
  cell.cells[1][2] = "1.2.3";
  Problem weight = Laptops();
  weight.weights[0] = ".";
  EXPECT_EQ(EncodeProblem(cell, ProblemFormat::Xmcda3).error,
            u"A 2, C 3: \"1.2.3\" is not a number; an XMCDA file holds numbers only");
  EXPECT_EQ(EncodeProblem(weight, ProblemFormat::Xmcda3).error,
            u"W 1: \".\" is not a number; an XMCDA file holds numbers only");
}

// A file that Open would refuse is never written: the user would believe
// kept a problem that cannot be had back.
TEST(ProblemFile, WritesOnlyWhatOpensAgain) {
  Problem named = Laptops();
  named.criteria[0] = u"price\b"_s;
  constexpr ProblemFormat kCsv = ProblemFormat::QuorvelCsv;
  constexpr ProblemFormat kXml = ProblemFormat::Xmcda3;
  const struct {
    const char* what;
    Problem problem;
    ProblemFormat format;
    QString error;
  } cases[] = {
      {"counts not chosen", Problem::Empty(0, 0), kCsv,
       u"0 alternatives: Quorvel needs at least 2"_s},
      {"counts not chosen", Problem::Empty(0, 0), kXml,
       u"0 alternatives: Quorvel needs at least 2"_s},
      {"one alternative", Problem::Empty(1, 3), kCsv, u"1 alternative: Quorvel needs at least 2"_s},
      {"no criterion", Problem::Empty(3, 0), kXml, u"0 criteria: Quorvel needs at least 1"_s},
      // XML writes the character as a reference, which opens again.
      {"a control character in a name", named, kCsv,
       u"it could not be opened again: not a CSV or XMCDA file"_s},
  };
  for (const auto& c : cases) {
    const EncodedProblem encoded = EncodeProblem(c.problem, c.format);
    EXPECT_EQ(encoded.error, c.error) << c.what;
    // A refusal hands back no bytes, so a caller has no partial file to save.
    EXPECT_TRUE(encoded.bytes.isEmpty()) << c.what;
  }
  // The name refused for CSV passes here, which shows that the check depends on the format and is
  // not a general ban on control characters.
  const EncodedProblem xml = EncodeProblem(named, kXml);
  ASSERT_TRUE(xml.error.isEmpty()) << xml.error.toStdString();
  EXPECT_TRUE(ReadProblem(xml.bytes).problem);
}

QByteArray Xmcda3(const QByteArray& alternatives, const QByteArray& table) {
  return "<?xml version=\"1.0\"?>\n<xmcda:XMCDA "
         "xmlns:xmcda=\"http://www.decision-deck.org/2019/XMCDA-3.1.1\">\n"
         "<alternatives>" +
         alternatives +
         "</alternatives>\n<criteria><criterion id=\"g1\"/><criterion id=\"g2\"/></criteria>\n"
         "<performanceTable>" +
         table + "</performanceTable>\n</xmcda:XMCDA>\n";
}

// Fills a single cell; the value is raw XML, so the caller chooses between a number, a label and
// an interval.
QByteArray Performance(const char* alternative, const char* criterion, const QByteArray& value) {
  // The first literal is wrapped in QByteArray because two plain character pointers cannot be
  // added.
  return QByteArray("<alternativePerformances><alternativeID>") + alternative +
         "</alternativeID><performance><criterionID>" + criterion +
         "</criterionID><values><value>" + value +
         "</value></values></performance></alternativePerformances>";
}

// The ids run from a1 and carry no "active" element, which counts as active: eleven of these plus
// one marked inactive are reported as 11, not 12.
QByteArray Alternatives(int count) {
  QByteArray out;
  for (int i = 1; i <= count; ++i) out += "<alternative id=\"a" + QByteArray::number(i) + "\"/>";
  return out;
}

// Without a header these are m lines of n ones, none of them taken as names. Under a "Quorvel 1"
// header the first one in each line serves as the alternative's name. n must be at least 1, since
// the first value is written before the inner loop.
QByteArray Rows(int m, int n) {
  QByteArray out;
  for (int i = 0; i < m; ++i) {
    out += "1";
    for (int j = 1; j < n; ++j) out += ",1";
    out += "\n";
  }
  return out;
}

TEST(Refusal, SaysWhereAndWhy) {
  const QByteArray header = "Quorvel 1,a,b\n";
  const QByteArray rows = "x,1,2\ny,3,4\n";
  struct Case {
    const char* what;
    QByteArray content;
    QString error;
  };
  // The binary content is given its length of 10, since it holds zero bytes that would otherwise
  // end it early. The size case is one byte over the limit. An unclosed quote is reported where it
  // opens, not at the end of the file where it is noticed.
  const Case cases[] = {
      // Values, as typing would refuse them.
      {"letter after a decimal comma", "a;b;c\n1;2;3\n4;5;6\n7;8;7,5x\n",
       u"line 4, column 3: \"7,5x\" is not a number: only digits and a point can be entered"_s},
      {"decimal comma in a comma file", "1,2\n3,\"7,5\"\n4,5\n",
       u"line 2, column 2: \"7,5\" is not a number: use a point as the decimal separator"_s},
      {"negative", "1,2\n3,-3\n",
       u"line 2, column 2: \"-3\" is not a number: values must be positive"_s},
      {"exponent", "1,2\n1.5E3,3\n",
       u"line 2, column 1: \"1.5E3\" is not a number: only digits and a point can be entered"_s},
      {"weight of a Quorvel file", header + rows + "direction,+,+\nweight,0.5,half\n",
       u"line 5, column 3: \"half\" is not a number: only digits and a point can be entered"_s},
      // Counts.
      {"12 alternatives", Rows(12, 2), u"12 alternatives: Quorvel takes at most 10"_s},
      {"11 criteria", Rows(2, 11), u"11 criteria: Quorvel takes at most 10"_s},
      {"one alternative", "a,b\n1,2\n", u"1 alternative: Quorvel needs at least 2"_s},
      {"12 alternatives of a Quorvel file", "Quorvel 1,a\n" + Rows(12, 2) + "direction,+\n",
       u"12 alternatives: Quorvel takes at most 10"_s},
      // Not a file of ours.
      {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), u"not a CSV or XMCDA file"_s},
      {"other XML", "<?xml version=\"1.0\"?><html><body/></html>", u"not a CSV or XMCDA file"_s},
      {"empty", " \r\n", u"the file is empty"_s},
      {"too large", QByteArray(kMaxProblemFileBytes + 1, '1'), u"the file is larger than 1 MiB"_s},
      {"unclosed quote", "1,2\n3,\"4\n5,6\n", u"line 2, column 2: a quoted value is not closed"_s},
      // The layout of a Quorvel file.
      {"later format", "Quorvel 2,a\nx,1\ny,2\n",
       u"the file was written by a later Quorvel (file format 2)"_s},
      {"no direction row", header + rows,
       u"the \"direction\" row under the alternatives is missing"_s},
      {"bad direction", header + rows + "direction,+,max\n",
       u"line 4, column 3: \"max\" is not a direction: use + or -"_s},
      {"value beyond the criteria", header + "x,1,2,3\ny,3,4\ndirection,+,+\n",
       u"line 2, column 4: \"3\" lies beyond the last criterion"_s},
      {"unknown row", header + rows + "direction,+,-\ncolour,red\n",
       u"line 5: \"colour\" is not a row of a Quorvel file"_s},
      {"second row", header + rows + "direction,+,-\nscreen,SAW\nscreen,TOPSIS\n",
       u"line 6: a second \"screen\" row"_s},
      {"unknown screen", header + rows + "direction,+,-\nscreen,AHP\n",
       u"line 5, column 2: \"AHP\" is not one of Entropy, SAW, TOPSIS, ELECTRE, none"_s},
      {"unknown source", header + rows + "direction,+,-\nweights from,both,x\n",
       u"line 5, column 3: \"x\" is more than this row holds"_s},
      // XMCDA.
      {"negative performance",
       Xmcda3(Alternatives(2), Performance("a2", "g1", "<real>-2.5</real>")),
       u"alternative a2, criterion g1: \"-2.5\" is negative; Quorvel takes values of zero or more"_s},
      {"qualitative performance",
       Xmcda3(Alternatives(2), Performance("a1", "g2", "<label>good</label>")),
       u"alternative a1, criterion g2: \"good\" is qualitative; Quorvel takes numbers only"_s},
      {"interval performance", Xmcda3(Alternatives(2), Performance("a1", "g2", "<interval/>")),
       u"alternative a1, criterion g2: a interval value is not a single number"_s},
      {"11 active alternatives",
       Xmcda3(Alternatives(11) + "<alternative id=\"off\"><active>false</active></alternative>",
              ""),
       u"11 alternatives: Quorvel takes at most 10"_s},
      {"malformed XMCDA", Xmcda3(Alternatives(2), "<alternativePerformances>"),
       u"line 5 of the XMCDA file: Opening and ending tag mismatch."_s},
      {"nested too deep",
       "<XMCDA>" + QByteArray("<a>").repeated(70) + QByteArray("</a>").repeated(70) + "</XMCDA>",
       u"line 1: the XMCDA file is nested deeper than 64 elements"_s},
  };
  for (const Case& c : cases) {
    const ProblemRead read = ReadProblem(c.content);
    // Expectations rather than assertions, so one wrong message does not hide the cases after it.
    EXPECT_FALSE(read.problem) << c.what;
    EXPECT_EQ(read.error, c.error) << c.what;
  }
}

// The screens pass their own judge: every format asks it about every value.
TEST(Refusal, AsksTheJudgeItIsGiven) {
  // A judge returns std::nullopt to accept a value, or the reason for refusing it; the reader adds
  // the place and the value in front. The return type is spelled out because the two branches
  // return different types.
  const CellJudge no_double_points = [](const QString& value) -> std::optional<QString> {
    if (value.count(u'.') > 1) return QStringLiteral("one point at most");
    // Other values still go through the typing rule, so this judge is only stricter than the
    // default.
    return TypedCellText(value);
  };
  struct Case {
    const char* what;
    QByteArray content;
    QString error;
  };
  const Case cases[] = {
      {"plain table", "1,2\n3,1.2.3\n",
       u"line 2, column 2: \"1.2.3\" is not a number: one point at most"_s},
      {"Quorvel weight", "Quorvel 1,a\nx,1\ny,2\ndirection,+\nweight for adjusting,1.2.3\n",
       u"line 5, column 2: \"1.2.3\" is not a number: one point at most"_s},
      {"XMCDA", Xmcda3(Alternatives(2), Performance("a1", "g1", "<real>1.2.3</real>")),
       u"alternative a1, criterion g1: \"1.2.3\" is not a number: one point at most"_s},
  };
  for (const Case& c : cases) {
    // The same content must open under the default rule first; only then does the refusal below
    // prove that the given judge was asked.
    EXPECT_TRUE(ReadProblem(c.content).problem) << c.what << " opens with the typing rule";
    const ProblemRead read = ReadProblem(c.content, no_double_points);
    EXPECT_FALSE(read.problem) << c.what;
    EXPECT_EQ(read.error, c.error) << c.what;
  }
}

TEST(TypedCellText, AcceptsWhatTheKeyFilterLetsThrough) {
  // The rule looks at characters, not at whether they form a number, so "1.2.3", a lone point and
  // an empty text pass.
  for (const char* value : {"", "0", "1.50", "1.2.3", ".", "007"}) {
    EXPECT_EQ(TypedCellText(value), std::nullopt) << value;
  }
  for (const char* value : {"-3", "1,5", "1.5E3", "+2", "1 000", "\xC2\xBD", "1\t2"}) {
    EXPECT_NE(TypedCellText(QString::fromUtf8(value)), std::nullopt) << value;
  }
}

}  // namespace
}  // namespace quorvel::testing
