/*
 * Shows message boxes, questions and file dialogs through Qt, and offers a recorder that stands in
 * for them and answers from queues. Both implement the same interface, so callers work alike with
 * either; Install() puts the recorder in the application's place for dialogs. On the Qt side,
 * plain boxes and error reports share one builder that swaps the box's label for a text view when
 * the text is wide. On the recording side, boxes and file dialogs go into two separate lists, each
 * in order of arrival.
 */
#include "platform/toolkit/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/toolkit/application.h"
#include "platform/toolkit/detail/message_box.h"

namespace quorvel {
namespace detail {

// Builds an ordinary box first and returns it untouched when the text fits on one line. Otherwise
// it measures the wrapped text, fixes the size of a read-only view from that, and puts the view in
// the label's place. The caller owns the box and decides when to show it.
std::unique_ptr<QMessageBox> NewMessageBox(QMessageBox::Icon icon, const std::string& text,
                                           const std::string& caption, QWidget* parent) {
  const QString shown = QString::fromStdString(text);
  auto box = std::make_unique<QMessageBox>(icon, QString::fromStdString(caption), shown,
                                           QMessageBox::Ok, parent);
  // Left to itself, the box would guess the format and render text that looks like HTML as markup.
  box->setTextFormat(Qt::PlainText);

  // QMessageBox wraps its label only between words, so a word wider than the
  // box (a long cell text in an error report) loses its end. Up to the width
  // at which the box starts wrapping, its own label is kept as it is.
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  // Half the screen, but at most 500 pixels: the 800 by 600 fallback gives 400, a screen 1920 wide
  // gives 500.
  const int wrap_width = std::min(available.width() / 2, 500);
  // The whole text is measured as a single line, so several short lines that together exceed
  // wrap_width also get the view. Without a label or a layout there is nothing to replace, and the
  // box stays as Qt made it.
  if (label == nullptr || box->layout() == nullptr ||
      QFontMetrics(label->font()).horizontalAdvance(shown) <= wrap_width) {
    return box;
  }

  // The box is the view's parent and deletes it.
  auto* view = new QTextEdit(box.get());
  view->setObjectName(QStringLiteral("MessageText"));
  view->setReadOnly(true);
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::ClickFocus);  // Enter and Escape still close the box
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A text edit paints its background in the Base colour; taking the box's Window colour makes it
  // look like the label it replaces.
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, box->palette().color(QPalette::Window));
  view->setPalette(palette);
  view->setFont(label->font());
  view->setPlainText(shown);
  view->setAccessibleName(shown.left(200));

  // Measured on a document of its own: the view lays its document out only
  // once it has its final size.
  view->setLineWrapMode(QTextEdit::FixedPixelWidth);
  view->setLineWrapColumnOrWidth(wrap_width);
  // Font, wrap option and document margin all affect the height, so each is copied from the view
  // before the text is laid out at wrap_width.
  QTextDocument measure;
  measure.setDefaultFont(view->font());
  measure.setDefaultTextOption(view->document()->defaultTextOption());
  measure.setDocumentMargin(view->document()->documentMargin());
  measure.setPlainText(shown);
  measure.setTextWidth(wrap_width);
  const int margins = 2 * view->frameWidth();
  const int text_height = static_cast<int>(std::ceil(measure.size().height()));
  const int max_height = available.height() / 2;
  // With 600 pixels available the limit is 300: a text 300 high is shown whole, one of 301
  // scrolls.
  if (text_height <= max_height) {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFixedSize(wrap_width + margins, text_height + margins);
  } else {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar's width is added to the view, so the text keeps the full wrap_width beside
    // it.
    const int bar = view->verticalScrollBar()->sizeHint().width();
    view->setFixedSize(wrap_width + bar + margins, max_height);
  }

  // replaceWidget hands back the label's old layout item, which the caller must delete. The label
  // itself remains a child of the box, so it has to be hidden or it would still be drawn.
  delete box->layout()->replaceWidget(label, view);
  label->hide();
  return box;
}

}  // namespace detail

namespace {

// The temporary box lives until exec() returns, then is destroyed at the end of the statement.
void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
  detail::NewMessageBox(icon, text, caption, QApplication::activeWindow())->exec();
}

// Two filters "A (*.a)" and "B (*.b)" become "A (*.a);;B (*.b)"; an empty list gives an empty
// string.
std::string JoinFilters(const std::vector<std::string>& filters) {
  std::string joined;
  for (const std::string& filter : filters) {
    if (!joined.empty()) joined += ";;";
    joined += filter;
  }
  return joined;
}

// Removes and returns the first element. An empty queue gives nullopt, which lets each caller
// choose its own fallback.
template <typename T>
std::optional<T> TakeFront(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

void QtDialogs::Beep() {
  QApplication::beep();
}

void QtDialogs::MessageBox(const std::string& text, const std::string& caption) {
  ShowBox(QMessageBox::NoIcon, text, caption);
}

void QtDialogs::ErrorReport(const std::string& text, const std::string& caption) {
  ShowBox(QMessageBox::Critical, text, caption);
}

bool QtDialogs::Question(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::OpenFileName(const std::string& caption,
                                                   const std::string& folder,
                                                   const std::vector<std::string>& filters) {
  const QString path = QFileDialog::getOpenFileName(
      QApplication::activeWindow(), QString::fromStdString(caption), QString::fromStdString(folder),
      QString::fromStdString(JoinFilters(filters)));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<SaveChoice> QtDialogs::SaveFileName(const std::string& caption,
                                                  const std::string& suggested,
                                                  const std::vector<std::string>& filters) {
  // Passed in as the filter to preselect and overwritten by the dialog with the one the user
  // leaves selected.
  QString selected = filters.empty() ? QString() : QString::fromStdString(filters.front());
  const QString path = QFileDialog::getSaveFileName(
      QApplication::activeWindow(), QString::fromStdString(caption),
      QString::fromStdString(suggested), QString::fromStdString(JoinFilters(filters)), &selected);
  if (path.isEmpty()) return std::nullopt;
  return SaveChoice{path.toStdString(), selected.toStdString()};
}

SaveAllAnswer QtDialogs::AskSaveAll(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption),
                  QString::fromStdString(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(QStringLiteral("Save All"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // The added buttons have no standard button value to compare with, so the clicked pointer
  // decides; anything but the first two counts as Cancel.
  if (box.clickedButton() == save) return SaveAllAnswer::SaveAll;
  if (box.clickedButton() == discard) return SaveAllAnswer::Discard;
  return SaveAllAnswer::Cancel;
}

std::ostream& operator<<(std::ostream& out, const DialogEvent& event) {
  // Indexed by the value of Kind, so the names must keep the enum's order.
  static const char* const kNames[] = {"Beep", "Box", "Report", "Question"};
  out << kNames[static_cast<int>(event.kind)];
  if (event.kind != DialogEvent::Kind::Beep) {
    out << "(\"" << event.caption << "\", \"" << event.text << "\")";
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const FileDialogEvent& event) {
  static const char* const kNames[] = {"Open", "Save", "SaveAll"};
  out << kNames[static_cast<int>(event.kind)] << "(\"" << event.caption << "\", \"" << event.text
      << "\"";
  if (!event.filters.empty()) out << ", \"" << event.filters << "\"";
  return out << ")";
}

RecordingDialogs& RecordingDialogs::Install() {
  auto dialogs = std::make_unique<RecordingDialogs>();
  // Taken before the move: the object stays at the same address while its ownership passes to the
  // application.
  RecordingDialogs& installed = *dialogs;
  App().SetDialogs(std::move(dialogs));
  return installed;
}

void RecordingDialogs::Beep() {
  Record(DialogEvent::Beep());
}

void RecordingDialogs::MessageBox(const std::string& text, const std::string& caption) {
  Record(DialogEvent::Box(caption, text));
}

void RecordingDialogs::ErrorReport(const std::string& text, const std::string& caption) {
  Record(DialogEvent::Report(caption, text));
}

bool RecordingDialogs::Question(const std::string& text, const std::string& caption) {
  // The answer leaves the queue before OnEvent runs, so answers queued by that handler serve later
  // questions only.
  const bool answer = TakeFront(Answers).value_or(DefaultAnswer);
  Record(DialogEvent::Question(caption, text));
  return answer;
}

std::optional<std::string> RecordingDialogs::OpenFileName(const std::string& caption,
                                                          const std::string& folder,
                                                          const std::vector<std::string>& filters) {
  std::optional<std::string> answer = TakeFront(OpenAnswers);
  // Stored directly rather than through Record, so file dialogs neither trigger OnEvent nor show
  // up in Count.
  file_events_.push_back(FileDialogEvent::Open(caption, folder, JoinFilters(filters)));
  return answer;
}

std::optional<SaveChoice> RecordingDialogs::SaveFileName(const std::string& caption,
                                                         const std::string& suggested,
                                                         const std::vector<std::string>& filters) {
  std::optional<SaveChoice> answer = TakeFront(SaveAnswers);
  file_events_.push_back(FileDialogEvent::Save(caption, suggested, JoinFilters(filters)));
  return answer;
}

SaveAllAnswer RecordingDialogs::AskSaveAll(const std::string& text, const std::string& caption) {
  const SaveAllAnswer answer = TakeFront(SaveAllAnswers).value_or(SaveAllAnswer::Cancel);
  file_events_.push_back(FileDialogEvent::SaveAll(caption, text));
  return answer;
}

std::size_t RecordingDialogs::Count(DialogEvent::Kind kind) const {
  return std::count_if(events_.begin(), events_.end(),
                       [kind](const DialogEvent& event) { return event.kind == kind; });
}

std::vector<DialogEvent> RecordingDialogs::Take() {
  // Leaves the list empty for the next round; recorded file dialogs are kept.
  return std::exchange(events_, {});
}

std::vector<FileDialogEvent> RecordingDialogs::TakeFileEvents() {
  return std::exchange(file_events_, {});
}

void RecordingDialogs::Record(DialogEvent event) {
  // Stored before the handler runs, so the handler already finds the event in Events(). It
  // receives a reference into the vector, valid only until events_ is changed.
  events_.push_back(event);
  if (OnEvent) OnEvent(events_.back());
}

}  // namespace quorvel
