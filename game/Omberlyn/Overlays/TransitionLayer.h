// The one shared full-screen fade overlay, kept across scene loads: fades in, runs an action and
// fades out. Between fades its image is transparent and inactive.
#pragma once

#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Omberlyn/Overlays/AwaitableAction.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/Task.h"
#include "stage/tween/Tween.h"

namespace stage {
class Image;
}

namespace Omberlyn {

class TransitionLayer final : public stage::ComponentOf<TransitionLayer> {
 public:
  static constexpr std::string_view kTemplatePath = "Omberlyn/Prefabs/Auxiliary/TransitionLayer";

  TransitionLayer() = default;
  // A copy takes the image only: a fade in progress stays with the original.
  TransitionLayer(const TransitionLayer& other) : ComponentOf(other), image_(other.image_) {}
  TransitionLayer& operator=(const TransitionLayer&) = delete;
  ~TransitionLayer() override = default;

  // The fading surface, set by the template before the overlay comes to life.
  void SetImage(stage::Image* image);
  [[nodiscard]] stage::Image* GetImage() const { return image_.Get(); }

  // The shared overlay, made from the template on first use; null (logged) without a template.
  [[nodiscard]] static TransitionLayer* GetInstance();

  // Each completes when its tween ends. A fade stopped by a newer one completes when the newer
  // one starts; a fade whose overlay is destroyed ends cancelled.
  [[nodiscard]] static stage::Task<void> FadeIn(float durationSeconds);
  [[nodiscard]] static stage::Task<void> FadeOut(float durationSeconds);

  // Fades in, runs the action and always fades out; then gives the action's result, or rethrows
  // the first failure of the fade-in or the action (a failed fade-in skips the action).
  template <typename Action>
    requires detail::AwaitableAction<Action>
  [[nodiscard]] static stage::Task<detail::AwaitedResult<Action>> Fade(float durationSeconds, Action action) {
    using Result = detail::AwaitedResult<Action>;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
    try {
      co_await FadeIn(durationSeconds);
      if constexpr (std::is_void_v<Result>) {
        co_await action();
      } else {
        result.emplace(co_await action());
      }
    } catch (...) {
      failure = std::current_exception();
    }
    try {
      co_await FadeOut(durationSeconds);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>) co_return std::move(*result);
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] stage::Task<void> FadeTo(float alpha, float durationSeconds);

  stage::Handle<stage::Image> image_;
  stage::Tween tween_;
  // The awaitable of the fade in progress.
  std::optional<stage::CompletionSource<void>> fadeDone_;
};

}  // namespace Omberlyn
