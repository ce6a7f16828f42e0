#include "Varnhold/UI/Battle/BoosterTrainingEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

class BoosterTrainingEffectTest : public Testing::EngineTest {};

TEST_F(BoosterTrainingEffectTest, TheImageBlinksEveryDelayOfEngineTime) {
  stage::Object& effect = stage::Object::Create("Effect");
  auto& blink = effect.AddComponent<BoosterTrainingEffect>();
  blink.m_Image = &effect.AddChild("Glow").AddComponent<stage::Image>();
  std::string shown;
  for (int frame = 0; frame < 12; ++frame) {
    Frame(0.07);
    shown += blink.m_Image->GetObject().ActiveSelf() ? '1' : '0';
  }
  // Frames of 0.07 s: the first one toggles, then every third, once 0.2 s have passed.
  EXPECT_EQ(shown, "000111000111");
}

}  // namespace
}  // namespace Varnhold::UI
