/*
 * Carries a dialog from its template through fade-in and fade-out to its destruction. Show runs
 * the will-show actions, fades in and ends in FinishShow; Hide runs the will-hide actions, fades
 * out, runs the did-hide actions and then destroys the object. The flags showPending_ and hiding_
 * keep each stage from running twice. OnCreate pushes a tracking screen that OnDestroy pops, so an
 * override of either must call the base to keep the two in balance.
 */
#include "Varnhold/Dialog/Common/DialogBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::Dialog {

using Manager::ServiceLocator;

// Varnhold::Dialog::DialogPause becomes DialogPause. The demangler allocates its result with
// malloc, hence the free deleter; if it fails, the raw type name is used.
std::string DialogBase::SimpleTypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                              &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto separator = name.rfind("::");
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

const stage::Object* DialogBase::FindTemplate(const std::string& name) {
  // Dialogs are only made after start-up; a caller that is early gets nothing rather than a throw
  // out of its button handler.
  if (!ServiceLocator::HasService<Manager::PrefabManager>()) {
    stage::Log::Error("Cannot create " + name + " before the template service is registered");
    return nullptr;
  }
  return ServiceLocator::Resolve<Manager::PrefabManager>().GetPrefabDialog(name);
}

void DialogBase::Discard(stage::Object& instance, const std::string& name) {
  stage::Log::Error("The template of " + name + " carries no " + name + " component");
  instance.Destroy();
}

void DialogBase::OnCreate() { Manager::Module::Tracking().ScreenPush(Screen()); }

void DialogBase::OnDestroy() { Manager::Module::Tracking().ScreenPop(); }

// Works on a copy because an action may add to the list while it is being walked; such an addition
// waits for the next run.
void DialogBase::Run(const Actions& actions) {
  const Actions snapshot = actions;
  for (const auto& action : snapshot) {
    if (action) action();
  }
}

void DialogBase::Fade(float alpha, std::function<void()> onComplete) {
  fade_.Kill();
  // Without a canvas group the step completes at once, inside this call, so showing and hiding
  // still reach their final actions.
  if (!canvasGroup) {
    stage::Log::Error("The dialog " + GetName() + " has no canvas group to fade");
    onComplete();
    return;
  }
  fade_ = stage::TweenAlpha(*canvasGroup, alpha, kFadeSeconds)
              .SetEase(stage::Ease::InOutSine)
              .SetIgnoreTimeScale(true)
              .SetLink(Life())
              .OnComplete(std::move(onComplete));
}

void DialogBase::Show(stage::Canvas& canvas) {
  if (canvasGroup) canvasGroup->SetAlpha(0.0F);
  SetCanvas(&canvas);
  GetTransform().SetParent(&canvas.GetTransform(), false);
  Run(willShowActions);
  // Set before Fade, which may call FinishShow straight away when there is nothing to fade.
  showPending_ = true;
  Fade(1.0F, [this] { FinishShow(); });
}

void DialogBase::FinishShow() {
  if (std::exchange(showPending_, false)) Run(didShowActions);
}

void DialogBase::Hide() {
  if (hiding_) return;
  // Set before any action runs, so an action that calls Hide itself returns at once instead of
  // starting a second hide.
  hiding_ = true;
  // A hide during the fade-in ends that fade: its did-show actions still run, first.
  FinishShow();
  Run(willHideActions);
  Fade(0.0F, [this] {
    // The actions run before the destroy request, while the dialog can still be used.
    Run(didHideActions);
    GetObject().Destroy();
  });
}

// Skips the fade and the will-hide and did-hide actions, so nothing queued for after the hide
// runs. The tween default it sets belongs to the shared manager and stays on afterwards.
void DialogBase::HideImmediately() {
  if (GetObject().DestroyRequested()) return;
  hiding_ = true;
  stage::Log::Info("HideImmediately");
  stage::TweenManager::Main().SetDefaultIgnoreTimeScale(true);
  fade_.Kill();
  GetObject().Destroy();
}

// Each caller brings its own latch, so a tap on close and one outside can both be reported, but
// hiding_ lets only the first hide the dialog.
void DialogBase::OnLatchedClick(bool& latch, const std::string& buttonName) {
  if (latch) return;
  latch = true;
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
  Analytics::AnalyticsController::GetInstance().TrackEventClick(Category(), buttonName);
  Hide();
}

void DialogBase::OnButtonCloseClicked() { OnLatchedClick(m_CloseClicked, "button_close"); }

void DialogBase::OnClickOutSide() { OnLatchedClick(m_OutSideClicked, "btn_touchscreen"); }

}  // namespace Varnhold::Dialog
