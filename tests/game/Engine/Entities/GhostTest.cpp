/*
 * Shows what a ghost does in place of a unit, either falling dead or posing in victory. A helper
 * builds a skeleton with chosen animations, attaches the ghost and copies a unit's kind into it.
 * The tests then advance the skeleton by hand to reach the end of an animation, and run a frame to
 * see whether the ghost is still there.
 */
#include "Engine/Entities/Ghost.h"

#include <gtest/gtest.h>

#include <set>

#include "Engine/Components/SkeletonAnimation.h"
#include "game/Engine/WorldFixture.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"
#include "stage/base/Random.h"

namespace Engine::testing {
namespace {

using Components::ActionAnimation;
using Entities::EntityType;
using Entities::Ghost;

// Builds the smallest skeleton text needed here: one bone and one-second animations with the given
// names. A comma goes in front of every name but the first, and an empty list gives no animations.
std::string SkeletonWith(const std::vector<std::string>& animations) {
  std::string list;
  for (const std::string& name : animations)
    list += (list.empty() ? "" : ", ") + ("\"" + name + "\": {\"duration\": 1}");
  return R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {)" + list + "}}";
}

class GhostTest : public WorldTest {
 protected:
  // A ghost over a skeleton with these animations, of the kind of the unit it stands for.
  Ghost& MakeGhost(const std::vector<std::string>& animations, EntityType kind, bool victory) {
    stage::Object& object = stage::Object::Create("Ghost");
    skeleton_ = &object.AddComponent<stage::SkeletonAnimation>();
    const std::string text = SkeletonWith(animations);
    skeleton_->SetSkeletonData(stage::SkeletonData::Parse(std::string_view(text), "test").Value());
    animation_ = &object.AddComponent<Components::SkeletonAnimation>();
    Ghost& ghost = object.AddComponent<Ghost>();
    Sword& origin = Make<Sword>("Origin", Entities::FactionType::Ally, kind);
    ghost.SetVictory(victory);
    ghost.CloneFromOrigin(origin);
    Frame(1.0 / 60.0);  // the ghost starts
    return ghost;
  }
  // Both pointers follow the ghost made last and are null before the first one.
  stage::SkeletonAnimation* skeleton_ = nullptr;
  Components::SkeletonAnimation* animation_ = nullptr;
  stage::ScopedRandom random_{5};
};

TEST_F(GhostTest, AFallingGhostPlaysItsDeathOnceThenTheBattleHearsOfIt) {
  Ghost& ghost = MakeGhost({"Die", "Die3"}, EntityType::Statue, false);
  // Taken while the ghost exists, because the ghost itself must not be touched once it is
  // destroyed.
  const stage::Liveness life = ghost.GetObject().Life();
  std::vector<Entities::FactionType> fallen;
  ghost.SetOnFallToDieCallback(
      Entities::FactionType::Enemy, world_.get(),
      [&fallen](Entities::FactionType side, Manager::IEntityManager&) { fallen.push_back(side); });
  const ActionAnimation death = animation_->CurrentAnimation();
  EXPECT_TRUE(death == ActionAnimation::Die || death == ActionAnimation::Die3);
  // The animation lasts one second, so 1.01 s just passes its end and the callback runs. The ghost
  // goes with the next frame.
  skeleton_->Advance(1.01F);
  EXPECT_EQ(fallen, (std::vector<Entities::FactionType>{Entities::FactionType::Enemy}));
  Frame(1.0 / 60.0);
  EXPECT_FALSE(life.Alive());
}

TEST_F(GhostTest, WithoutDieTheFallIsDieOneOrDieTwo) {
  std::set<ActionAnimation> seen;
  // The comma makes the ghost before its animation is read, since making it changes the pointer.
  // Twelve seeded draws must show both falls and nothing else.
  for (int i = 0; i < 12; ++i)
    seen.insert((MakeGhost({"Die1", "Die2"}, EntityType::Sword, false), animation_->CurrentAnimation()));
  EXPECT_EQ(seen, (std::set<ActionAnimation>{ActionAnimation::Die1, ActionAnimation::Die2}));
}

TEST_F(GhostTest, AVictoryGhostPosesByItsKind) {
  struct Case {
    std::vector<std::string> animations;
    EntityType kind;
    ActionAnimation pose;
  };
  // Victory is used where the skeleton has it. The giant's skeleton has only Relax and falls back
  // to that.
  const Case cases[] = {{{"Victory", "Relax"}, EntityType::Sword, ActionAnimation::Victory},
                        {{"Victory", "Relax"}, EntityType::Archer, ActionAnimation::Victory},
                        {{"Relax"}, EntityType::Giant, ActionAnimation::Relax}};
  for (const Case& c : cases) {
    Ghost& ghost = MakeGhost(c.animations, c.kind, true);
    EXPECT_EQ(animation_->CurrentAnimation(), c.pose) << Entities::EntityTypeNames().Name(c.kind);
    // A victory ghost stays until the battle scene goes.
    skeleton_->Advance(5.0F);
    Frame(3.0);
    EXPECT_TRUE(ghost.GetObject().Life().Alive());
  }
}

}  // namespace
}  // namespace Engine::testing
