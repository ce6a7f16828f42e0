/*
 * Feeds hand-built SDL events to the input translator and checks the engine events that come out.
 * Translate gives an optional result, empty for events that are to be ignored, and it keeps state
 * between calls: the window scale and the fingers now down. The last test goes one level up and
 * pushes events through SDL's own queue, so that PumpEvents has to sort them into input events and
 * the quit signal.
 */
#include "stage/render/PlatformInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "stage/render/NullBackend.h"
#include "stage/render/RenderSystem.h"

namespace stage {
namespace {

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; the default 0
// stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

TEST(PlatformInputTest, MouseAndTouchBecomePointersInOutputPixels) {
  PlatformInput input;
  input.SetSizes({2000.0F, 1000.0F}, {1000.0F, 500.0F});  // a window at twice the pixel density
  const auto down = input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, InputEventType::PointerDown);
  EXPECT_EQ(down->pointerId, InputEvent::kMousePointer);
  // The output is 2000 wide for a window of 1000, so mouse positions double: 100,50 becomes
  // 200,100.
  EXPECT_EQ(down->positionPx, (Vector2{200.0F, 100.0F}));
  EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)))
      << "SDL's mouse copy of a touch would deliver every tap twice";

  const auto first = input.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5F, 0.25F));
  const auto second = input.Translate(Finger(SDL_FINGERDOWN, 42, 0.1F, 0.1F));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->touch);
  // Fractions are scaled by the output size: 0.5 x 2000 = 1000 and 0.25 x 1000 = 250.
  EXPECT_EQ(first->positionPx, (Vector2{1000.0F, 250.0F}));
  EXPECT_EQ(first->pointerId, 0);
  // Pointer ids are small numbers given in order of touch, whatever SDL's own finger ids (9001 and
  // 42) are.
  EXPECT_EQ(second->pointerId, 1);
  EXPECT_EQ(input.Translate(Finger(SDL_FINGERMOTION, 9001, 0.6F, 0.25F))->pointerId, 0);
  EXPECT_EQ(input.Translate(Finger(SDL_FINGERUP, 9001, 0.6F, 0.25F))->type, InputEventType::PointerUp);
  // Finger 42 still holds id 1, so the new finger gets the 0 that 9001 released.
  EXPECT_EQ(input.Translate(Finger(SDL_FINGERDOWN, 7, 0.2F, 0.2F))->pointerId, 0) << "a freed id is reused";
}

TEST(PlatformInputTest, KeysAndTextEntryAreForwarded) {
  PlatformInput input;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  EXPECT_EQ(input.Translate(key)->key, SDLK_BACKSPACE);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ñ语");
  EXPECT_EQ(input.Translate(text)->text, "ñ语");
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "かな");
  edit.edit.start = 1;
  const auto composing = input.Translate(edit);
  EXPECT_EQ(composing->type, InputEventType::TextEditing);
  EXPECT_EQ(composing->editStart, 1);
  SDL_Event other{};
  other.type = SDL_USEREVENT;
  EXPECT_FALSE(input.Translate(other));
}

TEST(RenderSystemTest, PumpedEventsReachTheQueueAndTheQuitEvent) {
  RenderSystem system(std::make_unique<NullBackend>(320, 200));
  int quits = 0;
  const ScopedConnection quit = system.QuitRequested().Connect([&quits] { ++quits; });
  SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on error.
  ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
  SDL_Event quitEvent{};
  quitEvent.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quitEvent), 1);
  system.PumpEvents();
  EXPECT_EQ(quits, 1);
  const std::vector<InputEvent> events = system.Input().Drain();
  // The quit request goes to its signal alone and leaves no entry among the input events.
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].positionPx, (Vector2{10.0F, 20.0F}));
  EXPECT_TRUE(system.Input().Empty());
}

}  // namespace
}  // namespace stage
