// The base of everything placed on a form: a name, and the form that owns it.
// A component is created with its form and its design name and belongs to the
// form from then on; the form deletes it.
//
//   Timer1 = new Timer(this, "Timer1");   // inside a Form subclass
#pragma once

#include <string>

namespace quorvel {

class Control;
class Form;

class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  const std::string& Name() const { return name_; }
  Form* Owner() const { return form_; }

 protected:
  Component(Form* form, std::string name);

 private:
  friend class Form;
  // What the form measures its content by: the controls among its
  // components (a control still under construction is not one yet).
  virtual Control* AsControl() { return nullptr; }
  virtual const Control* AsControl() const { return nullptr; }

  Form* form_;
  std::string name_;
};

}  // namespace quorvel
