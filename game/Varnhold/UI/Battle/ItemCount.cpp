/*
 * Keeps a number and its text in step, and runs the alarm as a routine that moves the text around
 * its resting place. Overlapping alarms share _timer, so a new one also restarts the count of one
 * still running.
 */
#include "Varnhold/UI/Battle/ItemCount.h"

#include <string>

#include "Omberlyn/Audio/Approximately.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/core/Transform.h"

namespace Varnhold::UI {
namespace {

const stage::Color kAlarmRed{1.0F, 0.0F, 0.0F, 1.0F};

// A point inside the unit sphere, drawn by rejection so it is uniform.
stage::Vector3 InsideUnitSphere() {
  auto& random = stage::Random::Shared();
  // About half of the draws from the cube (pi/6) fall inside the sphere, so the loop ends after a
  // few tries.
  while (true) {
    const stage::Vector3 point{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)};
    if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0F) return point;
  }
}

}  // namespace

void ItemCount::SetAmount(std::int32_t value) {
  if (Omberlyn::Approximately(static_cast<float>(value), static_cast<float>(amount))) return;
  amount = value;
  UpdateDisplay();
}

void ItemCount::UpdateDisplay() {
  if (displayText) displayText->SetText(std::to_string(amount));
}

void ItemCount::OnStart() {
  // The resting position is read once; shakes offset from it, not from the last offset, so the
  // number cannot drift.
  if (displayText) _startPos = displayText->GetTransform().Position();
}

void ItemCount::Alarm() { StartRoutine(Shake()); }

stage::Routine ItemCount::Shake() {
  if (!displayText) co_return;
  _timer = 0.0;
  displayText->SetColor(kAlarmRed);
  while (_timer < _time) {
    _timer += stage::Time::DeltaTime();
    _randomPos = _startPos + InsideUnitSphere() * _distance;
    if (displayText) displayText->GetTransform().SetPosition(_randomPos);
    if (_delayBetweenShakes > 0.0) {
      co_await stage::WaitSeconds{_delayBetweenShakes};
    } else {
      co_await stage::WaitFrame{};
    }
  }
  // The text may have gone during the wait, so the handle is tested again.
  if (!displayText) co_return;
  displayText->SetColor(stage::Color::White);
  displayText->GetTransform().SetPosition(_startPos);
}

}  // namespace Varnhold::UI
