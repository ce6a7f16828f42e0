// The world components on engine objects, rendered by a RenderSystem attached to the engine.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "RenderTestSupport.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/ParallaxLayer.h"
#include "stage/render/ParticleSystem.h"
#include "stage/render/RenderSystem.h"
#include "stage/render/ShapeRenderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/TextMesh.h"

namespace stage {
namespace {

using namespace testing;

// 200x150 pixels, orthographic size 5: 15 pixels per world unit, (0, 0) at pixel (100, 75).
class ComponentsTest : public ::testing::Test {
 protected:
  // Application keeps process-wide state such as focus and the quit request, so it is reset before
  // and after each test. The layer names are listed from back to front, and the two textures are
  // flat colours, so one pixel is enough to tell them apart.
  void SetUp() override {
    Application::Reset();
    system_ = std::make_unique<RenderSystem>(OffscreenBackend::Open(200, 150));
    system_->AttachTo(*engine_);
    system_->Camera().SetOrthographicSize(5.0F);
    system_->Layers().Define({"Background", "Default", "Front"});
    (void)system_->GetRenderer().Textures().Generate("Tex/Red", 8, 8, [](int, int) { return kRed; });
    (void)system_->GetRenderer().Textures().Generate("Tex/Green", 8, 8, [](int, int) { return kGreen; });
  }
  void TearDown() override { Application::Reset(); }

  // Moves the clock and the engine by the same sixtieth of a second. The tick also renders, so
  // pixels can be read right after it.
  void Frame() {
    clock_.Clock().Advance(1.0 / 60.0);
    engine_->Tick(1.0 / 60.0);
  }
  // Goes through the live camera, so a test names world points and need not work out pixels. After
  // a camera move the same world point is looked up at its new place on screen.
  Color At(Vector2 world) {
    const Vector2 p = system_->Camera().WorldToScreen(world);
    return PixelAt(system_->GetRenderer(), p.x, p.y);
  }

  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
  // Declared after the engine, so it is destroyed first, and kept in a pointer so that a test can
  // drop it early.
  std::unique_ptr<RenderSystem> system_;
};

TEST_F(ComponentsTest, RenderersDrawAtTheirObjectsSortedByLayerAndOrder) {
  Object& parent = Object::Create("Army");
  // The unit ends up at (2 + 1, 1 + 0) = (3, 1), the same point as the ground object below. That
  // is pixel (100 + 45, 75 - 15) = (145, 60).
  parent.GetTransform().SetLocalPosition({2.0F, 1.0F, 0.0F});
  Object& unit = parent.AddChild("Unit");
  unit.GetTransform().SetLocalPosition({1.0F, 0.0F, 0.0F});
  auto& sprite = unit.AddComponent<SpriteRenderer>();
  sprite.SetSprite("Tex/Red");
  sprite.SetSize(Vector2{2.0F, 2.0F});
  sprite.SetSortingLayerName("Front");

  Object& ground = Object::Create("Ground");
  ground.GetTransform().SetLocalPosition({3.0F, 1.0F, 0.0F});
  auto& shape = ground.AddComponent<ShapeRenderer>();
  shape.SetShape(Shape::Rectangle({4.0F, 4.0F}));
  shape.SetColor(kBlue);
  // The high order would win within one layer. It has to lose here, because the sprite is on a
  // later layer.
  shape.SetSortingOrder(100);
  Frame();

  EXPECT_TRUE(Near(At({3.0F, 1.0F}), kRed)) << "child at parent + local, on the front layer";
  // The sprite reaches from x = 2 to 4 and the ground from 1 to 5, so at 4.6 only the ground is
  // visible.
  EXPECT_TRUE(Near(At({4.6F, 1.0F}), kBlue));
  EXPECT_TRUE(Near(At({-3.0F, 1.0F}), Color::Black));

  sprite.SetSortingLayerName("Background");
  Frame();
  EXPECT_TRUE(Near(At({3.0F, 1.0F}), kBlue)) << "moved behind the default layer";

  sprite.SetSortingLayerName("Front");
  sprite.SetSprite("Tex/Green");
  // The texture is a single colour, so the flip changes no pixel here. The check below proves only
  // the swap of the sprite.
  sprite.SetFlipX(true);
  Frame();
  EXPECT_TRUE(Near(At({3.0F, 1.0F}), kGreen)) << "sprite swapped by resource path";

  sprite.SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(At({3.0F, 1.0F}), kBlue)) << "a disabled renderer draws nothing";
  sprite.SetEnabled(true);
  unit.Destroy();
  Frame();
  Frame();
  EXPECT_TRUE(Near(At({3.0F, 1.0F}), kBlue)) << "a destroyed renderer draws nothing";
}

TEST_F(ComponentsTest, CopiedObjectsDrawTheirOwnCopies) {
  Object& original = Object::Create("Coin");
  original.GetTransform().SetLocalPosition({-3.0F, 0.0F, 0.0F});
  original.AddComponent<ShapeRenderer>().SetColor(kGreen);
  Object& copy = Object::Instantiate(original);
  copy.GetTransform().SetLocalPosition({3.0F, 0.0F, 0.0F});
  // The colour is changed after the copy was made. If both objects shared one renderer, the
  // original on the left would turn red as well.
  copy.GetComponent<ShapeRenderer>()->SetColor(kRed);
  Frame();
  EXPECT_TRUE(Near(At({-3.0F, 0.0F}), kGreen));
  EXPECT_TRUE(Near(At({3.0F, 0.0F}), kRed));
}

TEST_F(ComponentsTest, TextMeshesDrawTheirTextWithItsAlpha) {
  Object& label = Object::Create("Damage");
  auto& text = label.AddComponent<TextMesh>();
  text.SetText("-25 Урон 伤害");
  text.SetSize(1.5F);
  text.SetColor(kGreen);
  Frame();
  // The label stands at the world origin, which is pixel row 75, so this full-width band of rows
  // 60 to 90 lies evenly around it. The same band must be empty once alpha is 0.
  const RectF band{0.0F, 60.0F, 200.0F, 30.0F};
  EXPECT_GT(CountNot(system_->GetRenderer(), band, Color::Black), 80);
  text.SetAlpha(0.0F);
  Frame();
  EXPECT_EQ(CountNot(system_->GetRenderer(), band, Color::Black), 0);
}

TEST_F(ComponentsTest, ParticleSystemsPlayOnStartAndEmitWhereTheirObjectIs) {
  ParticleSettings settings;
  settings.ratePerSecond = 60.0F;
  // With no speed the particles stay where they were emitted, at pixel (40, 105). A rate of 60 per
  // second is about one per frame, so ten frames leave several stacked on the pixel that is
  // checked.
  settings.speedMin = settings.speedMax = 0.0F;
  settings.startSize = settings.endSize = 0.5F;
  settings.startColor = settings.endColor = kRed;
  Object& fire = Object::Create("Fire");
  fire.GetTransform().SetLocalPosition({-4.0F, -2.0F, 0.0F});
  auto& particles = fire.AddComponent<ParticleSystem>(settings);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(particles.IsPlaying());
  EXPECT_TRUE(Near(At({-4.0F, -2.0F}), kRed));
  // Passing true also removes the particles already alive. Without that they could still be drawn
  // in the next frame.
  particles.Stop(true);
  Frame();
  EXPECT_TRUE(Near(At({-4.0F, -2.0F}), Color::Black));
  EXPECT_FALSE(particles.IsAlive());
}

TEST_F(ComponentsTest, ParallaxLayersFollowTheCameraInTheSameFrame) {
  Object& hills = Object::Create("Hills");
  hills.GetTransform().SetLocalPosition({0.0F, 1.0F, 0.0F});
  hills.AddComponent<ParallaxLayer>().factor = {0.5F, 0.0F};
  auto& shape = hills.AddComponent<ShapeRenderer>();
  shape.SetColor(kGreen);
  // One frame runs with the camera at the origin, so the later move counts as 4 units. Half of
  // that puts the layer at x = 2, and the vertical factor of 0 keeps y at 1.
  Frame();
  system_->Camera().SetPosition({4.0F, 0.0F});
  // A single frame has to be enough: the layer must move after the camera's new position is known
  // and before the shape is drawn, or it would trail by a frame.
  Frame();
  EXPECT_FLOAT_EQ(hills.GetTransform().LocalPosition().x, 2.0F);
  EXPECT_FLOAT_EQ(hills.GetTransform().LocalPosition().y, 1.0F);
  EXPECT_TRUE(Near(At({2.0F, 1.0F}), kGreen)) << "drawn where the layer is this frame";
}

TEST_F(ComponentsTest, PlatformEventsReachTheApplication) {
  SDL_Event blur{};
  blur.type = SDL_WINDOWEVENT;
  blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative value on
  // error. The event takes effect only when the next frame reads the queue.
  ASSERT_EQ(SDL_PushEvent(&blur), 1);
  Frame();
  EXPECT_FALSE(Application::HasFocus());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  Frame();
  EXPECT_TRUE(Application::QuitRequested());
  Application::OpenUrl("file:///etc/passwd");
  // The refusal is observed through the captured log, which needs log_ to be in place before the
  // call.
  EXPECT_TRUE(log_.Sink().Contains("Refused to open URL file:///etc/passwd"));
  EXPECT_EQ(RenderSystem::Current(), system_.get());
  // Destroying the system must also clear the global pointer, or later callers of Current() would
  // get a dangling one.
  system_.reset();
  EXPECT_EQ(RenderSystem::Current(), nullptr);
}

}  // namespace
}  // namespace stage
