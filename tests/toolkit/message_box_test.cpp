// The real message box, shown without blocking: whatever the length of its
// text, every character of it can be seen, the box fits on the screen, and OK
// closes it.
#include "platform/toolkit/detail/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <climits>
#include <string>

namespace quorvel::testing {
namespace {

// The report a cell text of the given length produces.
std::string ReportFor(int length) {
  std::string cell;
  for (int i = 0; i < length; ++i)
    cell.push_back(i % 7 == 3 ? '.' : static_cast<char>('0' + i % 10));
  return "'" + cell + "' is not a valid floating point value.";
}

// Whether a widget that shows the text lays all of it out inside the part of
// it that can be seen (or scrolled to). Says why not otherwise.
::testing::AssertionResult ShowsAllOf(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A label draws its plain text wrapped between words only.
    const QRect area = label->contentsRect();
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, area.width(), INT_MAX),
                                           Qt::TextWordWrap | Qt::AlignLeft, text);
    if (needed.width() > area.width() || needed.height() > area.height()) {
      return ::testing::AssertionFailure()
             << "the label is " << area.width() << "x" << area.height() << " but the text needs "
             << needed.width() << "x" << needed.height();
    }
    return ::testing::AssertionSuccess();
  }
  if (auto* view = qobject_cast<QTextEdit*>(widget)) {
    const int visible_width = view->viewport()->width();
    const double text_width = view->document()->size().width();
    if (text_width > visible_width || view->horizontalScrollBar()->maximum() > 0) {
      return ::testing::AssertionFailure()
             << "the text is " << text_width << " wide in a view of " << visible_width;
    }
    const int hidden_height =
        static_cast<int>(view->document()->size().height()) - view->viewport()->height();
    if (hidden_height > 0 && (!view->verticalScrollBar()->isVisible() ||
                              view->verticalScrollBar()->maximum() < hidden_height)) {
      return ::testing::AssertionFailure()
             << hidden_height << " pixels of the text can neither be seen nor scrolled to";
    }
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "unexpected view " << widget->metaObject()->className();
}

QString Shown(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* view = qobject_cast<QTextEdit*>(widget)) return view->toPlainText();
  return {};
}

TEST(MessageBoxTest, ShowsEveryCharacterOfItsTextInABoxThatFitsAndCloses) {
  for (const QMessageBox::Icon icon : {QMessageBox::Critical, QMessageBox::NoIcon}) {
    for (const int length : {0, 20, 60, 95, 96, 120, 400, 10000}) {
      SCOPED_TRACE(::testing::Message() << "icon " << icon << ", cell text of " << length);
      const std::string report = ReportFor(length);
      const QString text = QString::fromStdString(report);
      auto box = detail::NewMessageBox(icon, report, "Quorvel", nullptr);
      box->open();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
      EXPECT_EQ(box->text(), text);
      EXPECT_EQ(box->windowTitle(), "Quorvel");

      // Exactly one visible widget shows the text, unchanged and in full.
      QWidget* shown = nullptr;
      for (QWidget* child : box->findChildren<QWidget*>()) {
        if (child->isVisible() && Shown(child) == text) {
          EXPECT_EQ(shown, nullptr) << "the text is shown twice";
          shown = child;
        }
      }
      ASSERT_NE(shown, nullptr);
      EXPECT_TRUE(ShowsAllOf(shown, text));
      EXPECT_TRUE(box->rect().contains(QRect(shown->mapTo(box.get(), QPoint()), shown->size())));

      const QRect screen = box->screen()->availableGeometry();
      EXPECT_LE(box->frameGeometry().width(), screen.width());
      EXPECT_LE(box->frameGeometry().height(), screen.height());

      QAbstractButton* ok = box->button(QMessageBox::Ok);
      ASSERT_NE(ok, nullptr);
      EXPECT_TRUE(ok->isVisible());
      EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint()), ok->size())));
      QTest::mouseClick(ok, Qt::LeftButton);
      EXPECT_FALSE(box->isVisible());
      EXPECT_EQ(box->clickedButton(), ok);
    }
  }
}

TEST(MessageBoxTest, EnterClosesABoxWhoseTextScrolls) {
  auto box = detail::NewMessageBox(QMessageBox::Critical, ReportFor(10000), "Quorvel", nullptr);
  box->open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  QApplication::setActiveWindow(box.get());
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box.get(),
                  Qt::Key_Return);
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace quorvel::testing
