// A live engine with an offscreen render system and the UI attached, driven frame by frame on a
// virtual clock, with helpers to build UI objects and to inject pointer and keyboard input.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/render/RenderTestSupport.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiSystem.h"

namespace stage::testing {

inline constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1.0F};

// Base for tests that need a running UI. The constructor starts an 800 x 600 screen, and a derived
// fixture may call Start again for another size. Changes and pushed input show their effect after
// the next Frame.
class UiTest : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  UiTest() { Start(800, 600); }
  ~UiTest() override { Stop(); }
  UiTest(const UiTest&) = delete;
  UiTest& operator=(const UiTest&) = delete;

  // A fresh engine and UI on a screen of this size.
  void Start(int widthPx, int heightPx) {
    // Also works on the first call, when the pointers are still null.
    Stop();
    Time::SetTimeScale(1.0);
    engine_ = std::make_unique<Engine>();
    std::unique_ptr<RenderBackend> backend = OffscreenBackend::Open(widthPx, heightPx);
    render_ = std::make_unique<RenderSystem>(std::move(backend));
    render_->SetClearColor(Color::Black);
    render_->AttachTo(*engine_);
    TweenManager::Main().AttachTo(*engine_);
    // The UI system keeps working with the render system it is given here, so render_ has to exist
    // before ui_ and go after it.
    ui_ = std::make_unique<UiSystem>(*render_);
    ui_->AttachTo(*engine_);
  }

  void Stop() {
    // TweenManager::Main() is shared by all tests in the process. Its tweens are killed while the
    // objects they move still exist, and its default is put back, so that nothing carries over
    // into the next test.
    TweenManager::Main().KillAll();
    TweenManager::Main().Update(0.0, 0.0);
    TweenManager::Main().SetDefaultIgnoreTimeScale(false);
    // Reverse order of creation: the UI uses the render system, and both are attached to the
    // engine.
    ui_.reset();
    render_.reset();
    engine_.reset();
    Time::SetTimeScale(1.0);
  }

  void Frame(double seconds = kFrameSeconds) {
    // The clock moves first and by the same amount as the tick, so code that reads the clock
    // during the tick sees the new frame's time.
    clock_.Clock().Advance(seconds);
    engine_->Tick(seconds);
  }
  void Frames(int count, double seconds = kFrameSeconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  Canvas& MakeCanvas(const std::string& name, int sortOrder = 0) {
    Object& object = Object::Create(name);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
  }

  // A coloured image under `parent`, anchored at the parent's centre unless told.
  static Image& Box(Object& parent, const std::string& name, Vector2 anchoredPosition, Vector2 size,
                    const Color& color) {
    RectTransform& rect = RectTransform::Create(name, parent);
    // With the default point anchors the size delta is the full size: {100, 50} at {} covers x
    // 350..450 and y 275..325 on the 800 x 600 canvas.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    Image& image = rect.GetObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }
  static Button& MakeButton(Object& parent, const std::string& name, Vector2 anchoredPosition, Vector2 size,
                            const Color& color, int* clicks) {
    Image& image = Box(parent, name, anchoredPosition, size, color);
    Button& button = image.GetObject().AddComponent<Button>();
    // The handler keeps the raw pointer, so the counter must outlive the button. Null leaves the
    // button without a handler.
    if (clicks != nullptr) button.onClick.Bind([clicks] { ++*clicks; });
    return button;
  }

  // Only queues the event; a Frame must follow for the UI to react. Positions are screen pixels,
  // not canvas units, and any pointer id other than the mouse's counts as a touch.
  void Push(InputEventType type, Vector2 positionPx, int pointerId = InputEvent::kMousePointer) {
    InputEvent event;
    event.type = type;
    event.positionPx = positionPx;
    event.pointerId = pointerId;
    event.touch = pointerId != InputEvent::kMousePointer;
    render_->Input().Push(std::move(event));
  }
  // Down and up at one point, each in its own frame.
  void Tap(Vector2 positionPx, int pointerId = InputEvent::kMousePointer) {
    Push(InputEventType::PointerDown, positionPx, pointerId);
    Frame();
    Push(InputEventType::PointerUp, positionPx, pointerId);
    Frame();
  }
  // Down, `steps` moves spread over as many frames, then up.
  void Drag(Vector2 fromPx, Vector2 toPx, int steps = 10, int pointerId = InputEvent::kMousePointer) {
    Push(InputEventType::PointerDown, fromPx, pointerId);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // With 10 steps t runs from 0.1 to exactly 1, so the last move lands on `toPx` and the
      // release adds no jump. With 0 steps the loop is skipped and nothing is divided by zero.
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Push(InputEventType::PointerMove, fromPx + (toPx - fromPx) * t, pointerId);
      Frame();
    }
    Push(InputEventType::PointerUp, toPx, pointerId);
    Frame();
  }
  // The whole text travels in one event and is handled in one frame. `type` allows other kinds of
  // event that carry text.
  void Type(const std::string& text, InputEventType type = InputEventType::TextInput) {
    InputEvent event;
    event.type = type;
    event.text = text;
    render_->Input().Push(std::move(event));
    Frame();
  }
  // Sends the press alone; no release follows.
  void Key(std::int32_t key) {
    InputEvent event;
    event.type = InputEventType::KeyDown;
    event.key = key;
    render_->Input().Push(std::move(event));
    Frame();
  }

  // Reads what the last Frame drew, in screen pixels with y growing downwards.
  [[nodiscard]] Color Pixel(float x, float y) const { return PixelAt(render_->GetRenderer(), x, y); }
  [[nodiscard]] int CountNot(const RectF& area, const Color& background) const {
    // Qualified because this member's name hides the free function.
    return testing::CountNot(render_->GetRenderer(), area, background);
  }

  // Declared first so that the virtual clock and the log capture are in place before the engine
  // starts and are destroyed after it.
  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<UiSystem> ui_;
};

// The same with one root canvas on the 800 x 600 screen (scale 1).
class CanvasTest : public UiTest {
 protected:
  // Initialised after the UiTest constructor, so the engine is already running. Calling Start
  // again would replace that engine under this reference; a fixture for another screen size
  // derives from UiTest instead.
  Canvas& canvas_ = MakeCanvas("Canvas");
};

}  // namespace stage::testing
