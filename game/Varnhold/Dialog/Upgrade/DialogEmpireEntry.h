// What the empire dialog's talent and troop lines share: an icon named by remote text and a text.
#pragma once

#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogEmpireEntry : public stage::Component {
 public:
  // The icons' folder; the names after it come from the "empire" record.
  static constexpr const char* kIconFolder = "Textures/UI/";

  stage::Handle<stage::Image> m_Icon;
  stage::Handle<stage::Text> m_Text;

  // Shows the sprite at `path`; a path that leaves the resources (".." or absolute) shows none.
  void SetIcon(const std::string& path);
  void SetText(const std::string& text);

 protected:
  DialogEmpireEntry() = default;
  DialogEmpireEntry(const DialogEmpireEntry&) = default;

  // A new T from the template at `path` under `parent`; null (logged) when the template is missing.
  template <typename T>
  static T* CreateFrom(const char* path, stage::Object& parent) {
    stage::Handle<stage::Object> made = stage::Templates::Instantiate(path, &parent);
    return made ? made->GetComponent<T>() : nullptr;
  }
};

}  // namespace Varnhold::Dialog
