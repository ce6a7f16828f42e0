// The battle lessons' tests: a battle built in code, and the check that a lesson switches itself
// on only in the campaign level its member of the "tutorial_level" setting names.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../Battle/BattleFixture.h"
#include "Varnhold/UI/Tutorial/LessonLevel.h"
#include "stage/core/Object.h"

namespace Varnhold::UI::Testing {

class LessonTest : public BattleTest {
 protected:
  struct LevelCase {
    const char* setting;
    int level;
    bool runs;
  };

  template <typename Lesson>
  void ExpectRunsOnlyAt(std::initializer_list<LevelCase> cases) {
    for (const LevelCase& c : cases) {
      SCOPED_TRACE(std::string(c.setting) + " at " + std::to_string(c.level));
      config_->SetDefaultString(kLessonLevelsKey, c.setting);
      levels_->Setlevel(c.level);
      stage::Object& object = stage::Object::Create("Lesson");
      EXPECT_EQ(object.AddComponent<Lesson>().Enabled(), c.runs);
      object.Destroy();
    }
  }
};

}  // namespace Varnhold::UI::Testing
