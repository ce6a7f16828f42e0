/*
 * Checks which kind of drawing backend is picked and that each kind can be created with the
 * requested size. The window tests run under SDL's dummy driver, set through the environment
 * around each test. One of them hands its backend to a Renderer and reads pixels back, which
 * exercises the window path from opening to presenting.
 */
#include "stage/render/RenderBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"

namespace stage {
namespace {

using namespace testing;

// SDL's dummy video driver opens windows without a display, so the window path runs here too.
class DummyVideoTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(DummyVideoTest, HeadlessRunsNeverPickAWindow) {
  EXPECT_EQ(RenderBackend::Choose(true, true), BackendKind::Offscreen);
  // When the first argument is true, the second decides between drawing offscreen and not drawing
  // at all.
  EXPECT_EQ(RenderBackend::Choose(true, false), BackendKind::Null);
  EXPECT_EQ(RenderBackend::Choose(false, true), BackendKind::Offscreen) << "a dummy driver is no display";
}

TEST_F(DummyVideoTest, TheWindowBackendOpensDrawsAndReadsBack) {
  BackendOptions options;
  options.kind = BackendKind::Window;
  options.widthPx = 64;
  options.heightPx = 48;
  auto backend = RenderBackend::Create(options);
  ASSERT_EQ(backend->Kind(), BackendKind::Window);
  EXPECT_NE(backend->Window(), nullptr);
  EXPECT_EQ(backend->WidthPx(), 64);
  EXPECT_GT(backend->Dpi(), 0.0F);
  // The renderer takes over the backend and the local pointer is null afterwards, so the checks on
  // the backend itself come first.
  Renderer renderer(std::move(backend));
  renderer.Clear(kBlue);
  renderer.FillRect({0, 0, 10, 10}, kRed);
  // Pixels are read before Present, because SDL leaves the contents of the back buffer undefined
  // after presenting.
  EXPECT_TRUE(Near(PixelAt(renderer, 5, 5), kRed));
  EXPECT_TRUE(Near(PixelAt(renderer, 30, 30), kBlue));
  renderer.Present();
}

TEST(RenderBackendTest, EachKindIsMadeOnRequest) {
  for (const BackendKind kind : {BackendKind::Offscreen, BackendKind::Null}) {
    BackendOptions options;
    options.kind = kind;
    options.widthPx = 32;
    options.heightPx = 16;
    const auto backend = RenderBackend::Create(options);
    EXPECT_EQ(backend->Kind(), kind);
    EXPECT_EQ(backend->WidthPx(), 32);
    EXPECT_EQ(backend->HeightPx(), 16);
    // Of these two kinds, the null one has no SDL renderer to offer, so callers must check for
    // null.
    EXPECT_EQ(backend->Sdl() != nullptr, kind == BackendKind::Offscreen);
  }
}

}  // namespace
}  // namespace stage
