#include "Omberlyn/Ads/AutoLoadAd.h"

#include <algorithm>

#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace Omberlyn::Internal {

AutoLoadAd::AutoLoadAd(std::unique_ptr<IAd> ad) : ad_(std::move(ad)) {}

void AutoLoadAd::Initialize() {
  ad_->Initialize();
  StartLoad();
}

void AutoLoadAd::Dispose() {
  // The loop must not go on for an ad nobody holds any more.
  life_.Kill();
  ad_->Dispose();
}

std::int64_t AutoLoadAd::RetryPauseMs(int retries) {
  constexpr int kMaxShift = 6;
  return std::int64_t{1000} << std::min(retries, kMaxShift);
}

void AutoLoadAd::StartLoad() { stage::Forget(Load()); }

stage::Task<bool> AutoLoadAd::Load() {
  if (!life_.Alive()) return stage::Task<bool>::FromResult(false);
  if (loadTask_.Valid()) return JoinLoad(loadTask_);
  auto loop = LoadLoop();
  // A loop that ended at once has already cleared the slot it never got.
  if (!loop.IsDone()) loadTask_ = loop;
  return JoinLoad(std::move(loop));
}

stage::Task<bool> AutoLoadAd::JoinLoad(stage::Task<void> loop) {
  co_await stage::BindLiveness(life_.Watch());
  co_await loop;
  co_return true;
}

stage::Task<void> AutoLoadAd::LoadLoop() {
  co_await stage::BindLiveness(life_.Watch());
  for (int retries = 0;;) {
    bool loaded = false;
    try {
      loaded = co_await ad_->Load();
    } catch (...) {
      loadTask_ = {};
      throw;
    }
    if (loaded) break;
    ++retries;
    co_await stage::Delay(RetryPauseMs(retries), stage::TimeKind::Real);
  }
  loadTask_ = {};
}

}  // namespace Omberlyn::Internal
