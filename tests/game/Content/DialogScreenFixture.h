// Dialog templates on a real offscreen screen: a fresh engine with render, UI and tweens on the
// virtual clock, the template service holding the given dialog templates, a dialog canvas, taps
// by screen position and PNG screenshots into the test's temporary folder. SizedDialogScreenTest
// runs the same on both screens the game is checked on, over the services most dialogs read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Varnhold/Dialog/ShowNewDialog.h"
#include "game/Varnhold/Manager/Startup/RegisterStarted.h"
#include "Content/LaunchArt.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/locale/Localization.h"
#include "stage/prefs/PreferenceStore.h"
#include "stage/render/InputQueue.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiSystem.h"

namespace Content::Testing {

class DialogScreenTest : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 0.05;

  void TearDown() override { Stop(); }

  // `registerTemplates` runs once the UI exists (templates may paint their art into it) and
  // returns the dialog templates for the template service.
  template <typename Register>
  void Start(int widthPx, int heightPx, Register registerTemplates) {
    OpenScreen(widthPx, heightPx);
    RegisterServices();
    stage::Object::Create("Managers").AddComponent<Varnhold::Manager::PrefabManager>().inputDialog =
        registerTemplates();
    Frame();
    Varnhold::Manager::ServiceLocator::CompleteInitialization();
    stage::Object& canvasObject = stage::Object::Create("CanvasDialog");
    Art::MakeCanvas(canvasObject, 10);
    canvas_ = canvasObject.GetComponent<stage::Canvas>();
  }
  void Stop() { CloseScreen(); }
  // A fresh engine with render, UI and tweens on an offscreen screen of that size, and no services.
  void OpenScreen(int widthPx, int heightPx) {
    Varnhold::Manager::ServiceLocator::Reset();
    Varnhold::Manager::Module::Reset();
    screenWidthPx_ = widthPx;
    screenHeightPx_ = heightPx;
    engine_ = std::make_unique<stage::Engine>();
    render_ = std::make_unique<stage::RenderSystem>(stage::OffscreenBackend::Open(widthPx, heightPx));
    render_->AttachTo(*engine_);
    stage::TweenManager::Main().AttachTo(*engine_);
    ui_ = std::make_unique<stage::UiSystem>(*render_);
    ui_->AttachTo(*engine_);
  }
  void CloseScreen() {
    stage::TweenManager::Main().KillAll();
    ui_.reset();
    render_.reset();
    engine_.reset();
    Varnhold::Manager::ServiceLocator::Reset();
    Varnhold::Manager::Module::Reset();
  }
  // Services the dialogs under test resolve, registered before the template service starts.
  virtual void RegisterServices() {}

  void Frame() {
    clock_.Clock().Advance(kFrameSeconds);
    engine_->Tick(kFrameSeconds);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Tap(stage::Vector2 positionPx) {
    for (const auto type : {stage::InputEventType::PointerDown, stage::InputEventType::PointerUp}) {
      stage::InputEvent event;
      event.type = type;
      event.positionPx = positionPx;
      render_->Input().Push(std::move(event));
      Frame();
    }
  }
  template <typename T>
  T& Open() {
    T& dialog = Varnhold::Dialog::Testing::ShowNewDialog<T>(*canvas_);
    Frames(6);
    return dialog;
  }
  [[nodiscard]] static stage::RectF RectOf(const stage::Component& widget) {
    return widget.GetObject().GetComponent<stage::RectTransform>()->ScreenRect();
  }
  [[nodiscard]] static stage::Vector2 CentreOf(const stage::Component& widget) {
    const stage::RectF rect = RectOf(widget);
    return {rect.x + rect.w * 0.5F, rect.y + rect.h * 0.5F};
  }
  // The two rectangles share some area.
  [[nodiscard]] static bool Overlap(const stage::RectF& a, const stage::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  [[nodiscard]] static stage::RectF WindowOf(const stage::Component& dialog) {
    return dialog.GetTransform().Find("Window")->GetObject().GetComponent<stage::RectTransform>()->ScreenRect();
  }
  void Shoot(const std::string& name) {
    const auto path = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(render_->SaveScreenshot(path.string())) << path;
  }
  // A screenshot named after the screen size, for tests that shoot every size.
  void ShootSized(const std::string& name) {
    Shoot(name + "_" + std::to_string(screenWidthPx_) + "x" + std::to_string(screenHeightPx_));
  }
  // The rectangle (in screen pixels) lies wholly on the screen.
  void ExpectInside(const stage::RectF& rect) const {
    EXPECT_GE(rect.x, 0.0F);
    EXPECT_GE(rect.y, 0.0F);
    EXPECT_LE(rect.x + rect.w, static_cast<float>(screenWidthPx_));
    EXPECT_LE(rect.y + rect.h, static_cast<float>(screenHeightPx_));
  }
  // The dialog's window lies wholly on the screen.
  void ExpectOnScreen(const stage::Component& dialog) const { ExpectInside(WindowOf(dialog)); }

  stage::ScopedVirtualClock clock_;
  stage::ScopedLogCapture log_;
  std::unique_ptr<stage::Engine> engine_;
  std::unique_ptr<stage::RenderSystem> render_;
  std::unique_ptr<stage::UiSystem> ui_;
  stage::Canvas* canvas_ = nullptr;
  int screenWidthPx_ = 0;
  int screenHeightPx_ = 0;
};

struct ScreenSize {
  int width;
  int height;
};

// The reference screen and a wide phone.
inline const auto kScreenSizes = ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080});

// "1280x720": the test's name suffix.
inline std::string ScreenSizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A dialog screen test at each screen size (`INSTANTIATE_TEST_SUITE_P(Screens, T, kScreenSizes,
// ScreenSizeName)`), in English, over in-memory preferences, an in-memory data store and the
// built-in remote configuration; the language and preferences are put back afterwards.
class SizedDialogScreenTest : public DialogScreenTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  template <typename Register>
  void StartSized(Register registerTemplates) {
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    stage::Localization::Main().SetLocale("en");
    Start(GetParam().width, GetParam().height, std::move(registerTemplates));
  }
  void TearDown() override {
    DialogScreenTest::TearDown();
    stage::Localization::Main().SetLocale("en");
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }
  // Registers the service made of `args` once its own start has succeeded.
  template <typename T, typename... Args>
  static T& RegisterStarted(Args&&... args) {
    return Varnhold::Manager::Testing::RegisterStarted<T>(std::forward<Args>(args)...);
  }
  // Hands the configuration to the service registry, for the dialogs that resolve it.
  void RegisterConfig() { Varnhold::Manager::ServiceLocator::Register<Varnhold::Manager::NullConfigManager>(std::move(configOwned_)); }
  // On the screen, and its window at least that share of the screen's height.
  void ExpectReadable(const stage::Component& dialog, float heightShare) const {
    ExpectOnScreen(dialog);
    EXPECT_GT(WindowOf(dialog).h, static_cast<float>(GetParam().height) * heightShare) << "large enough to read";
  }

 private:
  static std::unique_ptr<Varnhold::Manager::NullConfigManager> DefaultConfig() {
    auto config = std::make_unique<Varnhold::Manager::NullConfigManager>();
    Varnhold::Manager::ConfigDefaults::Register(*config);
    return config;
  }
  std::unique_ptr<Varnhold::Manager::NullConfigManager> configOwned_ = DefaultConfig();

 protected:
  // Read by the services under test; owned by the registry once RegisterConfig has run.
  Varnhold::Manager::NullConfigManager* config_ = configOwned_.get();
  Varnhold::Manager::DefaultDataManager data_{std::make_unique<Varnhold::Manager::LocalSecondDataStorage>()};
};

}  // namespace Content::Testing
