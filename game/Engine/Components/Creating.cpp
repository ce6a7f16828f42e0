/*
 * Runs a queue of identical units in training: the updater's callback feeds ProcessUpdate, which
 * adds up the time, finishes a unit once it passes FinalSeconds and reports it through the done
 * callback. Initalize supplies that callback and the button parts, and StartCreate then leaves the
 * queue paused until Resume. The timer, AddWaitMore and RemoveWait share total_; the timer or
 * RemoveWait, whichever brings it to zero, calls StopCreate before reporting.
 */
#include "Engine/Components/Creating.h"

#include <algorithm>

#include "Engine/Components/Updater.h"
#include "stage/core/Object.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/IDBooster.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "stage/base/Format.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Engine::Components {

void Creating::OnCreate() {
  if (Updater* updater = GetObject().GetComponent<Updater>()) {
    updater->OnUpdate([this](float deltaSeconds) { ProcessUpdate(deltaSeconds); });
  }
}

void Creating::Initalize(Entities::FactionType factionType, Entities::EntityType entityType,
                         const CreateButtonView* button, DoneHandler createDoneCallback) {
  factionType_ = factionType;
  entityType_ = entityType;
  createDoneCallback_ = std::move(createDoneCallback);
  if (button != nullptr) {
    progressRadial_ = button->createProgress;
    hideCancelButton_ = button->hideCancelButton;
  }
  // The count text is optional: without a ring, or with a ring that has no child, the handle stays
  // null and UpdateTotalText does nothing.
  const stage::Transform* radial = progressRadial_ ? &progressRadial_->GetObject().GetTransform() : nullptr;
  totalText_ = radial != nullptr && radial->ChildCount() > 0 ? radial->GetChild(0).GetObject().GetComponent<stage::Text>()
                                                             : nullptr;
  initialized_ = true;
}

void Creating::StartCreate(float seconds, std::int32_t total) {
  baseSeconds_ = seconds;
  total_ = total;
  timeProgress_ = 0.0F;
  isCreating_ = true;
  pause_ = true;
}

void Creating::AddWaitMore(std::int32_t more) {
  total_ += more;
  UpdateTotalText();
}

// With 5 waiting, a cancel of 2 leaves 3 and the unit in training keeps its elapsed time; a cancel
// of 5 or more stops the queue and reports once.
bool Creating::RemoveWait(std::int32_t less) {
  if (!isCreating_ || total_ <= 0) return false;
  total_ -= less;
  if (total_ > 0) {
    UpdateTotalText();
    return true;
  }
  StopCreate();
  if (createDoneCallback_) createDoneCallback_(factionType_, entityType_, kBuyDone, true, true);
  return true;
}

void Creating::StopCreate() {
  isCreating_ = false;
  if (progressRadial_) progressRadial_->GetObject().SetActive(false);
  if (hideCancelButton_) hideCancelButton_();
}

// A base of 20 seconds with a Reduce of 0.25 gives 15.
float Creating::FinalSeconds() const { return Reduce ? baseSeconds_ * (1.0F - *Reduce) : baseSeconds_; }

Varnhold::Manager::IControlManager* Creating::ControlManager() const {
  const Manager::IEntityManager* world = EntityManager();
  if (world == nullptr) return nullptr;
  return IsAlly ? world->ControlManager() : world->EnemyControlManager();
}

void Creating::ProcessUpdate(float deltaSeconds) {
  if (!isCreating_ || pause_) return;
  timeProgress_ += deltaSeconds;
  const float finalSeconds = FinalSeconds();
  if (timeProgress_ > finalSeconds) {
    // The training-speed effect is always kept under the Miner kind.
    const Varnhold::Manager::IControlManager* control = ControlManager();
    // The booster is checked only as a unit finishes, so a cut that ends midway still holds for
    // the unit in training. A missing control manager counts as no booster.
    if (control == nullptr ||
        !control->IsBoosterEnable(Entities::EntityType::Miner, Strategy::IDBooster::SpeedTraining)) {
      Reduce.reset();
    }
    --total_;
    // The overshoot is dropped and not carried over, so one step finishes at most one unit.
    timeProgress_ = 0.0F;
    const bool destroyCreator = total_ <= 0;
    if (destroyCreator) {
      StopCreate();
    } else {
      UpdateTotalText();
      SetFill(1.0F);
    }
    if (createDoneCallback_) createDoneCallback_(factionType_, entityType_, kBuyDone, destroyCreator, false);
    return;
  }
  // A time of 0 or less (no time, or a cut of the whole) shows an empty ring, never NaN.
  SetFill(finalSeconds > 0.0F ? (finalSeconds - timeProgress_) / finalSeconds : 0.0F);
}

void Creating::UpdateTotalText() {
  if (totalText_) totalText_->SetText(stage::Format("{0}", total_));
}

// The ring empties as training goes on: with 6 of 15 seconds gone the fill is 0.6.
void Creating::SetFill(float amount) {
  if (progressRadial_) progressRadial_->SetFillAmount(std::clamp(amount, 0.0F, 1.0F));
}

}  // namespace Engine::Components
