// The transform of the entity's visual body, which movement flips to face left or right.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Engine::Components {

class HasBody final : public stage::ComponentOf<HasBody, EntityComponent> {
 public:
  // Set on the template; null once that object is gone.
  [[nodiscard]] stage::Transform* Body() const { return body_ ? &body_->GetTransform() : nullptr; }
  void SetBody(stage::Object* body) { body_ = body; }

 private:
  stage::Handle<stage::Object> body_;
};

}  // namespace Engine::Components
