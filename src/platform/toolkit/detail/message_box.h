// The QMessageBox behind every message box and error report, built apart from
// showing it so that its layout can be looked at without blocking on exec().
#pragma once

#include <QMessageBox>
#include <memory>
#include <string>

class QWidget;

namespace quorvel::detail {

// A box with the given icon, caption and text and a single OK button. The
// text is shown exactly as given and in full, however long: a text wider than
// a box should be wraps (between words where it can, anywhere inside a word
// that is wider than the box), and a text taller than half the screen scrolls
// inside a box that still fits on the screen.
std::unique_ptr<QMessageBox> NewMessageBox(QMessageBox::Icon icon, const std::string& text,
                                           const std::string& caption, QWidget* parent);

}  // namespace quorvel::detail
