// The load-test screen on a real offscreen screen against the game server on loopback: a tap on
// start fills the server, the counts follow, and a bad count is refused on screen. Frames run on
// the virtual clock; only the network is real.
#include "Content/Pvp/StressTestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "Content/LaunchArt.h"
#include "Varnhold/Pvp/StressTestScreen.h"
#include "server/LoopbackServer.h"
#include "stage/base/Clock.h"
#include "stage/base/Random.h"
#include "stage/core/Engine.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/render/InputQueue.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiSystem.h"

namespace Content::Pvp {
namespace {

using Varnhold::Pvp::StressTestScreen;

// Drives the load-test screen as a user would and compares its texts with what its harness holds.
// Open builds engine, renderer and interface in that order and loads the screen from a scene
// registered for the test, pointed at the fixture's own loopback server. Tap pushes pointer events
// and runs frames, and FramesUntil keeps running them while answers cross the network. The widgets
// are reached through `screen_`, which Open must set first and which is stale once TearDown has
// dropped the engine.
class StressTestSceneTest : public ::testing::Test {
 protected:
  // One frame is a twentieth of a virtual second, so ten frames make half a second whatever the
  // real time spent.
  static constexpr double kFrameSeconds = 0.05;
  static constexpr const char* kScene = "StressTestUnderTest";

  // Callable again within one test after TearDown, which is how both sizes are covered. It returns
  // void because ASSERT_NE leaves the function with a bare return.
  void Open(int widthPx, int heightPx) {
    engine_ = std::make_unique<stage::Engine>();
    render_ = std::make_unique<stage::RenderSystem>(stage::OffscreenBackend::Open(widthPx, heightPx));
    render_->AttachTo(*engine_);
    ui_ = std::make_unique<stage::UiSystem>(*render_);
    ui_->AttachTo(*engine_);
    // The port is copied into the builder, which runs when the scene loads. It replaces the one in
    // the local configuration, so the clients reach the server this fixture started.
    stage::SceneRegistry::Register(kScene, [port = server_.Port()](stage::Scene& scene) {
      stage::net::ClientConfig local = LocalTestServer();
      local.port = port;
      BuildStressTestScene(scene, local);
    });
    engine_->Scenes().LoadScene(kScene);
    Frames(2);
    screen_ = stage::SceneManager::Main().FindFirstObjectOfType<StressTestScreen>(true);
    ASSERT_NE(screen_, nullptr);
  }
  // Takes things down in the reverse of Open's order, since the interface was built on the
  // renderer and both were attached to the engine. Resetting an empty pointer does nothing, so a
  // test may call this itself before GoogleTest calls it again.
  void TearDown() override {
    ui_.reset();
    render_.reset();
    engine_.reset();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves by the same step the engine is ticked with, and before it, so code reading
      // either sees the same time pass.
      clock_.Clock().Advance(kFrameSeconds);
      engine_->Tick(kFrameSeconds);
    }
  }
  // Frames until the condition holds, for answers that cross the real loopback.
  bool FramesUntil(const std::function<bool()>& done) {
    // Measured on the real clock: the virtual one jumps ahead with each frame and says nothing
    // about how long the network has had.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      // Checked after a frame, so at least one frame runs even if the condition already held.
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  void Tap(const stage::Component& widget) {
    const stage::RectF rect = RectOf(widget);
    // Press and release go into separate frames, so the interface handles the press before the
    // release arrives.
    for (const auto type : {stage::InputEventType::PointerDown, stage::InputEventType::PointerUp}) {
      stage::InputEvent event;
      event.type = type;
      event.positionPx = {rect.x + rect.w * 0.5F, rect.y + rect.h * 0.5F};
      render_->Input().Push(std::move(event));
      Frames(1);
    }
  }
  [[nodiscard]] static stage::RectF RectOf(const stage::Component& widget) {
    return widget.GetObject().GetComponent<stage::RectTransform>()->ScreenRect();
  }
  void Shoot(const std::string& name) {
    const auto path = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(render_->SaveScreenshot(path.string())) << path;
  }

  // Members are destroyed from the last to the first, so the virtual clock and the seeded random
  // source outlive the server, and the server outlives the engine and its clients.
  stage::ScopedVirtualClock clock_;
  stage::ScopedRandom random_{11};
  server::LoopbackServer server_{server::LoopbackConfig(true)};
  std::unique_ptr<stage::Engine> engine_;
  std::unique_ptr<stage::RenderSystem> render_;
  std::unique_ptr<stage::UiSystem> ui_;
  // Owned by the loaded scene, not by the fixture.
  StressTestScreen* screen_ = nullptr;
};

TEST_F(StressTestSceneTest, StartFillsTheServerAndTheCountsFollow) {
  Open(1280, 720);
  EXPECT_EQ(screen_->playerText->GetText(), "Players: 0");
  screen_->playerCountText->SetText("2");
  Tap(*screen_->startButton);
  // Read right after the tap's two frames: the status line does not wait for the server, unlike
  // the counts below.
  EXPECT_EQ(screen_->statusText->GetText(),
            "Running 2 fake players against 127.0.0.1:" + std::to_string(server_.Port()));

  ASSERT_TRUE(FramesUntil([&] { return screen_->playerText->GetText() == "Players: 2"; }));
  // The first player made the one room and the second joined it.
  ASSERT_TRUE(FramesUntil([&] { return screen_->roomText->GetText() == "Rooms: 1"; }));
  // The harness's own list is compared too, so the text and the clients behind it must agree on
  // two.
  EXPECT_EQ(screen_->Harness()->GameClients().size(), 2U);
  Shoot("stress_test_running_1280x720");
}

TEST_F(StressTestSceneTest, ACountThatIsNoWholeNumberIsRefusedOnScreen) {
  Open(1280, 720);
  // Empty, not a number, zero and too large: four inputs that take the same refusal.
  for (const char* count : {"", "abc", "0", "99999"}) {
    screen_->playerCountText->SetText(count);
    Tap(*screen_->startButton);
    // rfind with position 0 can match at the start alone, so this is a prefix test that leaves the
    // rest of the message free.
    EXPECT_EQ(screen_->statusText->GetText().rfind("Refused: the player count must be a whole number", 0), 0U)
        << count << ": " << screen_->statusText->GetText();
  }
  // Half a virtual second for a client started by mistake to turn up before the list is checked.
  Frames(10);
  EXPECT_TRUE(screen_->Harness()->GameClients().empty());
}

TEST_F(StressTestSceneTest, EveryControlStaysOnScreenAtBothSizes) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Open(width, height);
    // The array behind a named initializer_list lives as long as the list, so looping over it
    // below is valid.
    const std::initializer_list<const stage::Component*> widgets{
        screen_->playerCountText, screen_->startButton, screen_->roomText, screen_->playerText, screen_->statusText};
    for (const stage::Component* widget : widgets) {
      const stage::RectF rect = RectOf(*widget);
      EXPECT_GE(rect.x, 0.0F) << widget->GetObject().Name();
      EXPECT_GE(rect.y, 0.0F) << widget->GetObject().Name();
      EXPECT_LE(rect.x + rect.w, static_cast<float>(width)) << widget->GetObject().Name();
      EXPECT_LE(rect.y + rect.h, static_cast<float>(height)) << widget->GetObject().Name();
      // Scaled with the screen: never smaller than at the design size.
      EXPECT_GE(rect.h, 40.0F * static_cast<float>(height) / Art::kReferenceResolution.y - 1.0F)
          << widget->GetObject().Name();
    }
    Shoot("stress_test_" + std::to_string(width) + "x" + std::to_string(height));
    // Ends this size before the next Open replaces the engine; after the last pass GoogleTest's
    // own call finds nothing left to drop.
    TearDown();
  }
}

}  // namespace
}  // namespace Content::Pvp
