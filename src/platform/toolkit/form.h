// A top-level window whose client area scrolls vertically over a content area
// on which controls sit at absolute positions. Screens derive from it and
// create their controls in their constructor:
//
//   class TSAW : public Form {
//    public:
//     TSAW() : Form("SAW") {
//       SetCaption("SAW");
//       SetBorderStyle(BorderStyle::Sizeable);
//       SetSize(540, 490);
//       Button2 = new Button(this, "Button2");
//       OnMouseWheelDown = [this] { FormMouseWheelDown(); };
//     }
//     void FormMouseWheelDown() {
//       VertScrollBar().SetPosition(VertScrollBar().Position() + 10);
//     }
//     Button* Button2;
//   };
//
// Closing the window by the user first calls OnCloseQuery (if set), then
// hides it and calls OnClose; it never ends the process. The form never
// scrolls by itself on the wheel: a wheel notch goes to the focused grid if a
// grid has the focus (it moves that grid's current row), otherwise to
// OnMouseWheelDown / OnMouseWheelUp, one call per notch of 120 units. Focus
// changes never scroll the form.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenuBar;
class QScrollBar;
class QWidget;

namespace quorvel {

class Component;
class Control;
class Form;
class StringGrid;

namespace detail {
class FormWindow;
class FormArea;
class FormContent;
struct FormUndo;
class GridView;
}  // namespace detail

enum class BorderStyle {
  Sizeable,  // resizable frame with the usual title bar
  Single,    // fixed size; system menu and minimise box, no maximise box
  None,      // no border and no title bar (a splash)
};

// The form's vertical scroll bar, as a classic form designer exposes it.
class ScrollBar {
 public:
  // The content height. Until SetRange is called it follows the lowest bottom
  // edge of the form's visible controls.
  int Range() const;
  void SetRange(int range);
  bool AutoRange() const { return auto_range_; }

  // The scroll value, always within 0 ... max(0, Range() - visible height).
  // Set inside an event handler, the view follows when the handler ends (or
  // before it shows a box); Position() says the new value at once.
  int Position() const;
  void SetPosition(int position);

  // The height of the visible part of the content (the client height).
  int VisibleHeight() const;

 private:
  friend class Form;
  explicit ScrollBar(Form& form) : form_(form) {}
  Form& form_;
  int range_ = 0;
  bool auto_range_ = true;
  bool pending_ = false;  // position_ not yet shown
  int position_ = 0;
};

class Form {
 public:
  // name becomes the window's objectName.
  explicit Form(const std::string& name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  // Deletes the form's components and its window.
  virtual ~Form();

  const std::string& Name() const { return name_; }

  // The form's own caption ("TOPSIS"). While a document is shown, the title
  // bar reads "laptops.csv – TOPSIS", with Qt's marker of unsaved changes
  // after the name; Caption() stays the form's own.
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The file name shown before the caption; empty for none.
  void SetDocumentName(const std::string& name);
  // Marks the shown document as changed since it was saved; shown only while
  // there is a document name.
  void SetModified(bool modified);
  // What the title bar reads.
  std::string Title() const;

  void SetBorderStyle(BorderStyle style);
  BorderStyle GetBorderStyle() const { return border_; }

  // The area inside the frame and below the menu bar (menu.h), where the
  // content is seen. The window is taller by the bar's height.
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  // The outer size including a classic frame: kFrameWidth and kFrameHeight
  // are taken off for the client area (a sizeable border of 4 pixels a side
  // and a title bar of 26), so 539 x 490 gives a client area of 531 x 456,
  // with or without a menu bar.
  void SetSize(int width, int height);
  int Width() const { return ClientWidth() + kFrameWidth; }
  int Height() const { return ClientHeight() + kFrameHeight; }
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 34;

  void SetColor(const QColor& color);

  // Shows, raises and activates the window; the first time, centred on the
  // primary screen's available area.
  void Show();
  void Hide();
  bool Visible() const;

  ScrollBar& VertScrollBar() { return scroll_; }
  const ScrollBar& VertScrollBar() const { return scroll_; }

  // The control that gets the keyboard focus in this window.
  void SetActiveControl(Control* control);

  // The order in which Tab visits the named controls (nullptr entries are
  // passed over); Tab skips a control while it is hidden or disabled.
  // Controls not named keep their order of creation among themselves.
  void SetTabOrder(const std::vector<Control*>& order);

  // Runs before the window hides on a close by the user, while it is still
  // on screen: a window that hands over to another one shows that one here,
  // so that the desktop never has a moment without either.
  std::function<void()> OnCloseQuery;
  // Asked first on a close by the user; false keeps the window open and
  // runs nothing else.
  std::function<bool()> CanClose;
  std::function<void()> OnClose;
  // The pointer moved over the form's own background (not over a control;
  // decorative images let the pointer through).
  std::function<void()> OnMouseMove;
  // Wheel turned towards the user / away from the user, one call per notch.
  std::function<void()> OnMouseWheelDown;
  std::function<void()> OnMouseWheelUp;
  // A file dragged from a file manager and dropped anywhere on the window:
  // the path of a single local file. While unset, such a drop is refused;
  // a drag of several files or of anything else is always refused.
  std::function<void(const std::string& path)> OnDropFile;

  // The top-level window, its client area (below the menu bar) and the
  // content that holds the controls and scrolls in the client area.
  QWidget* widget() const;
  QWidget* client() const;
  QWidget* content() const;

  // The grid that has the keyboard focus in this window, or had it when the
  // window's menu bar took it; nullptr when another control has it.
  StringGrid* FocusedGrid() const;

  // The lowest bottom edge of the visible controls (a picture that fills the
  // client area does not count): what a scroll range must reach to show
  // them all.
  int ContentBottom() const { return ContentExtent().y(); }

  // The form whose window is window, or nullptr.
  static Form* FromWindow(const QWidget* window);

  // Everything placed on the form, in order of creation.
  const std::vector<Component*>& Components() const { return components_; }

  // Toolkit internal: the form's one step of undo (undo.h).
  detail::FormUndo& UndoStep() const { return *undo_; }

  // Toolkit internal.
  void Adopt(Component* component);
  void Release(Component* component);
  void ControlsChanged();
  void HandleWheel(int angle_delta_y);
  void UserClosed();
  // The menu bar, made (empty) the first time it is asked for.
  QMenuBar* MenuBar();
  // A menu came or went: the client area keeps its size.
  void MenuBarChanged();
  void WindowResized();

 private:
  friend class ScrollBar;
  void UpdateTitle();
  // The lowest bottom edge (y) and the rightmost edge (x) of the visible
  // controls, a picture that fills the client area aside.
  QPoint ContentExtent() const;
  QScrollBar* Bar() const;
  int MenuBarHeight(int width) const;
  void FocusMoved(QWidget* old, QWidget* now);

  std::string name_;
  std::string caption_;
  std::string document_name_;
  bool modified_ = false;
  detail::FormWindow* window_;               // owned here, deleted in the destructor
  detail::FormArea* area_;                   // owned by the window
  detail::FormContent* content_;             // owned by the area
  QMenuBar* menu_bar_ = nullptr;             // owned by the window, made with the first menu
  int bar_height_ = 0;                       // the menu bar's height as the window was sized
  QPointer<detail::GridView> focused_grid_;  // the grid the menu bar took the focus from
  std::vector<Component*> components_;
  ScrollBar scroll_;
  BorderStyle border_ = BorderStyle::Sizeable;
  bool placed_ = false;
  int wheel_rest_ = 0;
  bool destroying_ = false;
  std::unique_ptr<detail::FormUndo> undo_;
};

}  // namespace quorvel
