// The placeholder skeletons the build generates: each unit kind loads, holds every animation of
// the action table with "hit" where a blow lands, wears every skin the game asks for, and each one
// is drawn offscreen in two poses (written as PNG) with pixels where the unit stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

#include "stage/anim/AnimationState.h"
#include "stage/anim/Skeleton.h"
#include "stage/anim/SkeletonDataCache.h"
#include "stage/anim/SkeletonMesh.h"
#include "stage/render/Camera2D.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/Renderer.h"

namespace stage {
namespace {

// The animation names of the game's 50 actions (None has none; two actions share "Appear").
const std::vector<std::string> kActionAnimations = {
    "Die",          "Die1",         "Die2",       "Die3",       "Fall",        "Idle",          "Idle2",
    "Walk",         "Go back",      "Go out",     "Run",        "Move_slowly", "Defense_idle1", "Defense_idle2",
    "Defense_run1", "Defense_run2", "Working",    "Working1",   "Working2",    "Aim1",          "Aim2",
    "Shot",         "Defend",       "Ready",      "Jump_slash", "Push_up",     "Relax",         "Slash",
    "Stab",         "Stab2",        "Attack",     "Attack1",    "Attack2",     "Attack3",       "Attack_Running",
    "Running",      "Magic",        "Magic2",     "Healing",    "Attack1_1",   "Attack1_2",     "Slash_combo",
    "Stun",         "Thrown",       "ThrownAway", "Victory",    "Appear",      "Broken"};

// A name listed here must also be in kActionAnimations: the action test walks that list and only
// looks names up in this one, so an entry missing there would never be checked. "Working2" is left
// out, so its animation may come without a "hit".
const std::vector<std::string> kBlows = {"Working", "Working1",  "Shot",           "Defend",     "Jump_slash",
                                         "Slash",   "Stab",      "Stab2",          "Attack",     "Attack1",
                                         "Attack2", "Attack3",   "Attack_Running", "Magic",      "Magic2",
                                         "Healing", "Attack1_1", "Attack1_2",      "Slash_combo"};

// The names come out tier by tier rather than prefix by prefix: Tiers({"Level", "egypt"}) gives
// Level0, egypt0, Level1, egypt1 and so on up to egypt3, eight names in all.
std::vector<std::string> Tiers(const std::vector<std::string>& prefixes) {
  std::vector<std::string> names;
  for (int tier = 0; tier < 4; ++tier) {
    for (const std::string& prefix : prefixes) names.push_back(prefix + std::to_string(tier));
  }
  return names;
}

struct UnitCase {
  std::string name;
  std::vector<std::string> skins;
  // The blow shown in the second pose.
  std::string attack;
};

std::vector<UnitCase> Units() {
  // The first list is taken by value because it is extended and returned. The unnumbered "Enemy"
  // is added here, so each unit is asked for it whatever its tiers; the drawing test relies on
  // that when it puts the skin on by name.
  const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    a.push_back("Enemy");
    return a;
  };
  // Four ally tiers, four enemy tiers and the plain "Enemy" make nine names.
  const auto basic = with(Tiers({"Level"}), Tiers({"Enemy"}));
  const auto miner = with(Tiers({"Level", "egypt", "ice", "japan", "lama"}),
                          Tiers({"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama"}));
  // Six prefixes over four tiers on each side plus "Enemy" make 49 names, against 41 for the
  // miner, which has no viking set.
  const auto sword = with(Tiers({"Level", "egypt", "ice", "japan", "lama", "viking"}),
                          Tiers({"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama", "Enemy_viking"}));
  // The ally side has viking skins but the enemy side has none, so this list holds 24 + 20 + 1 =
  // 45 names.
  const auto spear = with(Tiers({"Level", "egypt", "ice", "japan", "lama", "viking"}),
                          Tiers({"Enemy", "Enemy_egypt", "Enemy_ice", "Enemy_japan", "Enemy_lama"}));
  // "Ice" is spelled with a capital here and for the giant, but in lower case for the miner, sword
  // and spear lists. These strings are passed to FindSkin as they stand, so the spelling has to
  // follow the skeleton of that unit.
  const auto wizard =
      with(Tiers({"Level", "egypt", "Ice", "lama"}), Tiers({"Enemy", "Enemy_egypt", "Enemy_Ice", "Enemy_lama"}));
  const auto giant = with(Tiers({"Level", "egypt", "Ice", "japan", "viking"}),
                          Tiers({"Enemy", "Enemy_egypt", "Enemy_Ice", "Enemy_japan", "Enemy_viking"}));
  auto legend = basic;
  legend.push_back("Legend");
  // The name is the resource name under "Skeletons/", the suffix of the test and the stem of the
  // PNG, so it must be unique and made of letters, digits and underscores. The attack must be one
  // of kBlows, because the drawing test advances it to its first "hit". The viking rows list no
  // "Level" skins, which is why that test falls back to "viking0".
  return {{"Miner", miner, "Working"},
          {"Sword", sword, "Slash"},
          {"Archer", miner, "Shot"},
          {"Spear", spear, "Stab"},
          {"Wizard", wizard, "Magic"},
          {"Giant", giant, "Attack1"},
          {"Healer", basic, "Healing"},
          {"Minion", basic, "Slash"},
          {"Boss", basic, "Attack2"},
          {"SpearLegend", legend, "Stab2"},
          {"ArcherTower", basic, "Shot"},
          {"Sword_viking", with(Tiers({"viking"}), Tiers({"Enemy_viking"})), "Slash_combo"},
          {"Spear_viking", with(Tiers({"viking"}), {}), "Stab"},
          {"Giant_viking", with(Tiers({"viking"}), Tiers({"Enemy_viking"})), "Attack3"}};
}

// Returns the time of the first "hit" in the order of the event list, or -1 when there is none. As
// -1 is below any valid time, a caller that expects more than 0 catches a missing hit and a hit at
// the very start with one check.
float FirstHit(const Animation& animation) {
  for (const AnimationEvent& event : animation.Events()) {
    if (event.name == "hit") return event.timeSeconds;
  }
  return -1.0F;
}

class GeneratedSkeletonsTest : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from this function only, so a derived SetUp that calls it has to ask
  // IsSkipped() before going on.
  void SetUp() override {
    if (SkeletonDataCache::GeneratedRoot().empty()) {
      GTEST_SKIP() << "built without tools/skelgen: no generated skeleton folder";
    }
  }

  // A failed load is recorded with the loader's message and gives a null pointer. The check is an
  // EXPECT because ASSERT macros need a function returning void, so it doesn't stop the test:
  // callers must test the result themselves.
  static std::shared_ptr<const SkeletonData> Load(const std::string& name) {
    const auto data = SkeletonDataCache::Load("Skeletons/" + name);
    EXPECT_TRUE(data) << data.Error();
    return data ? data.Value() : nullptr;
  }
};

class GeneratedUnitTest : public GeneratedSkeletonsTest, public ::testing::WithParamInterface<UnitCase> {
 protected:
  void SetUp() override {
    GeneratedSkeletonsTest::SetUp();
    // Without this check a build with no generated folder would go on to Load and report failures
    // instead of a skip.
    if (IsSkipped()) return;
    data_ = Load(GetParam().name);
    ASSERT_NE(data_, nullptr);
  }

  // Set anew for each test and not null inside a test body: the fatal assertion in SetUp keeps the
  // body from running when loading failed.
  std::shared_ptr<const SkeletonData> data_;
};

TEST_P(GeneratedUnitTest, HoldsEveryActionWithItsHits) {
  for (const std::string& name : kActionAnimations) {
    const Animation* animation = data_->FindAnimation(name);
    ASSERT_NE(animation, nullptr) << name;
    EXPECT_GE(animation->DurationSeconds(), 0.3F) << name;
    EXPECT_LE(animation->DurationSeconds(), 4.0F) << name;
    const float hit = FirstHit(*animation);
    if (std::find(kBlows.begin(), kBlows.end(), name) != kBlows.end()) {
      // Also fails when the animation has no hit at all, since FirstHit then gives -1.
      EXPECT_GT(hit, 0.0F) << name << " lands a blow";
      EXPECT_LT(hit, animation->DurationSeconds()) << name;
    }
  }
  // This counts events of every name, not just hits, so adding any other event to the combo breaks
  // it. The lookup can't be null here, as the loop above has already asserted each action name,
  // this one included.
  EXPECT_EQ(data_->FindAnimation("Slash_combo")->Events().size(), 3U) << "the combo's third hit throws";
}

TEST_P(GeneratedUnitTest, WearsEverySkinItIsGiven) {
  for (const std::string& skin : GetParam().skins) EXPECT_NE(data_->FindSkin(skin), nullptr) << skin;
}

TEST_P(GeneratedUnitTest, AllyAndEnemySkinsShowTheirSideColours) {
  Skeleton skeleton(data_);
  const int tunic = data_->FindSlot("tunic");
  // The slot index is signed and is cast to an unsigned type below, so a negative result must stop
  // the test first.
  ASSERT_GE(tunic, 0);
  for (const auto& [skin, enemy] : std::map<std::string, bool>{{"Level2", false}, {"Enemy", true}, {"Enemy3", true}}) {
    // Not every unit has all three skins: "Sword_viking", for one, is asked for no "Level2".
    // Whether the required skins exist is the business of the test before this one.
    if (data_->FindSkin(skin) == nullptr) continue;
    ASSERT_TRUE(skeleton.SetSkin(skin));
    // Read after SetSkin, because the skin decides which attachment the slot shows. The first
    // vertex stands for the whole tunic.
    const Color color = skeleton.Slots()[static_cast<std::size_t>(tunic)].attachment->Vertices().front().color;
    // More red than blue must mean enemy, and anything else, equal amounts included, must mean
    // ally.
    EXPECT_EQ(color.r > color.b, enemy) << skin;
  }
}

TEST_P(GeneratedUnitTest, VictoryLoopsSeamlesslyBetweenOneAndTwoSeconds) {
  // Two skeletons are used so that neither pose is built on top of the other.
  Skeleton at1(data_);
  Skeleton at2(data_);
  const Animation& victory = *data_->FindAnimation("Victory");
  victory.Apply(at1, 1.0F);
  victory.Apply(at2, 2.0F);
  // Apply changes the bones' local poses; the world positions compared below follow only after
  // this update.
  at1.UpdateWorldTransform();
  at2.UpdateWorldTransform();
  // Only the positions of the bone origins are compared. A bone at the end of a chain could differ
  // in rotation alone without being noticed.
  for (std::size_t i = 0; i < at1.Bones().size(); ++i) {
    EXPECT_NEAR(at1.Bones()[i].world.tx, at2.Bones()[i].world.tx, 1e-3F);
    EXPECT_NEAR(at1.Bones()[i].world.ty, at2.Bones()[i].world.ty, 1e-3F);
  }
}

// Each sheet is framed on its unit: the camera's height follows the figure's, so a minion and the
// boss both fill their box. The ally idles facing right, the enemy strikes facing left.
TEST_P(GeneratedUnitTest, IsDrawnInTwoPosesAndWrittenAsPng) {
  auto backend = OffscreenBackend::Open(480, 300);
  ASSERT_NE(backend, nullptr);
  Renderer renderer(std::move(backend));
  Camera2D camera;
  camera.SetViewport(480, 300);
  const Color background = Color::FromBytes(235, 240, 228);
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "skeleton-previews";
  std::filesystem::create_directories(folder);

  Skeleton ally(data_);
  Skeleton enemy(data_);
  ASSERT_TRUE(ally.SetSkin(data_->FindSkin("Level0") != nullptr ? "Level0" : "viking0"));
  ASSERT_TRUE(enemy.SetSkin("Enemy"));
  float height = 0.0F;
  // The height is that of the highest bone origin before any animation is applied, so a crouching
  // or stretching pose doesn't change the framing. Art reaching above that bone isn't counted.
  for (const BonePose& bone : ally.Bones()) height = std::max(height, bone.world.ty);
  AnimationState idle(data_);
  idle.SetAnimation("Idle", true);
  idle.Update(0.3F);
  idle.Apply(ally);
  AnimationState attack(data_);
  attack.SetAnimation(GetParam().attack, false);
  // Stops the attack exactly on its first hit, the moment worth seeing in the picture. This needs
  // an animation with a "hit", or the time passed would be -1.
  attack.Update(FirstHit(*data_->FindAnimation(GetParam().attack)));
  attack.Apply(enemy);

  // The orthographic size is half the visible height, so the view is 2 heights tall and, at
  // 480x300, 3.2 heights wide. With the feet at -0.8 a figure reaches up to 0.2, and at 0.8 to
  // either side each stands in the middle of its half. One height is then 150 pixels for any unit.
  camera.SetOrthographicSize(height);
  const float feetY = -0.8F * height;
  const float apartX = 0.8F * height;
  SkeletonMesh left(&ally);
  left.pose.position = {-apartX, feetY};
  SkeletonMesh right(&enemy);
  right.pose.position = {apartX, feetY};
  // The negative x scale mirrors the figure about its own root, so it turns to face left without
  // leaving its place.
  right.pose.scale = {-1.0F, 1.0F};
  renderer.Clear(background);
  left.Draw(renderer, camera);
  right.Draw(renderer, camera);
  renderer.Present();
  const auto file = folder / (GetParam().name + ".png");
  ASSERT_TRUE(renderer.SavePng(file.string()));
  std::cout << "preview written to " << file.string() << '\n';

  // Each figure covers a good part of its standing box, and the middle between them stays clear.
  for (const float x : {-apartX, apartX}) {
    // The box is one height wide and one tall, about 150 by 150 pixels. Screen y grows downwards,
    // so the upper corner has the smaller y and the loop below starts from it.
    const Vector2 low = camera.WorldToScreen({x - 0.5F * height, feetY});
    const Vector2 high = camera.WorldToScreen({x + 0.5F * height, feetY + height});
    int drawn = 0;
    int area = 0;
    for (int py = static_cast<int>(high.y); py < static_cast<int>(low.y); ++py) {
      for (int px = static_cast<int>(low.x); px < static_cast<int>(high.x); ++px) {
        // A pixel that can't be read counts as background, so it can only make the figure look
        // smaller and never help the test to pass.
        const Color c = renderer.ReadPixel(px, py).value_or(background);
        // The three channel differences are added up, so 0.03 on each, 0.09 in total, still counts
        // as background.
        if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.1F) ++drawn;
        ++area;
      }
    }
    // For a box of 22500 pixels more than 1875 must be drawn, which leaves room for thin units and
    // for weapons outside the box.
    EXPECT_GT(drawn, area / 12) << "figure at x " << x << " covers " << drawn << " of " << area << " pixels";
  }
  const Vector2 middle = camera.WorldToScreen({0.0F, feetY + 0.5F * height});
  // The fallback is black here, unlike above: an unreadable pixel has to fail the check, as the
  // background's green is about 0.94.
  const Color gap = renderer.ReadPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)).value_or(Color::Black);
  EXPECT_NEAR(gap.g, background.g, 0.02F) << "nothing drawn between the two figures";
}

INSTANTIATE_TEST_SUITE_P(Units, GeneratedUnitTest, ::testing::ValuesIn(Units()),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

TEST_F(GeneratedSkeletonsTest, ObjectsHoldTheirAnimationsAndSkins) {
  // These skeletons aren't units: each is held only to the animations listed for it, not to the
  // whole action table.
  const std::map<std::string, std::vector<std::string>> objects = {{"Statue", {"Idle", "Die"}},
                                                                   {"Catapult", {"Idle", "Appear", "Broken", "Shot"}},
                                                                   {"Mine", {"Idle", "Working"}},
                                                                   {"MagicEffect", {"Magic"}},
                                                                   {"HealingEffect", {"Healing"}}};
  for (const auto& [name, animations] : objects) {
    SCOPED_TRACE(name);
    const auto data = Load(name);
    ASSERT_NE(data, nullptr);
    for (const std::string& animation : animations) EXPECT_TRUE(data->HasAnimation(animation)) << animation;
  }
  // Loading by name again is cheap, as the cache hands back the data read in the loop. An
  // animation without a "hit" fails here too, through the -1 of FirstHit.
  EXPECT_GT(FirstHit(*Load("MagicEffect")->FindAnimation("Magic")), 0.0F);
  EXPECT_GT(FirstHit(*Load("HealingEffect")->FindAnimation("Healing")), 0.0F);
  EXPECT_GT(FirstHit(*Load("Catapult")->FindAnimation("Shot")), 0.0F);
  const auto statue = Load("Statue");
  ASSERT_NE(statue, nullptr);
  for (const char* skin : {"Level0", "Level1", "Level2", "Level3", "statue1", "statue2", "statue3", "statue4",
                           "statue5", "Enemy", "Enemy0"}) {
    EXPECT_NE(statue->FindSkin(skin), nullptr) << skin;
  }
}

}  // namespace
}  // namespace stage
