/*
 * Runs one effect as a two-state switch held in isCounting_. BeginBoost turns it on, and either
 * EndBoost or an Update that reaches the end of the time turns it off.
 */
#include "Engine/Strategy/Booster/CountDownBooster.h"

namespace Engine::Strategy::Booster {

CountDownBooster::CountDownBooster(BoosterType type, IDBooster id, std::unique_ptr<ICountDown> countDown,
                                   Entities::EntityType entityType, std::int32_t amount)
    : countDown_(std::move(countDown)), entityType_(entityType), amount_(amount), type_(type), id_(id) {}

bool CountDownBooster::BeginBoost() {
  if (isCounting_) return false;
  if (BoostCallback) BoostCallback(type_, id_, entityType_, amount_);
  countDown_->Reset();
  isCounting_ = true;
  return true;
}

bool CountDownBooster::EndBoost() {
  if (!isCounting_) return false;
  isCounting_ = false;
  return true;
}

void CountDownBooster::Update(float deltaSeconds) {
  if (!isCounting_) return;
  countDown_->Update(deltaSeconds);
  // Reported before the end test, so listeners get the final progress of 1 before the time-end
  // call.
  if (ProcessCallback) ProcessCallback(type_, countDown_->Progress());
  if (countDown_->IsTimeEnd()) {
    // Cleared first, so the handler already sees the booster as stopped.
    isCounting_ = false;
    if (TimeEndCallback) TimeEndCallback(type_, id_, entityType_);
  }
}

}  // namespace Engine::Strategy::Booster
