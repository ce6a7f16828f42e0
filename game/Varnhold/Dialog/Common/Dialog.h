// The generic dialog base: `class DialogPause final : public stage::ComponentOf<DialogPause,
// Dialog<DialogPause>>`. T's template is filed under T's class name.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Varnhold/Dialog/Common/DialogBase.h"
#include "stage/core/Object.h"

namespace Varnhold::Dialog {

template <typename T>
class Dialog : public DialogBase {
 public:
  [[nodiscard]] std::string GetName() const override { return SimpleTypeName(typeid(T)); }

  // A new dialog from T's template, at the scene root; null (logged) when there is no template
  // or it carries no T, and then nothing is shown and no screen pushed. Callers must check.
  [[nodiscard]] static T* Create() { return CreateAs<T>(); }
  // The same for a dialog class derived from T and filed under its own name.
  template <typename U>
  [[nodiscard]] static U* CreateAs() {
    const std::string name = SimpleTypeName(typeid(U));
    const stage::Object* prototype = FindTemplate(name);
    if (prototype == nullptr) return nullptr;
    stage::Object& instance = stage::Object::Instantiate(*prototype);
    if (U* dialog = instance.GetComponent<U>()) return dialog;
    Discard(instance, name);
    return nullptr;
  }

  T& OnWillShow(std::function<void()> action) {
    AddWillShow(std::move(action));
    return Self();
  }
  T& OnDidShow(std::function<void()> action) {
    AddDidShow(std::move(action));
    return Self();
  }
  T& OnWillHide(std::function<void()> action) {
    AddWillHide(std::move(action));
    return Self();
  }
  T& OnDidHide(std::function<void()> action) {
    AddDidHide(std::move(action));
    return Self();
  }

 protected:
  Dialog() = default;
  Dialog(const Dialog&) = default;

 private:
  [[nodiscard]] T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Varnhold::Dialog
