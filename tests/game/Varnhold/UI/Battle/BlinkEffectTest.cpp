/*
 * Checks the timing of BlinkEffect on a virtual clock, frame by frame. The fixture hides the
 * picture, a test starts a flash, and a helper then counts opacity switches and frames until the
 * picture hides again.
 */
#include "Varnhold/UI/Battle/BlinkEffect.h"

#include <gtest/gtest.h>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

// Frames of 1/64 s add up exactly: a switch every 26 frames (the first at or past 0.4 s).
constexpr double kSixtyFourth = 1.0 / 64.0;

class BlinkEffectTest : public Varnhold::Testing::EngineTest {
 protected:
  // The object starts hidden, so a visible picture later proves that StartBlink switched it on.
  void SetUp() override {
    stage::Object& object = stage::Object::Create("Blood");
    image = &object.AddComponent<stage::Image>();
    blink = &object.AddComponent<BlinkEffect>();
    blink->blinker = image;
    object.SetActive(false);
    Frame(kSixtyFourth);
  }

  // Frames until the picture hides, counting the switches of its opacity.
  int SwitchesUntilHidden() {
    // The limit of 1000 frames ends the loop if the picture never hides. framesShown is not reset
    // between calls.
    int switches = 0;
    for (int frame = 0; frame < 1000 && image->GetObject().ActiveSelf(); ++frame) {
      const float before = image->GetColor().a;
      Frame(kSixtyFourth);
      if (image->GetColor().a != before) ++switches;
      ++framesShown;
    }
    return switches;
  }

  stage::Image* image = nullptr;
  BlinkEffect* blink = nullptr;
  int framesShown = 0;
};

TEST_F(BlinkEffectTest, AFlashSwitchesThePictureEveryIntervalThenHides) {
  blink->StartBlink(2.4F);
  EXPECT_TRUE(image->GetObject().ActiveSelf());
  // Switches fall on frames 26, 52, 78, 104 and 130. The sixth would be frame 156, but 2.4 s is
  // reached at frame 154.
  EXPECT_EQ(SwitchesUntilHidden(), 5);
  EXPECT_EQ(framesShown, 154) << "2.4 s of frame time";
  EXPECT_FALSE(blink->IsBlinking());
}

TEST_F(BlinkEffectTest, AStartDuringAFlashLeavesTheFirstLength) {
  blink->StartBlink(2.4F);
  for (int frame = 0; frame < 64; ++frame) Frame(kSixtyFourth);
  blink->StartBlink(10.0F);
  SwitchesUntilHidden();
  EXPECT_EQ(64 + framesShown, 154);
  blink->StartBlink(1.0F);
  EXPECT_TRUE(image->GetObject().ActiveSelf()) << "a finished flash can start again";
}

}  // namespace
}  // namespace Varnhold::UI
