// The Qt widgets behind a Form: a top-level window that holds the menu bar
// (once the form has a menu) above a scroll area, the client area, and the
// content that scrolls in it.
#pragma once

#include <QScrollArea>
#include <QWidget>

namespace quorvel {
class Form;
}

namespace quorvel::detail {

class FormContent : public QWidget {
 public:
  FormContent(Form& form, QWidget* parent);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Form& form_;
};

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form);
  Form& form() const { return form_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Form& form_;
};

class FormArea : public QScrollArea {
 public:
  FormArea(Form& form, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Form& form_;
};

}  // namespace quorvel::detail
