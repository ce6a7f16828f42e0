#include "Varnhold/UI/FlyingCoin.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Random.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"

namespace Varnhold::UI {

void FlyingCoin::FlyCoins(const stage::RectTransform& from, const stage::RectTransform& to, const stage::Object& icon,
                          stage::Object& parent, int count, std::function<void()> completed) {
  using Manager::ServiceLocator;
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::CoinsFly, nullptr);
  }
  if (count <= 0) {
    if (completed) completed();
    return;
  }
  auto remaining = std::make_shared<int>(count);
  auto done = std::make_shared<std::function<void()>>(std::move(completed));
  const stage::Vector3 start = from.GetTransform().Position();
  const stage::Vector3 end = to.GetTransform().Position();
  auto& random = stage::Random::Shared();
  for (int index = 0; index < count; ++index) {
    stage::Object& copy = stage::Object::Instantiate(icon, &parent);
    copy.SetActive(true);
    stage::Transform& transform = copy.GetTransform();
    transform.SetPosition(start);
    const float angle = random.Range(0.0F, 2.0F * std::numbers::pi_v<float>);
    const float reach = random.Range(0.25F, 1.0F) * kBurstRadius;
    const stage::Vector2 burst = from.LocalToWorld({std::cos(angle) * reach, std::sin(angle) * reach});
    stage::Object* landed = &copy;
    stage::Sequence flight = stage::Sequence::Create();
    flight
        .Append(stage::TweenMove(transform, {burst.x, burst.y, start.z}, kBurstSeconds).SetEase(stage::Ease::OutCubic))
        .AppendInterval(kStaggerSeconds * index)
        .Append(stage::TweenMove(transform, end, kFlightSeconds).SetEase(stage::Ease::InCubic))
        .AppendCallback([landed, remaining, done] {
          landed->Destroy();
          if (--*remaining == 0 && *done) (*done)();
        })
        .SetIgnoreTimeScale(true)
        .SetLink(copy.Life());
  }
}

}  // namespace Varnhold::UI
