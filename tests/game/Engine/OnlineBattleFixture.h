// An online battle seen from one player's device, present for the lifetime of the object.
#pragma once

#include "Engine/Manager/IOnlineBattle.h"
#include "stage/base/Liveness.h"

namespace Engine::testing {

class OnlineBattle final : public Manager::IOnlineBattle {
 public:
  explicit OnlineBattle(int playerId) : playerId_(playerId) { Use(this, life_.Watch()); }
  [[nodiscard]] int playerId() override { return playerId_; }

 private:
  int playerId_;
  stage::LifeAnchor life_;
};

}  // namespace Engine::testing
