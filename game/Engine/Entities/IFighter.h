// A unit or tower garrison that can tell whether it is fighting right now; the level manager's
// battle-state questions ask it.
#pragma once

namespace Engine::Entities {

class IFighter {
 public:
  virtual ~IFighter() = default;
  [[nodiscard]] virtual bool IsFight() const = 0;

 protected:
  IFighter() = default;
  IFighter(const IFighter&) = default;
  IFighter& operator=(const IFighter&) = default;
};

}  // namespace Engine::Entities
