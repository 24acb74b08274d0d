// The Qt widgets behind a Form: a top-level scroll area and its content.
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

class FormWindow : public QScrollArea {
 public:
  explicit FormWindow(Form& form);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Form& form_;
};

}  // namespace quorvel::detail
