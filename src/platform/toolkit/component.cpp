/*
 * Enters a component with its form on construction and withdraws it on destruction; a null form
 * skips both.
 */
#include "platform/toolkit/component.h"

#include "platform/toolkit/form.h"

namespace quorvel {

Component::Component(Form* form, std::string name) : form_(form), name_(std::move(name)) {
  if (form_ != nullptr) form_->Adopt(this);
}

Component::~Component() {
  if (form_ != nullptr) form_->Release(this);
}

}  // namespace quorvel
