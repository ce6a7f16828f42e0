// A unit that summons minions (the wizard): it holds its place while it summons, and leaving a
// base starts its summoning again.
#pragma once

namespace Engine::Entities {

class IMinionSummoner {
 public:
  virtual ~IMinionSummoner() = default;
  [[nodiscard]] virtual bool IsSpawning() const = 0;
  virtual void StartToSpawn() = 0;

 protected:
  IMinionSummoner() = default;
  IMinionSummoner(const IMinionSummoner&) = default;
  IMinionSummoner& operator=(const IMinionSummoner&) = default;
};

}  // namespace Engine::Entities
