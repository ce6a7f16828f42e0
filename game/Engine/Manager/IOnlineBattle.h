// The online battle as battle objects see it: present only while an online battle runs, which is
// how a unit knows, when it is made, that its enemy side is replayed from the peer's messages.
#pragma once

#include "stage/base/Liveness.h"

namespace Engine::Manager {

class IOnlineBattle {
 public:
  virtual ~IOnlineBattle() = default;

  // Null outside an online battle.
  [[nodiscard]] static IOnlineBattle* Current();
  // The battle reads as absent once `life` has died.
  static void Use(IOnlineBattle* battle, stage::Liveness life);

  // The local player's id: 1 or 2.
  [[nodiscard]] virtual int playerId() = 0;
  // Whether this device's own side starts on the left of the field: always, but for the second
  // player of an online battle, who sees the field mirrored.
  [[nodiscard]] static bool OwnSideOnTheLeft() {
    IOnlineBattle* battle = Current();
    return battle == nullptr || battle->playerId() != 2;
  }

 protected:
  IOnlineBattle() = default;
  IOnlineBattle(const IOnlineBattle&) = default;
  IOnlineBattle& operator=(const IOnlineBattle&) = default;
};

}  // namespace Engine::Manager
