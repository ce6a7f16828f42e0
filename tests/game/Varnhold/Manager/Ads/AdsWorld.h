// A small world for the game's ad tests: an engine on a virtual clock with tweens, an in-memory
// player store, the UI root and a screen canvas, the waiting-dialog and overlay templates, an
// audio service that writes its music pauses to a journal, and a library ads manager the test
// answers by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Varnhold/Dialog/DialogRecorders.h"
#include "game/Varnhold/EngineFixture.h"
#include "Omberlyn/Ads/IAdsManager.h"
#include "Omberlyn/Overlays/BlockDialog.h"
#include "Omberlyn/Overlays/OverlayTemplates.h"
#include "Omberlyn/Overlays/TransitionLayer.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/Manager/Ads/AdsManager.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Common/VarnholdUI.h"
#include "stage/base/Liveness.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/TaskScheduler.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Manager::Testing {

using Journal = std::vector<std::string>;

// The library manager with full-screen shows the test answers, and banners whose visibility is a
// counter (visible above 0) as the library keeps it.
class ScriptedLibraryAds final : public Omberlyn::IAdsManager {
 public:
  // One ad slot: whether it is loaded, its visibility counter, the number of visibility writes,
  // and the placement last set.
  struct Banner {
    bool loaded = true;
    // Ignores writes, as a banner that never changes would.
    bool stuck = false;
    // Starts at 0, which counts as hidden. It can go below 0, and then several shows are needed
    // before the banner is visible.
    int counter = 0;
    int writes = 0;
    stage::Vector2 position;
    stage::Vector2 anchor;
  };

  bool IsBannerAdLoaded() const override { return banner.loaded; }
  bool IsBannerAdVisible() const override { return banner.counter > 0; }
  void SetIsBannerAdVisible(bool value) override { Write(banner, value); }
  Omberlyn::AdPosition BannerAdRelativePosition() const override { return Omberlyn::AdPosition::Bottom; }
  void SetBannerAdRelativePosition(Omberlyn::AdPosition) override {}
  stage::Vector2 BannerAdPosition() const override { return banner.position; }
  void SetBannerAdPosition(stage::Vector2 value) override { banner.position = value; }
  stage::Vector2 BannerAdAnchor() const override { return banner.anchor; }
  void SetBannerAdAnchor(stage::Vector2 value) override { banner.anchor = value; }
  stage::Vector2 BannerAdSize() const override { return {320.0F, 50.0F}; }
  bool IsRectAdLoaded() const override { return rect.loaded; }
  bool IsRectAdVisible() const override { return rect.counter > 0; }
  void SetIsRectAdVisible(bool value) override { Write(rect, value); }
  stage::Vector2 RectAdPosition() const override { return rect.position; }
  void SetRectAdPosition(stage::Vector2 value) override { rect.position = value; }
  stage::Vector2 RectAdAnchor() const override { return rect.anchor; }
  void SetRectAdAnchor(stage::Vector2 value) override { rect.anchor = value; }
  stage::Vector2 RectAdSize() const override { return {300.0F, 250.0F}; }

  // Notes the time-out and whether a callback came with it, and completes at once. The callback
  // itself is not called, so a caller that waited for it would never go on.
  stage::Task<void> Initialize(float timeOut, std::function<void(bool)> callback) override {
    startTimeOuts.push_back(timeOut);
    startHadCallback = static_cast<bool>(callback);
    return stage::Task<void>::Completed();
  }
  stage::Task<void> OpenInspector() override { return stage::Task<void>::Completed(); }
  bool IsAdLoaded(Omberlyn::AdFormat) const override { return true; }
  // Each show replaces the completion source, so Answer and Fault reach the latest show alone. The
  // returned task stays open until one of them is called.
  stage::Task<Omberlyn::AdOutcome> ShowFullScreenAd(Omberlyn::AdFormat format) override {
    shownFormats.push_back(format);
    show = stage::CompletionSource<Omberlyn::AdOutcome>();
    return show.GetTask();
  }

  void Answer(Omberlyn::AdOutcome outcome) { (void)show.TrySetResult(std::move(outcome)); }
  // Ends the show with an exception instead of an outcome, for the path where awaiting the library
  // throws.
  void Fault() { (void)show.TrySetException(std::make_exception_ptr(std::runtime_error("network broke"))); }

  Banner banner;
  Banner rect;
  std::vector<float> startTimeOuts;
  bool startHadCallback = false;
  std::vector<Omberlyn::AdFormat> shownFormats;
  stage::CompletionSource<Omberlyn::AdOutcome> show;

 private:
  // Counts the write even when the banner is stuck, so a test can see how often a caller tried.
  // Otherwise a show adds 1 and a hide takes 1 away: from -4, five shows are needed to reach 1 and
  // become visible.
  static void Write(Banner& target, bool visible) {
    ++target.writes;
    if (!target.stuck) target.counter += visible ? 1 : -1;
  }
};

class AdsWorld : public Varnhold::Testing::EngineTest {
 protected:
  static constexpr const char* kWaitingTemplate = "Prefabs/Dialogs/DialogWaiting";
  // Frames of 0.05 s: a dialog fade takes five of them.
  static constexpr double kFrameSeconds = 0.05;

  // A waiting dialog without fades runs its did-show actions inside Show.
  explicit AdsWorld(bool waitingDialogFades = true) {
    // The in-memory store goes in first, so that whatever is set up after it reads and writes
    // there. The locator and the modules are process-wide and are reset to drop what an earlier
    // test left behind.
    PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    ServiceLocator::Reset();
    Module::Reset();
    stage::TweenManager::Main().AttachTo(*engine_);
    Omberlyn::RegisterOverlayTemplates();
    // The flag is captured by value because the builder is kept by the template registry and runs
    // again for later loads, after this constructor has returned.
    stage::Templates::Register(kWaitingTemplate, [waitingDialogFades](stage::Object& root) {
      auto& dialog = root.AddComponent<Dialog::DialogWaiting>();
      if (waitingDialogFades) dialog.canvasGroup = &root.AddComponent<stage::CanvasGroup>();
    });
    stage::Object& managers = stage::Object::Create("Managers");
    // The template has to be registered above before it can be loaded here as the prefab manager's
    // input dialog.
    managers.AddComponent<PrefabManager>().inputDialog = {stage::Templates::Load(kWaitingTemplate)};
    // The recorder shares journal_, so music pauses and callbacks land in one list and their order
    // can be compared. The locator is reset in the destructor body, before journal_ itself is
    // destroyed.
    ServiceLocator::Register<AudioManager>(std::make_unique<Dialog::Testing::RecordingAudio>(journal_));
    Frame();
    ServiceLocator::CompleteInitialization();
    rootCanvas_ = &MakeCanvas("VarnholdUI");
    rootCanvas_->GetObject().AddComponent<UI::VarnholdUI>().m_Canvas = rootCanvas_;
    screenCanvas_ = &MakeCanvas("ScreenCanvas");
  }
  // Tweens are stopped before the engine goes, so none of them is left to act on a destroyed
  // object. The engine is then released while the templates, modules, services and player store
  // are still in place for anything that uses them on its way out. Members of a derived fixture
  // are already gone when this body runs.
  ~AdsWorld() override {
    stage::TweenManager::Main().KillAll();
    engine_.reset();
    stage::TaskScheduler::Main().Reset();
    stage::Templates::Unregister(kWaitingTemplate);
    stage::Templates::Unregister(Omberlyn::BlockDialog::kTemplatePath);
    stage::Templates::Unregister(Omberlyn::TransitionLayer::kTemplatePath);
    Module::Reset();
    ServiceLocator::Reset();
    PlayerPrefs::Use(nullptr);
  }

  // Hides the base overloads, so a plain frame count in these tests means frames of 0.05 s.
  void Frames(int count) { EngineTest::Frames(count, kFrameSeconds); }
  // Rounds to the nearest whole frame: 3.0 s gives 60 frames. Without the added 0.5, a quotient
  // that lands just under a whole number would lose a frame in the cast.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  // A callback that writes `line` to the journal.
  std::function<void()> Note(std::string line) {
    // The callback keeps a pointer to the fixture, so it must not be called once the test has
    // ended.
    return [this, line = std::move(line)] { journal_.push_back(line); };
  }
  AdsManager::ResultCallback NoteResult() {
    return [this](AdsResult result) { journal_.push_back("callback " + AdsResultName(result)); };
  }
  // Looks under the two canvases of this fixture and skips one that cannot be found. A dialog on a
  // canvas that a test made itself is not counted.
  [[nodiscard]] static std::size_t WaitingDialogs() {
    std::size_t count = 0;
    for (const char* name : {"VarnholdUI", "ScreenCanvas"}) {
      if (const stage::Object* canvas = stage::Object::Find(name)) {
        count += canvas->GetComponentsInChildren<Dialog::DialogWaiting>().size();
      }
    }
    return count;
  }

  // One list for the music recorder, the Note callbacks and the scripted services, which is what
  // lets a test check order across them.
  Journal journal_;
  stage::Canvas* rootCanvas_ = nullptr;
  stage::Canvas* screenCanvas_ = nullptr;
  // The requesting screen's life, for the tests where it outlives the request.
  stage::LifeAnchor callerLife_;

 private:
  // The object belongs to the engine's scene, so the returned reference holds until the object is
  // destroyed, at the latest when the destructor releases the engine.
  static stage::Canvas& MakeCanvas(const char* name) {
    stage::Object& object = stage::Object::Create(name);
    object.AddComponent<stage::RectTransform>();
    return object.AddComponent<stage::Canvas>();
  }
};

}  // namespace Varnhold::Manager::Testing
