/*
 * Tests the dialog that presents a newly unlocked troop with its name, its description and an
 * animated figure. Showcase opens it with one known skeleton for every troop, and Init then fills
 * it for a unit kind. The tests read the texts, skin and scale, step the animation by hand, and
 * check that kinds without a showcase are refused.
 */
#include "Varnhold/Dialog/Battle/DialogNewTroop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BattleDialogsWorld.h"
#include "game/Varnhold/Dialog/Upgrade/SkinPreviewWorld.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Engine::Entities::EntityType;

// Every troop wears "Skeletons/Knight": a run, a walk and an idle, but no "Go back".
class DialogNewTroopTest : public BattleDialogsTest {
 protected:
  // The asset names are replaced before Init is called, so whatever kind a test asks for, the
  // figure uses the prepared skeleton.
  DialogNewTroop& Showcase() {
    auto& troop = Open<DialogNewTroop>();
    troop.assets.fill("Skeletons/Knight");
    return troop;
  }
  // Answers an empty string when no animation is on the track, so a missing one shows up as a
  // plain mismatch.
  static std::string Playing(const DialogNewTroop& troop) {
    const stage::TrackEntry* entry = troop.skeletonGraphic->GetState()->Current();
    return entry != nullptr ? entry->AnimationName() : "";
  }

  // Being a member, it exists before SetUp runs and until after TearDown.
  SkinPreviewSkeletons skeletons_;
};

TEST_F(DialogNewTroopTest, EachTroopShowsItsNameDetailAndSizeInTheFirstSkin) {
  struct Case {
    EntityType kind;
    const char* name;
    const char* detail;
    float scale;
  };
  // Only the giant is scaled down, to 0.45; the others keep their full size.
  for (const Case& c : {Case{EntityType::Archer, "archer", "detail_archer", 1.0F},
                        Case{EntityType::Spear, "spear", "detail_spear", 1.0F},
                        Case{EntityType::Wizard, "wizard", "detail_wizard", 1.0F},
                        Case{EntityType::Giant, "giant", "detail_giant", 0.45F}}) {
    SCOPED_TRACE(c.name);
    DialogNewTroop& troop = Showcase();
    troop.Init(c.kind);
    auto& locale = stage::Localization::Main();
    EXPECT_EQ(troop.nameText->GetText(), locale.Translate(c.name));
    EXPECT_EQ(troop.detailText->GetText(), locale.Translate(c.detail));
    ASSERT_NE(troop.skeletonGraphic->GetSkeleton(), nullptr);
    EXPECT_EQ(troop.skeletonGraphic->GetSkeleton()->SkinName(), "Level0");
    const stage::Vector3 scale = troop.skeletonGraphic->GetObject().GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
    EXPECT_FLOAT_EQ(scale.z, c.scale);
    troop.HideImmediately();
    Frame();
  }
}

TEST_F(DialogNewTroopTest, TheFigureRunsTwiceThenStandsAndStartsOverWithoutGoBack) {
  DialogNewTroop& troop = Showcase();
  troop.Init(EntityType::Spear);
  std::vector<std::string> played;
  for (int step = 0; step < 4; ++step) {
    played.push_back(Playing(troop));
    EXPECT_FALSE(troop.skeletonGraphic->GetState()->Current()->Loop());
    // One second is enough to end the current animation and move to the next. The name is recorded
    // before each update, so the list starts with what Init began.
    troop.skeletonGraphic->GetState()->Update(1.0F);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Run", "Run", "Idle", "Run"}));
  // Four updates through a cycle of Run, Run, Idle end one step past its start: 4 mod 3 is 1.
  EXPECT_EQ(troop.Step(), 1);
}

TEST_F(DialogNewTroopTest, AKindWithoutAShowcaseIsAnErrorNamingItAndFillsNothing) {
  for (const EntityType kind : {EntityType::Unknown, EntityType::Sword, EntityType::Statue}) {
    // The error has to contain the kind's number, which is how the message names it.
    const std::string value = std::to_string(static_cast<int>(kind));
    SCOPED_TRACE(value);
    DialogNewTroop& troop = Showcase();
    try {
      troop.Init(kind);
      // Reached only if Init returns without throwing.
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(value), std::string::npos) << error.what();
    }
    // Empty texts and no skeleton show that the kind is rejected before anything is filled in.
    EXPECT_EQ(troop.nameText->GetText(), "");
    EXPECT_EQ(troop.detailText->GetText(), "");
    EXPECT_EQ(troop.skeletonGraphic->GetSkeleton(), nullptr);
    troop.HideImmediately();
    Frame();
  }
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
