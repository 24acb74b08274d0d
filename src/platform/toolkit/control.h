// The common part of every visible control: one Qt widget on a form's
// content, placed in content coordinates (the form's scroll position does not
// change a control's Top).
//
//   Button2->SetBounds(400, 48, 75, 25);
//   Label5->SetTop(m * 27 + 208);
//   StringGrid2->SetAccessibleName("Weights");   // the label beside it
//
// Geometry and visibility changes keep the form's automatic scroll range up
// to date.
#pragma once

#include <QColor>
#include <Qt>
#include <functional>
#include <string>

#include "platform/toolkit/component.h"

class QFont;
class QWidget;

namespace quorvel {

class Control : public Component {
 public:
  ~Control() override;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);

  // Visible is the control's own flag: true for a shown control on a hidden
  // form.
  bool Visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Enabled() const;
  void SetEnabled(bool enabled);

  void SetFocus();
  bool Focused() const;

  // Whether Tab stops at the control. Labels and flat buttons are passed over
  // unless told otherwise; a click never gives them the focus.
  void SetTabStop(bool tab_stop);

  // Family name; empty means the application's default family.
  void SetFontName(const std::string& family);
  // Points.
  void SetFontSize(int points);
  int FontSize() const;
  // Pixels, for designs that give text height in pixels.
  void SetFontPixelSize(int pixels);
  void SetFontBold(bool bold);
  bool FontBold() const;
  void SetFontColor(const QColor& color);
  QColor FontColor() const;

  // Narrows the font (to 60 % at most, in steps) until sample fits in width
  // pixels: a four-decimal value in a 40-pixel column, a caption in the gap
  // beside a grid. Where no narrower face exists the font stays as it is.
  void NarrowFontToFit(const std::string& sample, int width);

  // Qt::PointingHandCursor for the classic hand.
  void SetCursor(Qt::CursorShape shape);

  // For controls whose meaning comes from a label beside them (grids, combo
  // boxes). Captioned controls are named by their own text already.
  void SetAccessibleName(const std::string& name);

  // A line or two on what the control is for, shown when the pointer rests
  // on it.
  void SetToolTip(const std::string& text);
  std::string ToolTip() const;

  QWidget* widget() const { return widget_; }

  // Toolkit internal: a control that fills the form's content area (and so
  // does not count towards it) follows the area's size.
  virtual bool FillsContent() const { return false; }
  virtual void FitToContent() {}

 protected:
  // widget is created by the subclass as a child of form->content().
  Control(Form* form, std::string name, QWidget* widget);

  // The size follows the contents (auto-sized labels) or the geometry changed
  // behind the toolkit's back.
  void GeometryChanged();
  // Called after the font or the bounds changed, so that auto-sized controls
  // can follow.
  virtual void FitToText() {}
  // Changes the widget's font, then tells FitToText.
  void ChangeFont(const std::function<void(QFont&)>& change);

 private:
  Control* AsControl() override { return this; }
  const Control* AsControl() const override { return this; }
  QWidget* widget_;
};

}  // namespace quorvel
