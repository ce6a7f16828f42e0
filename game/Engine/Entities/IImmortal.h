// A statue that can be made immortal for a while (reinforcements are on their way).
#pragma once

#include <functional>

namespace Engine::Entities {

class IImmortal {
 public:
  virtual ~IImmortal() = default;
  // onEnd runs when the immortality ends.
  virtual void SetImmortal(std::function<void()> onEnd) = 0;

 protected:
  IImmortal() = default;
  IImmortal(const IImmortal&) = default;
  IImmortal& operator=(const IImmortal&) = default;
};

}  // namespace Engine::Entities
