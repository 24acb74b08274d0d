#include "platform/toolkit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/toolkit/application.h"

namespace quorvel {
namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
  QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

const char* KindName(DialogEvent::Kind kind) {
  switch (kind) {
    case DialogEvent::Kind::Beep:
      return "Beep";
    case DialogEvent::Kind::Box:
      return "Box";
    case DialogEvent::Kind::Report:
      return "Report";
    case DialogEvent::Kind::Question:
      return "Question";
  }
  return "?";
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

std::ostream& operator<<(std::ostream& out, const DialogEvent& event) {
  out << KindName(event.kind);
  if (event.kind != DialogEvent::Kind::Beep) {
    out << "(\"" << event.caption << "\", \"" << event.text << "\")";
  }
  return out;
}

RecordingDialogs& RecordingDialogs::Install() {
  auto dialogs = std::make_unique<RecordingDialogs>();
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
  bool answer = DefaultAnswer;
  if (!Answers.empty()) {
    answer = Answers.front();
    Answers.pop_front();
  }
  Record(DialogEvent::Question(caption, text));
  return answer;
}

std::size_t RecordingDialogs::Count(DialogEvent::Kind kind) const {
  std::size_t count = 0;
  for (const DialogEvent& event : events_) count += event.kind == kind ? 1 : 0;
  return count;
}

std::vector<DialogEvent> RecordingDialogs::Take() {
  std::vector<DialogEvent> taken;
  taken.swap(events_);
  return taken;
}

void RecordingDialogs::Record(DialogEvent event) {
  events_.push_back(event);
  if (OnEvent) OnEvent(events_.back());
}

}  // namespace quorvel
