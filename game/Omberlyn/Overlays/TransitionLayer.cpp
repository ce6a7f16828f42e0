/*
 * Fades one shared full-screen image and gives each caller a task that ends with its fade.
 * GetInstance builds the overlay on demand; FadeTo starts a tween whose callback clears the state
 * and completes the task. tween_ and fadeDone_ describe the current fade only: a newer fade takes
 * both over and completes the older task early, while destruction ends a pending one with
 * TaskCancelled.
 */
#include "Omberlyn/Overlays/TransitionLayer.h"

#include <algorithm>

#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/ui/Image.h"
#include "stage/ui/UiTweens.h"

namespace Omberlyn {

namespace {

stage::Handle<TransitionLayer>& SharedInstance() {
  static stage::Handle<TransitionLayer> instance;
  return instance;
}

}  // namespace

void TransitionLayer::SetImage(stage::Image* image) { image_ = image; }

TransitionLayer* TransitionLayer::GetInstance() {
  stage::Handle<TransitionLayer>& shared = SharedInstance();
  if (TransitionLayer* layer = shared.Get()) return layer;
  const stage::Handle<stage::Object> object = stage::Templates::Instantiate(kTemplatePath);
  if (!object) return nullptr;
  // Keeps the overlay through scene changes, so a screen faded to black can stay covered while the
  // next scene loads.
  object->DontDestroyOnLoad();
  shared = object->GetComponent<TransitionLayer>();
  return shared.Get();
}

stage::Task<void> TransitionLayer::FadeIn(float durationSeconds) {
  TransitionLayer* layer = GetInstance();
  // With no overlay available the task is already complete, so awaiting callers carry on without a
  // fade.
  return layer != nullptr ? layer->FadeTo(1.0F, durationSeconds) : stage::Task<void>::Completed();
}

stage::Task<void> TransitionLayer::FadeOut(float durationSeconds) {
  TransitionLayer* layer = GetInstance();
  return layer != nullptr ? layer->FadeTo(0.0F, durationSeconds) : stage::Task<void>::Completed();
}

void TransitionLayer::OnCreate() {
  stage::Image* image = image_.Get();
  if (image == nullptr) return;
  // Starts transparent and switched off, so the first FadeIn rises from alpha 0.
  image->SetAlpha(0.0F);
  image->GetObject().SetActive(false);
}

void TransitionLayer::OnDestroy() {
  tween_.Kill();
  if (fadeDone_) {
    // The member is emptied before the exception is set, so code resumed by it finds no pending
    // fade.
    const stage::CompletionSource<void> abandoned = *std::exchange(fadeDone_, std::nullopt);
    abandoned.TrySetException(std::make_exception_ptr(stage::TaskCancelled()));
  }
}

stage::Task<void> TransitionLayer::FadeTo(float alpha, float durationSeconds) {
  tween_.Kill();
  // The superseded fade's awaiter resumes only once the new fade is in place, so whatever it does
  // next meets a consistent overlay.
  const std::optional<stage::CompletionSource<void>> superseded = std::exchange(fadeDone_, std::nullopt);
  stage::Task<void> fade = stage::Task<void>::Completed();
  if (stage::Image* image = image_.Get()) {
    const bool fadingIn = alpha > 0.0F;
    // Switched on before the tween so the rise is visible; a fade-out switches it off only at its
    // end.
    if (fadingIn) image->GetObject().SetActive(true);
    const stage::CompletionSource<void> done;
    fadeDone_ = done;
    fade = done.GetTask();
    const stage::Handle<TransitionLayer> self(this);
    // The callback holds a handle and its own copy of done, so it can complete the task without
    // touching a layer that is gone. A negative duration counts as 0.
    tween_ = stage::TweenAlpha(*image, alpha, std::max(0.0F, durationSeconds)).OnComplete([self, done, fadingIn] {
      if (TransitionLayer* layer = self.Get()) {
        if (!fadingIn) {
          if (stage::Image* faded = layer->image_.Get()) faded->GetObject().SetActive(false);
        }
        // Cleared before done completes, so an awaiter that starts another fade at once has
        // nothing to supersede.
        layer->fadeDone_.reset();
        layer->tween_ = {};
      }
      done.TrySetResult();
    });
  } else {
    FastLog::Error("TransitionLayer has no image to fade");
  }
  if (superseded) superseded->TrySetResult();
  return fade;
}

}  // namespace Omberlyn
