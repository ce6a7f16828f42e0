/*
 * Stores the online battle's pointer with its liveness; installing replaces both at once, and each
 * lookup checks the liveness before handing out the pointer.
 */
#include "Engine/Manager/IOnlineBattle.h"

namespace Engine::Manager {

namespace {

struct Installed {
  IOnlineBattle* battle = nullptr;
  stage::Liveness life;
};

Installed& Battle() {
  static Installed installed;
  return installed;
}

}  // namespace

IOnlineBattle* IOnlineBattle::Current() { return Battle().life.Alive() ? Battle().battle : nullptr; }

void IOnlineBattle::Use(IOnlineBattle* battle, stage::Liveness life) { Battle() = {battle, std::move(life)}; }

}  // namespace Engine::Manager
