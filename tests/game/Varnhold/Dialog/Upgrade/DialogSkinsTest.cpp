/*
 * Exercises the skins dialog with a fake skin service, from the tiles it lays out to the skin it
 * previews and the choice it reports. The fixture registers code-built templates and the fake, and
 * OpenSkins opens the dialog and initialises it for one entity type. A click goes from the tile to
 * UpdateCurrentIndex on the fake, and the tests then compare highlight, preview and name with the
 * answer. The selection is reported through the journal on closing, so tests about it hide the
 * dialog and let some frames pass first.
 */
#include "Varnhold/Dialog/Upgrade/DialogSkins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeSkinManager.h"
#include "SkinPreviewWorld.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Dialog/Menu/MenuDialogsWorld.h"
#include "stage/core/Templates.h"
#include "stage/ui/CanvasGroup.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

constexpr const char* kDialogTemplate = "Test/Dialogs/DialogSkins";
constexpr const char* kTile = "Test/Dialogs/SkinTile";
constexpr const char* kStatueTile = "Test/Dialogs/StatueSkinTile";

// The button sits on the tile's root, and the three state markers are child objects that the tests
// read through ActiveSelf.
void BuildTile(stage::Object& root) {
  auto& tile = root.AddComponent<EntitySkin>();
  tile.skeletonGraphic = &root.AddChild("Preview").AddComponent<stage::SkeletonGraphic>();
  tile.button = &root.AddComponent<stage::Button>();
  tile.highLight = &root.AddChild("HighLight");
  tile.locked = &root.AddChild("Locked");
  tile.vipIcon = &root.AddChild("Vip");
}

// The extra child serves only as a mark by which a test can tell which template a tile was made
// from.
void BuildStatueTile(stage::Object& root) {
  BuildTile(root);
  root.AddChild("StatueFrame");
}

void BuildDialog(stage::Object& root) {
  auto& group = root.AddComponent<stage::CanvasGroup>();
  auto& dialog = root.AddComponent<DialogSkins>();
  dialog.canvasGroup = &group;
  dialog.tileTemplate = kTile;
  dialog.statueTileTemplate = kStatueTile;
  dialog.parentSkin = &root.AddChild("Tiles");
  stage::Object& preview = root.AddChild("Preview");
  dialog.skeletonGraphic = &preview.AddComponent<stage::SkeletonGraphic>();
  dialog.previewSkin = &preview.AddComponent<PreviewSkin>();
  // The dialog and PreviewSkin work on the same graphic, so the skeleton that is dressed is also
  // the one that is animated.
  dialog.previewSkin->skeletonGraphic = dialog.skeletonGraphic;
  // All entries of the table share one skeleton and the viking asset uses another, so a tile's
  // asset shows which way it was chosen.
  dialog.assets.fill("Skeletons/Knight");
  dialog.vikingAsset = "Skeletons/Still";
  dialog.skinNameText = &root.AddChild("Name").AddComponent<stage::Text>();
}

class DialogSkinsTest : public MenuDialogsTest {
 protected:
  void SetUp() override {
    stage::Templates::Register(kDialogTemplate, &BuildDialog);
    stage::Templates::Register(kTile, &BuildTile);
    stage::Templates::Register(kStatueTile, &BuildStatueTile);
    MenuDialogsTest::SetUp();
    auto skins = std::make_unique<FakeSkinManager>();
    // The locator takes ownership of the fake; this pointer stays usable for the length of the
    // test, to set answers and read the recorded calls.
    skins_ = skins.get();
    Manager::ServiceLocator::Register<Manager::ISkinManager>(std::move(skins));
  }
  void TearDown() override {
    MenuDialogsTest::TearDown();
    for (const char* path : {kDialogTemplate, kTile, kStatueTile}) stage::Templates::Unregister(path);
  }
  void AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) override {
    MenuDialogsTest::AddTemplates(templates);
    templates.emplace_back(stage::Templates::Load(kDialogTemplate));
  }

  // Tests that need other tiers, names or limits change skins_ before this call, because the tiles
  // are made from them here.
  DialogSkins& OpenSkins(EntityType type = EntityType::Sword) {
    DialogSkins& dialog = Open<DialogSkins>();
    dialog.Initialize(type, skills_, true);
    journal_.clear();
    return dialog;
  }
  // Reads one flag from each tile in tile order, so a test can compare the whole row at once and
  // notice a second lit tile.
  static std::vector<bool> Column(const DialogSkins& dialog, bool (*read)(const EntitySkin&)) {
    std::vector<bool> values;
    for (const EntitySkin* tile : dialog.Tiles()) values.push_back(read(*tile));
    return values;
  }
  static bool Locked(const EntitySkin& tile) { return tile.locked->ActiveSelf(); }
  static bool Lit(const EntitySkin& tile) { return tile.highLight->ActiveSelf(); }
  static std::string PreviewSkinName(const DialogSkins& dialog) {
    return dialog.skeletonGraphic->GetSkeleton()->SkinName();
  }
  [[nodiscard]] std::vector<std::string> Selects() const {
    std::vector<std::string> lines;
    for (const std::string& line : journal_) {
      // rfind with position 0 can match only at the start of the line, which makes this a prefix
      // test.
      if (line.rfind("track_select", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  // Fixture members are constructed before SetUp and destroyed after TearDown, so the skeletons
  // and skills outlive the dialogs that use them.
  SkinPreviewSkeletons skeletons_;
  NoSkills skills_;
  FakeSkinManager* skins_ = nullptr;
};

// The number of skin names, the highest level that can be reached, and the tile count expected
// from them.
struct CountCase {
  std::int32_t names;
  std::int32_t maxLevel;
  std::int32_t tiles;
};

TEST(DialogSkinsTileCountTest, TilesAreTheReachableTiersAtMostOnePerName) {
  // Tiers start at 0, so a max level of 4 gives five tiles out of ten names. The names cap the
  // count, as 4 names with level 20 give 4, and a negative level counts as 0 and leaves one tile.
  for (const CountCase& c : {CountCase{4, 20, 4}, CountCase{4, 0, 1}, CountCase{4, 3, 4}, CountCase{10, 4, 5},
                             CountCase{0, 20, 0}, CountCase{4, -5, 1}}) {
    EXPECT_EQ(DialogSkins::TileCount(c.names, c.maxLevel), c.tiles) << c.names << " names, max level " << c.maxLevel;
  }
}

TEST_F(DialogSkinsTest, OpeningShowsTheTilesLockedAboveTheHighestTierAndPreviewsTheChosenOne) {
  const DialogSkins& dialog = OpenSkins();
  EXPECT_THAT(skins_->cleared, ::testing::ElementsAre(EntityType::Sword));
  ASSERT_EQ(dialog.Tiles().size(), 4U);
  // The fake starts with tier 1 chosen and tier 2 as the highest: tiles 0 to 2 are open, tile 3 is
  // locked and tile 1 is lit.
  EXPECT_THAT(Column(dialog, &Locked), ::testing::ElementsAre(false, false, false, true));
  EXPECT_THAT(Column(dialog, &Lit), ::testing::ElementsAre(false, true, false, false));
  EXPECT_FALSE(dialog.Tiles()[3]->button->Interactable());
  EXPECT_EQ(PreviewSkinName(dialog), "Level1");
  EXPECT_EQ(dialog.skinNameText->GetText(), "Iron Knight");
  EXPECT_EQ(dialog.Tiles()[2]->skeletonGraphic->GetSkeleton()->SkinName(), "Level2");
}

TEST_F(DialogSkinsTest, ClickingTheHighlightedTileDoesNothing) {
  DialogSkins& dialog = OpenSkins();
  dialog.Tiles()[1]->OnClicked();
  // No recorded update means that the dialog stops the click itself and does not ask the service.
  EXPECT_TRUE(skins_->updates.empty());
  dialog.Hide();
  // The wait lets the dialog finish closing, so an empty list means that nothing was reported and
  // not that it was too early.
  Frames(8);
  EXPECT_TRUE(Selects().empty());
}

TEST_F(DialogSkinsTest, AnotherUnlockedTileIsWornAtOnceAndClosingReportsItOnce) {
  DialogSkins& dialog = OpenSkins();
  // Tier 2 is the highest one allowed, so this also checks the upper limit of the unlocked tiles.
  dialog.Tiles()[2]->OnClicked();
  EXPECT_THAT(skins_->updates, ::testing::ElementsAre(2));
  EXPECT_EQ(PreviewSkinName(dialog), "Level2");
  EXPECT_EQ(dialog.skinNameText->GetText(), "Gold Knight");
  EXPECT_THAT(Column(dialog, &Lit), ::testing::ElementsAre(false, false, true, false));
  dialog.Hide();
  Frames(8);
  EXPECT_THAT(Selects(), ::testing::ElementsAre(::testing::HasSubstr("gold_knight")));
}

TEST_F(DialogSkinsTest, AChoiceTheServiceRefusesLeavesHighlightAndPreviewTogether) {
  skins_->refuse = true;
  DialogSkins& dialog = OpenSkins();
  // Tile 0 is unlocked and not the current one, so only the refuse flag can turn this choice down.
  dialog.Tiles()[0]->OnClicked();
  EXPECT_THAT(Column(dialog, &Lit), ::testing::ElementsAre(false, true, false, false));
  EXPECT_EQ(PreviewSkinName(dialog), "Level1");
  dialog.Hide();
  Frames(8);
  EXPECT_TRUE(Selects().empty());
}

// The remote tables can shrink below the stored choice: nothing is lit, and a click still works.
TEST_F(DialogSkinsTest, AStoredChoiceBeyondTheTilesLightsNothingAndClicksStillWork) {
  // Tier 3 is stored, but a max level of 2 leaves only the tiles 0 to 2, so no tile matches the
  // choice.
  skins_->index = {3, 3, false};
  skins_->maxLevel = 2;
  DialogSkins& dialog = OpenSkins();
  ASSERT_EQ(dialog.Tiles().size(), 3U);
  EXPECT_EQ(dialog.CurrentSkin(), nullptr);
  EXPECT_THAT(Column(dialog, &Lit), ::testing::ElementsAre(false, false, false));
  dialog.Tiles()[0]->OnClicked();
  EXPECT_EQ(dialog.CurrentSkin(), dialog.Tiles()[0]);
  EXPECT_EQ(PreviewSkinName(dialog), "Level0");
}

TEST_F(DialogSkinsTest, TheStatuesLastThreeTilesUseTheStatueTemplateAndStatue3StandsAside) {
  // For statues the fake has "statue3" at tier 2, so choosing that tier puts it in the preview.
  skins_->index = {2, 3, false};
  const DialogSkins& dialog = OpenSkins(EntityType::Statue);
  std::vector<bool> statueFramed;
  for (const EntitySkin* tile : dialog.Tiles()) {
    const stage::Transform& transform = tile->GetObject().GetTransform();
    bool framed = false;
    for (std::size_t child = 0; child < transform.ChildCount(); ++child) {
      framed = framed || transform.GetChild(child).GetObject().Name() == "StatueFrame";
    }
    statueFramed.push_back(framed);
  }
  EXPECT_THAT(statueFramed, ::testing::ElementsAre(false, true, true, true));
  EXPECT_EQ(PreviewSkinName(dialog), "statue3");
  EXPECT_FLOAT_EQ(dialog.skeletonGraphic->GetObject().GetTransform().LocalPosition().x, -30.0F);
  EXPECT_FLOAT_EQ(dialog.skeletonGraphic->GetObject().GetTransform().LocalScale().x, 0.33F);
}

TEST_F(DialogSkinsTest, VikingSwordSkinsUseTheirOwnSkeleton) {
  // The names alternate, so the skeleton has to be picked for each tile by its name and not once
  // for the whole dialog.
  skins_->unitNames = {"Level0", "viking0", "Level1", "viking1"};
  const DialogSkins& dialog = OpenSkins();
  std::vector<std::string> sources;
  for (const EntitySkin* tile : dialog.Tiles()) sources.push_back(tile->Asset());
  EXPECT_THAT(sources,
              ::testing::ElementsAre("Skeletons/Knight", "Skeletons/Still", "Skeletons/Knight", "Skeletons/Still"));
  // A type without a skin asset is an error and throws; no other type's skeleton is used in its
  // place.
  EXPECT_THROW((void)dialog.GetAsset(EntityType::Mine), std::invalid_argument);
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
