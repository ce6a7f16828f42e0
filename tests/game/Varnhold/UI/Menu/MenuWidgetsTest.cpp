/*
 * Checks three small menu parts against the engine: a sprite that rises and fades when triggered,
 * buttons looked up by name, and a banner that picks one of several games at random. The rise is
 * stepped in frames of 0.05 s so that its height and colour can be read part of the way through.
 * The banner test fixes the random seeds and records opened addresses instead of opening them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Varnhold/UI/Menu/Banner.h"
#include "Varnhold/UI/Menu/BlockUI.h"
#include "Varnhold/UI/Menu/TutorialButton.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/base/Random.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/TweenManager.h"

namespace Varnhold::UI::Testing {
namespace {

class MenuWidgetsTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override { stage::TweenManager::Main().AttachTo(*engine_); }
  void TearDown() override {
    stage::TweenManager::Main().KillAll();
    // The banner test's URL opener captures a local vector by reference, so it must not stay
    // installed once that test has returned.
    stage::Application::Reset();
  }

  // The effect with its sprite resting at `rest`, started.
  BlockUI& MakeBlock(stage::Vector3 rest) {
    stage::Object& object = stage::Object::Create("Blocked");
    auto& block = object.AddComponent<BlockUI>();
    stage::Object& sprite = object.AddChild("Sprite");
    sprite.GetTransform().SetPosition(rest);
    block.blockSprite = &sprite.AddComponent<stage::SpriteRenderer>();
    // Starts switched off so that a test can tell that the trigger is what shows the sprite.
    block.blockSprite->SetEnabled(false);
    Frame();
    return block;
  }
  [[nodiscard]] static stage::Vector3 SpriteAt(const BlockUI& block) {
    return block.blockSprite->GetTransform().Position();
  }
};

TEST_F(MenuWidgetsTest, TwoTriggersCloseTogetherGiveOneRiseAndALaterOneStartsAgainFromRest) {
  BlockUI& block = MakeBlock({2.0F, -1.0F, 0.0F});
  block.OnBlock();
  EXPECT_TRUE(block.blockSprite->Enabled());
  // From here the frames add up to 4 + 5 + 3 = 12, or 0.6 s after the first trigger but only 0.4 s
  // after the second. A rise begun again by the second trigger would not be over at the last
  // check.
  Frames(4, 0.05);
  const float heightAfterTwoTenths = SpriteAt(block).y;
  block.OnBlock();
  Frames(5, 0.05);
  EXPECT_GT(SpriteAt(block).y, heightAfterTwoTenths) << "the second trigger did not restart the rise";
  Frames(3, 0.05);
  EXPECT_FALSE(block.IsRunning());
  EXPECT_FALSE(block.blockSprite->Enabled());
  EXPECT_FLOAT_EQ(SpriteAt(block).y, -1.0F) << "back where it rests, not at the origin";
  EXPECT_FLOAT_EQ(SpriteAt(block).x, 2.0F);
  block.OnBlock();
  Frames(1, 0.05);
  EXPECT_TRUE(block.IsRunning());
  EXPECT_GT(SpriteAt(block).y, -1.0F);
  // The top of the rise is 1.7 above the rest height, here -1.0 + 1.7 = 0.7. Staying below it
  // after one frame shows that the new rise began at the bottom.
  EXPECT_LT(SpriteAt(block).y, 0.7F);
}

TEST_F(MenuWidgetsTest, TheRiseReachesItsHeightFadedOutThenComesBackVisible) {
  BlockUI& block = MakeBlock({0.0F, 0.0F, 0.0F});
  block.OnBlock();
  // Nine frames are 0.45 s, shortly before the end: near the top and almost transparent, hence the
  // tolerances.
  Frames(9, 0.05);
  EXPECT_NEAR(SpriteAt(block).y, 1.7F, 0.2F);
  EXPECT_LT(block.blockSprite->GetColor().a, 0.2F);
  Frames(3, 0.05);
  EXPECT_FLOAT_EQ(block.blockSprite->GetColor().a, 1.0F);
}

// A rise killed without its completion (the sprite's object switched off mid-way) must not leave
// the effect stuck as running for ever.
TEST_F(MenuWidgetsTest, ARiseKilledMidWayDoesNotBlockTheNextTrigger) {
  BlockUI& block = MakeBlock({0.0F, 0.0F, 0.0F});
  block.OnBlock();
  Frames(2, 0.05);
  stage::TweenManager::Main().KillAll();
  // The state has to follow the tween itself; a flag cleared only on completion would still be set
  // here.
  EXPECT_FALSE(block.IsRunning());
  block.OnBlock();
  EXPECT_TRUE(block.IsRunning());
}

TEST_F(MenuWidgetsTest, ATutorialFindsAButtonByItsExactNameOnly) {
  std::vector<stage::Handle<TutorialButton>> buttons;
  for (const char* name : {"ButtonPlay", "ButtonUpgrade"}) {
    auto& button = stage::Object::Create(name).AddComponent<TutorialButton>();
    button.m_ButtonName = name;
    button.m_Button = &button.GetObject().AddComponent<stage::Button>();
    buttons.emplace_back(&button);
  }
  TutorialButton* upgrade = TutorialButton::Find(buttons, "ButtonUpgrade");
  ASSERT_NE(upgrade, nullptr);
  // The same address, not an equal copy: a listener added through the tutorial button must hear
  // the real button's clicks.
  EXPECT_EQ(upgrade->onClick(), &upgrade->m_Button->onClick);
  // Upper and lower case count, and a name that matches nothing gives null rather than some other
  // button.
  EXPECT_EQ(TutorialButton::Find(buttons, "buttonupgrade"), nullptr);
  EXPECT_EQ(TutorialButton::Find(buttons, "ButtonShop"), nullptr);
}

TEST_F(MenuWidgetsTest, ABannerShowsOneOfThreeGamesAndOpensThatGamesStorePage) {
  std::vector<std::string> opened;
  stage::Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
  std::vector<std::string> sprites;
  // Fixed seeds make the random choices repeatable, and eight of them give the banner several
  // chances to pick different games.
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    stage::Random random(seed);
    // The shared generator points at a variable of this loop pass, so it is set back to null
    // before the pass ends; otherwise the pointer would dangle.
    stage::Random::UseShared(&random);
    stage::Object& object = stage::Object::Create("Banner");
    auto& banner = object.AddComponent<Banner>();
    banner.banner = &object.AddComponent<stage::Image>();
    // The banner chooses its sprite during this frame, so the name is read only afterwards.
    Frame();
    sprites.push_back(banner.banner->Sprite());
    banner.OnBannerClicked();
    stage::Random::UseShared(nullptr);
  }
  ASSERT_EQ(opened.size(), sprites.size());
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    // Cutting off the common prefix leaves the game's code. Its index in paths must also be the
    // index of its link, so the two tables have to keep the same order.
    const std::string code = sprites[index].substr(std::string(Banner::kSpritePrefix).size());
    const auto found = std::find(Banner::paths.begin(), Banner::paths.end(), code);
    ASSERT_NE(found, Banner::paths.end()) << sprites[index];
    EXPECT_EQ(opened[index], std::string(Banner::kStorePage) +
                                 std::string(Banner::links[static_cast<std::size_t>(found - Banner::paths.begin())]));
  }
}

}  // namespace
}  // namespace Varnhold::UI::Testing
