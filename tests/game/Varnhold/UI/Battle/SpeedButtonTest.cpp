/*
 * Toggles the battle speed between normal and double and checks the speed, the picture, the
 * callback and the recorded clicks together. The recording analytics is registered before the
 * button is made, so both toggles end up in the journal.
 */
#include "Varnhold/UI/Battle/SpeedButton.h"

#include <gmock/gmock.h>

#include <memory>

#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Dialog/DialogRecorders.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using ::testing::ElementsAre;

class SpeedButtonTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override {
    Manager::ServiceLocator::Register<Manager::AnalyticsManager>(
        std::make_unique<Dialog::Testing::RecordingAnalytics>(journal_));
  }
  // The recorder was built on journal_, so it is dropped here, while that member still exists.
  void TearDown() override { Manager::ServiceLocator::Reset(); }
};

TEST_F(SpeedButtonTest, TheToggleDoublesTheSpeedAndBackTellingTheSceneEachTime) {
  stage::Object& object = stage::Object::Create("Speed");
  stage::Object& remain = stage::Object::Create("Remain", &object);
  auto& image = object.AddComponent<stage::Image>();
  auto& button = object.AddComponent<SpeedButton>();
  button.buttonImage = &image;
  button.remainPanel = &remain;
  button.iconX1 = "x1";
  button.iconX2 = "x2";
  int changes = 0;
  float seen = 0.0F;
  // The speed is read inside the callback, which proves that the button stores the new value
  // before it tells the scene.
  button.OnSpeedChanged = [&] {
    ++changes;
    seen = button.Speed();
  };
  Frame();
  EXPECT_FALSE(remain.ActiveSelf()) << "the toggle has no limit of uses";
  EXPECT_FLOAT_EQ(button.Speed(), 1.0F);

  button.OnToggle(true);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(seen, 2.0F);
  EXPECT_EQ(image.Sprite(), "x1") << "at double speed the picture offers normal speed";
  button.OnToggle(false);
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(seen, 1.0F);
  EXPECT_EQ(image.Sprite(), "x2");
  // The click is named after the speed being switched to, while the picture shows the other one:
  // the first toggle records X2 and leaves "x1" on the button.
  EXPECT_THAT(journal_, ElementsAre("track_click category=display_playing button_name=Speed Button X2",
                                    "track_click category=display_playing button_name=Speed Button X1"));
}

}  // namespace
}  // namespace Varnhold::UI
