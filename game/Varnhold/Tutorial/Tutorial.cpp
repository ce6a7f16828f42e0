/*
 * Runs the battle lesson in two independent ways that share the background, the hand and the
 * freezing shade. The guided way is a coroutine that advances when callbacks set flags it polls:
 * the welcome dialog's answer and hiding, then the tap on each lifted button. The data-driven way
 * has no coroutine of its own between taps; a tap on the shown copy completes the entry, which
 * shows the next one at once or through a delayed routine. Destroying the component puts a lifted
 * button back and releases the shade.
 */
#include "Varnhold/Tutorial/Tutorial.h"

#include <cmath>
#include <utility>

#include "Engine/Components/Health.h"
#include "Engine/Entities/Statue.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "stage/base/Log.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Transform.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Tutorial {

void Tutorial::StartTutorial() { StartRoutine(Guided()); }

stage::Routine Tutorial::Guided() {
  co_await stage::WaitSeconds{kStartSeconds};
  AskWelcome();
  co_await stage::WaitUntil{[this] { return welcomeHidden_; }};
  if (answer_ != Answer::Yes) co_return;
  // One button is awaited at a time, in array order; a name without a usable button is skipped, so
  // the lesson still reaches the attack step.
  for (const char* name : kFirstButtons) co_await WaitButtonClicked(Named(name));
  m_LevelView = stage::SceneManager::Main().FindFirstObjectOfType<UI::LevelView>();
  if (UI::LevelView* view = m_LevelView.Get()) view->EnemyAttack();
  co_await WaitButtonClicked(Named(kRetreatButton));
  // The game runs during this wait, since the statue can lose health only while the battle goes
  // on.
  co_await stage::WaitUntil{[this] { return AllyStatueBelowHalf(); }};
  co_await WaitButtonClicked(Named(kReinforcementButton));
  if (UI::LevelScene* scene = m_LevelScene.Get()) scene->OnQuit();
}

void Tutorial::AskWelcome() {
  answer_ = Answer::None;
  welcomeHidden_ = false;
  const stage::Liveness life = Life();
  // Only the first answer counts: a second tap during the fade-out would quit after a yes.
  const auto answer = [this, life](Answer given) {
    // The dialog can outlive this component, so the handler checks the liveness before it touches
    // any member. It only records the answer and starts the hiding; the lesson moves on once the
    // dialog has gone.
    return [this, life, given] {
      if (!life.Alive() || answer_ != Answer::None) return;
      answer_ = given;
      if (welcome_) welcome_->Hide();
    };
  };
  stage::Canvas* canvas = m_Canvas.Get();
  Dialog::DialogCustom* dialog =
      canvas != nullptr
          ? Dialog::DialogCustom::Create(kWelcome, {{"Yes", answer(Answer::Yes)}, {"No", answer(Answer::No)}})
          : nullptr;
  if (dialog == nullptr) {
    // Nothing can ask: the lesson goes on as if welcomed.
    stage::Log::Warning("Tutorial: no welcome question to show; the lesson goes on");
    answer_ = Answer::Yes;
    welcomeHidden_ = true;
    return;
  }
  welcome_ = dialog;
  dialog->OnDidHide([this, life] {
    if (!life.Alive()) return;
    welcomeHidden_ = true;
    // Quitting waits for the dialog to be hidden. If it is hidden with no answer given, the lesson
    // ends but the battle is not quit.
    if (answer_ == Answer::No) {
      if (UI::LevelScene* scene = m_LevelScene.Get()) scene->OnQuit();
    }
  });
  dialog->Show(*canvas);
}

UI::TutorialButton* Tutorial::Named(const char* name) const {
  return UI::TutorialButton::Find(m_TutorialButtons, name);
}

bool Tutorial::AllyStatueBelowHalf() const {
  const UI::LevelView* view = m_LevelView.Get();
  const Engine::Entities::Statue* statue = view != nullptr ? view->AllyStatue.Get() : nullptr;
  const auto* health = statue != nullptr ? statue->GetObject().GetComponent<Engine::Components::Health>() : nullptr;
  // No statue to watch (no battle, or it has gone): nothing holds the lesson.
  if (health == nullptr || health->GetMaxHealth() <= 0.0F) return true;
  // The comparison is strict: 50 of 100 health still waits, 49 of 100 ends the wait.
  return health->GetCurrentHealth() / health->GetMaxHealth() < kStatueShare;
}

stage::Routine Tutorial::WaitButtonClicked(UI::TutorialButton* button) {
  stage::Event<>* click = button != nullptr ? button->onClick() : nullptr;
  // A button that cannot be tapped would freeze the game for good.
  if (click == nullptr || !tutorialBG) co_return;
  stage::Object& object = button->GetObject();
  stage::Transform* parent = object.GetTransform().Parent();
  // The place and active state must be saved before the button is moved and activated below, as
  // PutBack restores them from these fields.
  lifted_ = &object;
  liftedParent_ = parent != nullptr ? &parent->GetObject() : nullptr;
  liftedActive_ = object.ActiveSelf();
  // Here the freeze comes before the fade-in, unlike in ShowTutorialPanel, so the battle cannot
  // move on while the background darkens.
  shade_.Freeze();
  object.GetTransform().SetParent(&tutorialBG->GetObject().GetTransform(), true);
  object.SetActive(true);
  PointHandAt(object);
  FadeBackground(1.0F, nullptr);

  // The flag is shared by all waits; left set by the previous button, it would end this one
  // immediately.
  tapped_ = false;
  stage::Connection tap = click->Connect([this] { tapped_ = true; }, Life());
  // A button destroyed meanwhile ends the wait too.
  co_await stage::WaitUntil{[this] { return tapped_ || !lifted_; }};
  tap.Disconnect();
  PutBack();
  FadeBackground(0.0F, [this] { shade_.Unfreeze(); });
  co_await stage::WaitSeconds{kAfterTapSeconds};
}

void Tutorial::PutBack() {
  stage::Object* object = lifted_.Get();
  // Clearing the handle first makes a repeated call harmless, so OnDestroy can call this whether
  // or not a wait has already put the button back.
  lifted_ = nullptr;
  if (object == nullptr) return;
  stage::Object* parent = liftedParent_.Get();
  object->GetTransform().SetParent(parent != nullptr ? &parent->GetTransform() : nullptr, true);
  object->SetActive(liftedActive_);
}

void Tutorial::PointHandAt(const stage::Object& target) const {
  if (!hand) return;
  hand->GetTransform().SetPosition(target.GetTransform().Position());
  hand->GetTransform().SetAsLastSibling();
}

void Tutorial::Show(const TutorialData* entry) {
  if (entry == nullptr) return;
  stage::Button* original = entry->button.Get();
  if (original == nullptr || !frontTransform) {
    // Nothing to point at: the entry is passed rather than leaving the panel waiting.
    Complete(*entry);
    return;
  }
  ShowTutorialPanel(true);
  stage::Object& copy = stage::Object::Instantiate(original->GetObject(), frontTransform.Get());
  const auto* from = original->GetObject().GetComponent<stage::RectTransform>();
  if (auto* rect = copy.GetComponent<stage::RectTransform>(); rect != nullptr && from != nullptr) {
    const stage::Vector2 centre{0.5F, 0.5F};
    // With both anchors on one point the size delta is the full size, so the copy matches the
    // original even if that one stretches with its parent.
    rect->SetAnchors(centre, centre);
    rect->SetPivot(centre);
    rect->SetSizeDelta(from->Size());
    // Centred on the original whatever the original's pivot.
    const auto corners = from->WorldCorners();
    const stage::Vector3 at = copy.GetTransform().Position();
    // Opposite corners are averaged: (100, 40) and (300, 100) put the copy at (200, 70), with its
    // own depth kept.
    copy.GetTransform().SetPosition({(corners[0].x + corners[2].x) * 0.5F, (corners[0].y + corners[2].y) * 0.5F, at.z});
  } else {
    copy.GetTransform().SetPosition(original->GetObject().GetTransform().Position());
  }
  copy.SetActive(true);
  PointHandAt(copy);
  // The copy's button only passes the tap on: the scene's handlers stay with the original.
  if (auto* press = copy.GetComponent<stage::Button>()) {
    press->onClick.Clear();
    const stage::Handle<stage::Button> target(original);
    const stage::Handle<stage::Object> shown(&copy);
    // The entry is captured by value, so the handler does not depend on the list staying unchanged
    // until the tap. The original's handlers run before the next entry is shown.
    press->onClick.Connect(
        [this, target, shown, passed = *entry] {
          if (target) target->onClick.Raise();
          Complete(passed);
          if (shown) shown->Destroy();
        },
        Life());
  }
}

void Tutorial::ShowTutorialPanel(bool show) {
  if (!tutorialBG) return;
  if (show) {
    tutorialBG->GetObject().SetActive(true);
    FadeBackground(1.0F, [this] { shade_.Freeze(); });
    return;
  }
  shade_.Unfreeze();
  FadeBackground(0.0F, [this] {
    if (tutorialBG) tutorialBG->GetObject().SetActive(false);
  });
}

void Tutorial::Complete(const TutorialData& entry) {
  const float delay = entry.timeNextStep;
  // Show does not set the step, so it must already match the shown entry. With three entries,
  // completing step 0 shows entry 1, while completing step 2 leaves the step at 3 and ends the
  // walk.
  ++currentStep;
  ShowTutorialPanel(false);
  const auto next = static_cast<std::size_t>(currentStep);
  if (currentStep < 0 || next >= datas.size()) return;
  if (std::abs(delay) <= kNoDelay) {
    Show(&datas[next]);
  } else {
    StartRoutine(ShowLater(next, delay));
  }
}

stage::Routine Tutorial::ShowLater(std::size_t index, double seconds) {
  co_await stage::WaitSecondsRealtime{seconds};
  // The list is checked again because it may have shrunk during the delay.
  if (index < datas.size()) Show(&datas[index]);
}

void Tutorial::FadeBackground(float to, std::function<void()> done) {
  if (tutorialBG) shade_.Fade(*tutorialBG, to, std::move(done));
}

// Needed when the component goes in the middle of a wait: the lifted button would otherwise stay
// under the background and the game frozen.
void Tutorial::OnDestroy() {
  PutBack();
  shade_.Release();
}

}  // namespace Varnhold::Tutorial
