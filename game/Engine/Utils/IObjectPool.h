// One pool of entity copies made from one template.
#pragma once

namespace Engine::Entities {
class Entity;
}

namespace Engine::Utils {

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;

  virtual Entities::Entity& Instantiate() = 0;
  virtual void Destroy(Entities::Entity& instance) = 0;
};

}  // namespace Engine::Utils
