// XMCDA, the Decision Deck data standard: versions 2.x and 3.x read, 3.x
// written. Only what a Quorvel screen holds is read: alternatives, criteria,
// the performance table, preference directions and criteria weights.
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <memory>
#include <vector>

#include "problem/detail.h"

namespace quorvel::detail {
namespace {

// Deeper nesting than any XMCDA file has is refused before the tree is
// built, so that walking it never runs out of stack.
constexpr int kMaxDepth = 64;

// One XML element with its subtree. Each element owns its children, so the plain pointers handed
// out by the lookups below hold only as long as the tree does.
struct Element {
  QString name;  // local name: XMCDA's elements are unqualified
  QString id;
  QString label;  // the name attribute
  QString mcda_concept;
  QString text;
  std::vector<std::unique_ptr<Element>> children;

  // Looks at direct children and takes the first match in file order.
  const Element* Child(QStringView wanted) const {
    for (const auto& child : children) {
      if (child->name == wanted) return child.get();
    }
    return nullptr;
  }
  std::vector<const Element*> Children(QStringView wanted) const {
    std::vector<const Element*> found;
    for (const auto& child : children) {
      if (child->name == wanted) found.push_back(child.get());
    }
    return found;
  }
  // Searches the whole subtree depth first, in file order, without testing this element itself.
  // The recursion goes no deeper than the tree, which Parse limits.
  const Element* Find(QStringView wanted) const {
    for (const auto& child : children) {
      if (child->name == wanted) return child.get();
      if (const Element* deeper = child->Find(wanted)) return deeper;
    }
    return nullptr;
  }
  // A missing child and an empty one give the same empty text.
  QString ChildText(QStringView wanted) const {
    const Element* child = Child(wanted);
    return child ? child->text.trimmed() : QString();
  }
};

// What Parse hands back. A version of 0 means that the root's namespace named neither 2 nor 3. The
// root may be set even when error is, so error has to be tested before the content is used.
struct Tree {
  std::unique_ptr<Element> root;
  int version = 0;
  QString error;
};

// Builds the tree in one pass over the XML tokens: a start tag adds an element under the innermost
// open one, an end tag closes it, and characters go to whichever is open.
Tree Parse(const QByteArray& content) {
  Tree tree;
  QXmlStreamReader xml(content);
  // The path from the root to the current element. The tree owns these elements; they stay where
  // they are in memory when the vectors of their owners grow.
  std::vector<Element*> open;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      if (!tree.root && xml.name() != u"XMCDA") {
        tree.error = QStringLiteral("not a CSV or XMCDA file");
        return tree;
      }
      // With 64 elements open, the start of a 65th level is refused before anything is allocated
      // for it.
      if (open.size() >= kMaxDepth) {
        tree.error = QStringLiteral("line %1: the XMCDA file is nested deeper than %2 elements")
                         .arg(xml.lineNumber())
                         .arg(kMaxDepth);
        return tree;
      }
      auto element = std::make_unique<Element>();
      element->name = xml.name().toString();
      const QXmlStreamAttributes attributes = xml.attributes();
      element->id = attributes.value(QLatin1String("id")).toString().trimmed();
      element->label = attributes.value(QLatin1String("name")).toString();
      element->mcda_concept = attributes.value(QLatin1String("mcdaConcept")).toString();
      // Taken before the move below, which leaves element null.
      Element* raw = element.get();
      if (open.empty()) {
        const QString space = xml.namespaceUri().toString();
        // Matches a part of the namespace, so that minor versions pass: one that contains
        // "XMCDA-3.1.1" gives 3.
        tree.version = space.contains(u"XMCDA-2") ? 2 : space.contains(u"XMCDA-3") ? 3 : 0;
        tree.root = std::move(element);
      } else {
        open.back()->children.push_back(std::move(element));
      }
      open.push_back(raw);
    } else if (token == QXmlStreamReader::EndElement) {
      open.pop_back();
    } else if (token == QXmlStreamReader::Characters && !open.empty()) {
      // Appended, because the reader may deliver one text in several pieces. Line breaks and
      // indentation between child elements land here too, which is why users of text trim it.
      open.back()->text += xml.text();
    }
  }
  // An error also ends the loop above, so it is looked for here. One that comes before any root
  // element means that the content was not XMCDA at all, and a line number would not help.
  if (xml.hasError()) {
    tree.error = tree.root ? QStringLiteral("line %1 of the XMCDA file: %2")
                                 .arg(xml.lineNumber())
                                 .arg(xml.errorString())
                           : QStringLiteral("not a CSV or XMCDA file");
    return tree;
  }
  if (!tree.root) tree.error = QStringLiteral("not a CSV or XMCDA file");
  return tree;
}

// An alternative or a criterion as declared: the id is what the rest of the file refers to, the
// name is what the user sees.
struct Item {
  QString id;
  QString name;
  bool active = true;
};

// An element without an active child counts as active; "false" in any letter case and "0" switch
// it off.
bool Inactive(const Element& element) {
  const QString active = element.ChildText(u"active").toLower();
  return active == u"false" || active == u"0";
}

// The alternatives or criteria in the order the file declares them; a file
// that declares none names them in its performance table.
QList<Item> Declared(const Element& root, QStringView group, QStringView one, QStringView id_tag) {
  QList<Item> items;
  QStringList seen;
  const auto add = [&](const QString& id, const QString& name, bool active) {
    // An empty id could not be referred to, and of a repeated id the first declaration stands.
    // This also reduces the criteria, met again in every row of the table, to one item each.
    if (id.isEmpty() || seen.contains(id)) return;
    seen.append(id);
    // Without a name the id is shown, so criterion "g2" with no name attribute is called "g2".
    items.append({id, name.isEmpty() ? id : name, active});
  };
  for (const Element* list : root.Children(group)) {
    for (const Element* item : list->Children(one)) add(item->id, item->label, !Inactive(*item));
  }
  // Inactive items count as declared: a file whose alternatives are all switched off does not fall
  // back to its table, which would bring them back as active.
  if (!items.isEmpty()) return items;
  if (const Element* table = root.Child(u"performanceTable")) {
    for (const Element* row : table->Children(u"alternativePerformances")) {
      if (id_tag == u"alternativeID") add(row->ChildText(id_tag), {}, true);
      for (const Element* cell : row->Children(u"performance")) {
        if (id_tag == u"criterionID") add(cell->ChildText(id_tag), {}, true);
      }
    }
  }
  return items;
}

// The one value of a performance or a criterion value: <value> in 2.x,
// <values><value> in 3.x.
const Element* ValueOf(const Element& holder) {
  if (const Element* value = holder.Child(u"value")) return value;
  // Of several values in one holder the first is taken.
  if (const Element* values = holder.Child(u"values")) return values->Child(u"value");
  return nullptr;
}

// The text a cell gets from an XMCDA value, or why it cannot have one.
// A number a cell could not take as written ("1.5E3", "+2") is written out
// in digits; one that is negative or not a number refuses the file.
QString NumberText(const Element* value, const QString& place, const CellJudge& judge,
                   QString& text) {
  // The type of a value is the tag name of its first child element, as in a value element that
  // holds a real element.
  const Element* kind = value && !value->children.empty() ? value->children.front().get() : nullptr;
  if (!kind) return place + QStringLiteral("no value");
  if (kind->name == u"NA") {
    // A value marked as not available succeeds with an empty cell, which the user can fill in
    // later.
    text.clear();
    return {};
  }
  static const QStringList qualitative = {QStringLiteral("label"), QStringLiteral("rankedLabel"),
                                          QStringLiteral("boolean"), QStringLiteral("fuzzyLabel")};
  if (qualitative.contains(kind->name)) {
    return place + u'"' + kind->text.trimmed() +
           QStringLiteral("\" is qualitative; Quorvel takes numbers only");
  }
  if (kind->name != u"real" && kind->name != u"integer") {
    return place + QStringLiteral("a %1 value is not a single number").arg(kind->name);
  }
  const QString raw = kind->text.trimmed();
  // The text as written is tried first, so "1.50" keeps its last zero. Only what the judge turns
  // down goes on to be converted.
  if (!judge(raw)) {
    text = raw;
    return {};
  }
  bool ok = false;
  // The C locale reads a point as the decimal separator whatever the user's system is set to.
  const double number = QLocale::c().toDouble(raw, &ok);
  QString written = raw;
  // Text that is no number, or is infinite or NaN, skips the rewriting and goes to the judge as it
  // stands.
  if (ok && std::isfinite(number)) {
    if (number < 0) {
      return place + u'"' + raw +
             QStringLiteral("\" is negative; Quorvel takes values of zero or more");
    }
    // "1.5E3" becomes "1500" and "1e-3" becomes "0.001". Zero is spelled out because "-0" gets
    // past the test for negatives and would otherwise keep its sign.
    written = number == 0 ? QStringLiteral("0")
                          : QString::number(number, 'f', QLocale::FloatingPointShortest);
  }
  // The rewritten text is judged, but a refusal quotes the raw one, so that the user can find it
  // in the file.
  const JudgedValue judged = JudgeValue(u'"' + raw + u'"', written, judge);
  if (!judged.refusal.isEmpty()) return place + judged.refusal;
  text = judged.text;
  return {};
}

// Returns -1 for an id not in the list. The list passed in holds active items, so callers use this
// to skip whatever belongs to inactive or undeclared ones.
qsizetype IndexOf(const QList<Item>& items, const QString& id) {
  for (qsizetype k = 0; k < items.size(); ++k) {
    if (items[k].id == id) return k;
  }
  return -1;
}

}  // namespace

// Settles the alternatives and criteria first, since their positions are the indexes for
// everything after: directions, then cells, then weights. The first refusal returns at once and
// drops the partly filled problem.
ProblemRead ReadXmcda(const QByteArray& content, const CellJudge& judge) {
  const Tree tree = Parse(content);
  // Stands in for the root when parsing failed before there was one, so that the version can be
  // worked out without a null test. It is static so that the reference to it stays valid.
  static const Element kNothing;
  const Element& root = tree.root ? *tree.root : kNothing;
  // When the namespace does not tell, criteriaScales at the top or a values element anywhere means
  // 3, otherwise 2 is assumed. This comes before the error test so that a refusal carries a format
  // as well.
  const int version = tree.version != 0                                       ? tree.version
                      : root.Child(u"criteriaScales") || root.Find(u"values") ? 3
                                                                              : 2;
  const ProblemFormat format = version == 2 ? ProblemFormat::Xmcda2 : ProblemFormat::Xmcda3;
  if (!tree.error.isEmpty()) return Refused(tree.error, format);

  // Inactive ones are left out from here on: nothing of theirs is read.
  QList<Item> alternatives;
  QList<Item> criteria;
  int inactive = 0;
  for (const Item& item : Declared(root, u"alternatives", u"alternative", u"alternativeID")) {
    if (item.active)
      alternatives.append(item);
    else
      ++inactive;
  }
  for (const Item& item : Declared(root, u"criteria", u"criterion", u"criterionID")) {
    if (item.active)
      criteria.append(item);
    else
      ++inactive;
  }
  const int m = static_cast<int>(alternatives.size());
  const int n = static_cast<int>(criteria.size());
  // Counts what is left after the inactive ones are gone: 12 declared alternatives with 3 inactive
  // are judged as 9.
  if (QString refusal = CountRefusal(m, n); !refusal.isEmpty()) return Refused(refusal, format);

  // Sets the full size, so the indexes below are in range, and the defaults: a cell the file does
  // not mention stays empty and a criterion without a direction stays a benefit.
  Problem problem = Problem::Empty(m, n);
  for (int i = 0; i < m; ++i) problem.alternatives[i] = alternatives[i].name;
  for (int j = 0; j < n; ++j) problem.criteria[j] = criteria[j].name;

  // Directions: in the criterion's scale (2.x) or in criteriaScales (3.x).
  const auto set_direction = [&](const QString& id, const Element& scale) -> QString {
    // Searched at any depth, because the element sits at different levels in the two layouts.
    const Element* direction = scale.Find(u"preferenceDirection");
    const qsizetype j = IndexOf(criteria, id);
    // Nothing to set is not an error. The word is not looked at for an inactive criterion, so a
    // bad one there does not refuse the file.
    if (!direction || j < 0) return {};
    const QString word = direction->text.trimmed();
    if (word == u"min") {
      problem.senses[j] = Sense::Cost;
    } else if (word == u"max") {
      problem.senses[j] = Sense::Benefit;
    } else {
      return QStringLiteral("criterion %1: the preference direction \"%2\" is neither min nor max")
          .arg(id, word);
    }
    return {};
  };
  for (const Element* list : root.Children(u"criteria")) {
    for (const Element* criterion : list->Children(u"criterion")) {
      if (QString refusal = set_direction(criterion->id, *criterion); !refusal.isEmpty()) {
        return Refused(refusal, format);
      }
    }
  }
  // Both places are read whatever the version. This one comes second, so its direction wins if a
  // file gives both.
  for (const Element* scales : root.Children(u"criteriaScales")) {
    for (const Element* scale : scales->Children(u"criterionScale")) {
      if (QString refusal = set_direction(scale->ChildText(u"criterionID"), *scale);
          !refusal.isEmpty()) {
        return Refused(refusal, format);
      }
    }
  }

  // Takes the first performance table; further ones are not read.
  if (const Element* table = root.Child(u"performanceTable")) {
    for (const Element* row : table->Children(u"alternativePerformances")) {
      const QString alternative = row->ChildText(u"alternativeID");
      const qsizetype i = IndexOf(alternatives, alternative);
      if (i < 0) continue;
      for (const Element* cell : row->Children(u"performance")) {
        const QString criterion = cell->ChildText(u"criterionID");
        const qsizetype j = IndexOf(criteria, criterion);
        if (j < 0) continue;
        const QString place =
            QStringLiteral("alternative %1, criterion %2: ").arg(alternative, criterion);
        // Writes straight into the cell. If a file gives the same pair twice, the later value
        // replaces the earlier one.
        if (QString refusal = NumberText(ValueOf(*cell), place, judge, problem.cells[i][j]);
            !refusal.isEmpty()) {
          return Refused(refusal, format);
        }
      }
    }
  }

  for (const Element* values : root.Children(u"criteriaValues")) {
    // Criteria values can hold other things than weights, so the concept has to say it: "weights"
    // and "Criteria Weight" both match.
    if (!values->mcda_concept.contains(u"weight", Qt::CaseInsensitive)) continue;
    // Starts with n empty texts so that each weight stands at its criterion's position, even when
    // the file leaves some out.
    QStringList weights(n, QString());
    for (const Element* value : values->Children(u"criterionValue")) {
      const QString criterion = value->ChildText(u"criterionID");
      const qsizetype j = IndexOf(criteria, criterion);
      if (j < 0) continue;
      const QString place = QStringLiteral("weight of criterion %1: ").arg(criterion);
      if (QString refusal = NumberText(ValueOf(*value), place, judge, weights[j]);
          !refusal.isEmpty()) {
        return Refused(refusal, format);
      }
    }
    // The joined text is empty just when every weight is. Then the problem keeps no weights and
    // its default source, as if none had been typed.
    if (!weights.join(QString()).isEmpty()) {
      problem.weights = weights;
      problem.weight_source = WeightSource::User;
    }
    // The first set of weights ends the search, even if it turned out empty.
    break;
  }

  ProblemRead read;
  read.format = format;
  read.description = ReadCounts(m, n) + QStringLiteral(" from XMCDA %1").arg(version);
  if (inactive > 0) read.description += QStringLiteral("; %1 inactive left out").arg(inactive);
  read.problem = std::move(problem);
  return read;
}

// Checks every text that will be written before starting the XML, so a refusal returns its message
// with no bytes. Empty texts pass the check and are left out of the file.
EncodedProblem WriteXmcda3(const Problem& problem) {
  // xs:double in plain digits: what a cell holds once it is a number.
  static const QRegularExpression decimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
  const int m = problem.Alternatives();
  const int n = problem.Criteria();
  const auto refuse = [](const QString& where, const QString& text) {
    return EncodedProblem{
        {},
        QStringLiteral("%1: \"%2\" is not a number; an XMCDA file holds numbers only")
            .arg(where, text)};
  };
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      // value() gives an empty text for a missing row or column, so a short table is written with
      // gaps instead of being read out of range.
      const QString text = problem.cells.value(i).value(j);
      if (!text.isEmpty() && !decimal.match(text).hasMatch()) {
        return refuse(QStringLiteral("A %1, C %2").arg(i + 1).arg(j + 1), text);
      }
    }
  }
  // Weights beyond the last criterion are neither checked here nor written below.
  for (int j = 0; j < problem.weights.size() && j < n; ++j) {
    const QString& text = problem.weights[j];
    if (!text.isEmpty() && !decimal.match(text).hasMatch()) {
      return refuse(QStringLiteral("W %1").arg(j + 1), text);
    }
  }

  // Ids come from the position, "a1" and "g1" for the first ones, because names may be empty or
  // repeated while references need unique ids.
  const auto alternative_id = [](int i) { return QStringLiteral("a%1").arg(i + 1); };
  const auto criterion_id = [](int j) { return QStringLiteral("g%1").arg(j + 1); };
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  const QString space = QStringLiteral("http://www.decision-deck.org/2019/XMCDA-3.1.1");
  // Declared ahead of the root element, which then carries the prefix. The elements inside are
  // written without a namespace.
  xml.writeNamespace(space, QStringLiteral("xmcda"));
  xml.writeStartElement(space, QStringLiteral("XMCDA"));
  const auto named = [&](const QString& tag, const QString& id, const QString& name) {
    xml.writeStartElement(tag);
    xml.writeAttribute(QStringLiteral("id"), id);
    // An empty name is left out; when the file is opened again, Declared shows the id in its
    // place.
    if (!name.isEmpty()) xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeEndElement();
  };
  // Wraps a number as values, value, real: the nesting that ValueOf and NumberText take apart on
  // reading.
  const auto real = [&](const QString& text) {
    xml.writeStartElement(QStringLiteral("values"));
    xml.writeStartElement(QStringLiteral("value"));
    xml.writeTextElement(QStringLiteral("real"), text);
    xml.writeEndElement();
    xml.writeEndElement();
  };

  xml.writeStartElement(QStringLiteral("alternatives"));
  for (int i = 0; i < m; ++i)
    named(QStringLiteral("alternative"), alternative_id(i), problem.alternatives[i]);
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("criteria"));
  for (int j = 0; j < n; ++j)
    named(QStringLiteral("criterion"), criterion_id(j), problem.criteria[j]);
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("criteriaScales"));
  for (int j = 0; j < n; ++j) {
    xml.writeStartElement(QStringLiteral("criterionScale"));
    xml.writeTextElement(QStringLiteral("criterionID"), criterion_id(j));
    xml.writeStartElement(QStringLiteral("scales"));
    xml.writeStartElement(QStringLiteral("scale"));
    xml.writeStartElement(QStringLiteral("quantitative"));
    // A criterion with no entry in senses is written as a benefit, "max".
    xml.writeTextElement(QStringLiteral("preferenceDirection"),
                         problem.senses.value(j, Sense::Benefit) == Sense::Cost
                             ? QStringLiteral("min")
                             : QStringLiteral("max"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndElement();

  // With no weight typed the whole block is left out, so reading the file back gives no weights
  // rather than a row of empty ones.
  if (!problem.weights.join(QString()).isEmpty()) {
    xml.writeStartElement(QStringLiteral("criteriaValues"));
    xml.writeAttribute(QStringLiteral("mcdaConcept"), QStringLiteral("weights"));
    for (int j = 0; j < n; ++j) {
      const QString text = problem.weights.value(j);
      // A skipped weight comes back as an empty text at the same position, since the reader
      // matches by criterion id and not by order.
      if (text.isEmpty()) continue;
      xml.writeStartElement(QStringLiteral("criterionValue"));
      xml.writeTextElement(QStringLiteral("criterionID"), criterion_id(j));
      real(text);
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }

  xml.writeStartElement(QStringLiteral("performanceTable"));
  for (int i = 0; i < m; ++i) {
    // Written for each alternative, even one whose cells are all empty.
    xml.writeStartElement(QStringLiteral("alternativePerformances"));
    xml.writeTextElement(QStringLiteral("alternativeID"), alternative_id(i));
    for (int j = 0; j < n; ++j) {
      const QString text = problem.cells.value(i).value(j);
      if (text.isEmpty()) continue;  // an empty cell has no performance yet
      xml.writeStartElement(QStringLiteral("performance"));
      xml.writeTextElement(QStringLiteral("criterionID"), criterion_id(j));
      // The text goes out as typed, not by way of a double, so "1.50" is still "1.50" in the file.
      real(text);
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return {bytes, {}};
}

}  // namespace quorvel::detail
