// The base of everything placed on a form: a name, and the form that owns it.
// A component is created with its form and its design name and belongs to the
// form from then on; the form deletes it.
//
//   Timer1 = new Timer(this, "Timer1");   // inside a Form subclass
#pragma once

#include <string>

namespace quorvel {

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
  Form* form_;
  std::string name_;
};

}  // namespace quorvel
