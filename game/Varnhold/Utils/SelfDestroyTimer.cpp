#include "Varnhold/Utils/SelfDestroyTimer.h"

#include "stage/core/Object.h"
#include "stage/task/Routine.h"

namespace TowerDefense::Towers {

namespace {

stage::Routine DestroyAfter(stage::Object& object, double seconds) {
  co_await stage::WaitSeconds{seconds};
  object.Destroy();
}

}  // namespace

void SelfDestroyTimer::OnCreate() {
  if (m_PlayOnAwake) Play();
}

void SelfDestroyTimer::Play() {
  if (m_Time <= 0.0F) {
    GetObject().Destroy();
    return;
  }
  // The routine belongs to this component, so it ends with it and never touches a freed object.
  StartRoutine(DestroyAfter(GetObject(), m_Time));
}

}  // namespace TowerDefense::Towers
