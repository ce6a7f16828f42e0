/*
 * Sends copies of an icon along randomly bent curves to a target, then shrinks and destroys them.
 * FlyCoins adds a sound and passes on to FlyObject, which gives each copy its own path, delay and
 * tween sequence. The sequences of one flight share a Landing counter, and the one that brings it
 * to zero runs the completion callback.
 */
#include "Varnhold/UI/FlyingCoin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Utils/GeneratePoints.h"
#include "stage/base/Random.h"
#include "stage/core/Handle.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {
namespace {

using stage::Vector3;

// The icons of one flight that have not landed yet, and what runs when the last one has.
struct Landing {
  int flying = 0;
  std::function<void()> completed;
};

void SetOpacity(const stage::Handle<stage::Image>& image, float alpha) {
  if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

// For a way of 1000 units along x, the near point lies at x = 50, give or take 60, and the far one
// at 700, give or take 30. Both keep the start's z; only x and y are spread.
std::vector<Vector3> CurveFor(Vector3 start, Vector3 target, stage::Random& random) {
  const Vector3 way = target - start;
  const Vector3 near = start + way * FlyingCoin::kNearShare;
  const Vector3 far = start + way * FlyingCoin::kFarShare;
  const float nearX = random.Range(-FlyingCoin::kNearSpread, FlyingCoin::kNearSpread);
  const float nearY = random.Range(-FlyingCoin::kNearSpread, FlyingCoin::kNearSpread);
  const float farX = random.Range(-FlyingCoin::kFarSpread, FlyingCoin::kFarSpread);
  const float farY = random.Range(-FlyingCoin::kFarSpread, FlyingCoin::kFarSpread);
  return Utils::GeneratePoints::GenerateBezierPoints(FlyingCoin::kPathSegments,
                                                     {near.x + nearX, near.y + nearY, start.z},
                                                     {far.x + farX, far.y + farY, start.z}, target);
}

}  // namespace

void FlyingCoin::FlyCoins(const stage::RectTransform& from, const stage::RectTransform& to, const stage::Object& icon,
                          stage::Object& parent, int count, std::function<void()> completed) {
  using Manager::ServiceLocator;
  // Only the sound depends on the audio service; without it the icons still fly.
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::CoinsFly, nullptr);
  }
  FlyObject(from.GetTransform().Position(), to, icon, parent, count, std::move(completed));
}

double FlyingCoin::FlightSeconds(Vector3 start, Vector3 target) {
  const Vector3 way = target - start;
  const double distance = std::sqrt(double{way.x} * way.x + double{way.y} * way.y + double{way.z} * way.z);
  // 360 units give 0.9 s; anything up to 320 units takes 0.8 s, and anything from 400 units takes
  // 1 s.
  return std::clamp(distance * 0.25 / 100.0, kShortestFlightSeconds, kLongestFlightSeconds);
}

void FlyingCoin::FlyObject(Vector3 start, const stage::RectTransform& to, const stage::Object& icon,
                           stage::Object& parent, int count, std::function<void()> completed) {
  const Vector3 target = to.GetTransform().Position();
  if (count <= 0) return;
  // A reward of 50 still shows 30 icons, and the landing count below starts from this capped
  // number.
  const int icons = std::min(count, kMostIcons);
  const double flightSeconds = FlightSeconds(start, target);
  // Icons draw their own delays, so the one made last need not land last: count the landings.
  auto landing = std::make_shared<Landing>(Landing{icons, std::move(completed)});
  auto& random = stage::Random::Shared();
  for (int index = 0; index < icons; ++index) {
    stage::Object& copy = stage::Object::Instantiate(icon, &parent);
    stage::Transform& transform = copy.GetTransform();
    transform.SetPosition(start);
    copy.SetActive(true);
    std::vector<Vector3> path = CurveFor(start, target, random);
    // Icon 0 leaves at once and icon 10 after 0.1 to 0.3 s. As each step is drawn anew, icon 12
    // may wait only 0.12 s and overtake it.
    const double delaySeconds = random.Range(kLeastStepSeconds, kMostStepSeconds) * static_cast<double>(index);
    const stage::Handle<stage::Image> image = copy.GetComponent<stage::Image>();
    // The copy is already active at the start point, so its image stays transparent until its
    // delay is over.
    SetOpacity(image, 0.0F);
    const stage::Handle<stage::Object> flying = &copy;
    // One icon takes its delay, the flight and 0.53 s of shrinking: for the last of 30, at most
    // about 0.87 + 1.0 + 0.53 = 2.4 s.
    stage::Sequence::Create()
        .AppendInterval(delaySeconds)
        .AppendCallback([image] { SetOpacity(image, 1.0F); })
        .Append(stage::TweenPath(transform, std::move(path), flightSeconds))
        .Append(stage::TweenScale(transform, kShrunkScale, kShrinkSeconds))
        .AppendCallback([flying, landing] {
          if (flying) {
            flying->SetActive(false);
            flying->Destroy();
          }
          // Counted after the shrink, not on arrival. The shared pointer keeps the counter alive
          // after FlyObject has returned, until the last sequence lets go of it.
          if (--landing->flying == 0 && landing->completed) landing->completed();
        })
        .SetIgnoreTimeScale(true)
        .SetLink(copy.Life());
  }
}

}  // namespace Varnhold::UI
