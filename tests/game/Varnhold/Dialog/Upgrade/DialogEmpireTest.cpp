/*
 * Drives the empire dialog against a record fixed in the test, from opening through choosing a
 * toggle to unlocking, selecting or going back. The fixture builds the dialog and its entry
 * templates in code, serves kRecord as the "empire" config string, and opens the dialog on the
 * canvas of the menu test world. Tests act by switching toggles and raising button events, then
 * compare the widgets with what Record, PlayerPrefs and the store hold. Saved state has to be set
 * before OpenEmpires, because the dialog takes its first choice from it.
 */
#include "Varnhold/Dialog/Upgrade/DialogEmpire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTalentEntry.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTroopEntry.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "game/Varnhold/Dialog/Menu/MenuDialogsWorld.h"
#include "stage/core/Templates.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/ToggleGroup.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Manager::Record;

constexpr const char* kDialogTemplate = "Test/Dialogs/DialogEmpire";
// The entries cover different cases: "base" has no price, "roman" has two talents and two troops
// to check order, "norse" costs a small 500 for the purchase tests, and "gaul" has no price
// although it is not the base. The second Roman icon is a path that leaves the resource folder.
constexpr const char* kRecord = R"({
  "base": {"name": "Home", "talent": [], "troop": [{"icon": "troop_sword", "text": "Swords"}]},
  "roman": {"name": "Roman", "price": 10000,
            "talent": [{"id": "embargo", "header": "Embargo", "icon": "talent_embargo", "text": "E", "value": 1},
                       {"id": "corruption", "header": "Corruption", "icon": "../../etc/passwd", "text": "C",
                        "value": 10}],
            "troop": [{"icon": "troop_legionary", "text": "Legionaries"}, {"icon": "troop_spear", "text": "Spears"}]},
  "norse": {"name": "Norse", "price": 500, "talent": [], "troop": []},
  "gaul": {"name": "Gaul", "talent": [], "troop": []}
})";
// "Viking" has a toggle but no entry in the record.
const std::vector<std::string> kToggleNames{"Base", "Roman", "Norse", "Gaul", "Viking"};

// The child names matter: Texts finds the header and the body of an entry by "Header" and "Text".
void BuildTalentEntry(stage::Object& root) {
  auto& entry = root.AddComponent<DialogEmpireTalentEntry>();
  entry.m_Icon = &root.AddChild("Icon").AddComponent<stage::Image>();
  entry.m_HeaderText = &root.AddChild("Header").AddComponent<stage::Text>();
  entry.m_Text = &root.AddChild("Text").AddComponent<stage::Text>();
}

void BuildTroopEntry(stage::Object& root) {
  auto& entry = root.AddComponent<DialogEmpireTroopEntry>();
  entry.m_Icon = &root.AddChild("Icon").AddComponent<stage::Image>();
  entry.m_Text = &root.AddChild("Text").AddComponent<stage::Text>();
}

void BuildDialog(stage::Object& root) {
  auto& group = root.AddComponent<stage::CanvasGroup>();
  auto& dialog = root.AddComponent<DialogEmpire>();
  dialog.canvasGroup = &group;
  auto& toggles = root.AddChild("Toggles").AddComponent<stage::ToggleGroup>();
  for (const std::string& name : kToggleNames) {
    stage::Object& object = toggles.GetObject().AddChild(name);
    // SizeOf reads the toggle's size from this component, so each toggle needs one.
    object.AddComponent<stage::RectTransform>();
    auto& toggle = object.AddComponent<stage::Toggle>();
    // All toggles join one group; the tests choose an empire with a single SetIsOn(true) and never
    // switch the previous one off themselves.
    toggle.SetGroup(&toggles);
    dialog.m_Toggles.emplace_back(&toggle);
  }
  dialog.m_EmpireText = &root.AddChild("Name").AddComponent<stage::Text>();
  dialog.m_TalentLayout = &root.AddChild("Talents");
  dialog.m_TroopLayout = &root.AddChild("Troops");
  dialog.m_UnlockButton = &root.AddChild("Unlock").AddComponent<stage::Button>();
  // The price hangs under the unlock button, so it appears and disappears together with it.
  dialog.m_UnlockPrizeText = &dialog.m_UnlockButton->GetObject().AddChild("Price").AddComponent<stage::Text>();
  dialog.m_SelectButton = &root.AddChild("Select").AddComponent<stage::Button>();
  dialog.m_BackButton = &root.AddChild("Back").AddComponent<stage::Button>();
  dialog.m_BaseEmpire = &root.AddChild("BasePanel");
}

class DialogEmpireTest : public MenuDialogsTest {
 protected:
  void SetUp() override {
    // The templates are registered before the base SetUp because AddTemplates, which runs inside
    // it, already loads kDialogTemplate.
    stage::Templates::Register(kDialogTemplate, &BuildDialog);
    stage::Templates::Register(DialogEmpireTalentEntry::kTemplate, &BuildTalentEntry);
    stage::Templates::Register(DialogEmpireTroopEntry::kTemplate, &BuildTroopEntry);
    MenuDialogsTest::SetUp();
    // The record is in place before any test opens the dialog. Both the config key and the text
    // are read by the dialog, so renaming "empire" here would leave it without empires.
    auto config = std::make_unique<Manager::NullConfigManager>();
    config->SetDefaultString("empire", kRecord);
    Manager::ServiceLocator::Register<Manager::NullConfigManager>(std::move(config));
  }
  void TearDown() override {
    // The base tears the world down first, so the templates stay registered for as long as objects
    // built from them exist.
    MenuDialogsTest::TearDown();
    for (const char* path : {kDialogTemplate, DialogEmpireTalentEntry::kTemplate, DialogEmpireTroopEntry::kTemplate}) {
      stage::Templates::Unregister(path);
    }
  }
  void AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) override {
    MenuDialogsTest::AddTemplates(templates);
    templates.emplace_back(stage::Templates::Load(kDialogTemplate));
  }

  // Clears the journal after opening, so later checks see only what the test's own actions
  // recorded.
  DialogEmpire& OpenEmpires() {
    DialogEmpire& dialog = Open<DialogEmpire>();
    journal_.clear();
    return dialog;
  }
  static stage::Toggle& ToggleOf(const DialogEmpire& dialog, const std::string& name) {
    for (const auto& toggle : dialog.m_Toggles) {
      if (toggle->GetObject().Name() == name) return *toggle;
    }
    // A misspelt name ends the test here with the name in the message, so callers can use the
    // reference without a null check.
    throw std::logic_error("no toggle " + name);
  }
  // Collects the texts of the children with the given name, in hierarchy order and with inactive
  // ones included. Entries already marked for destruction are left out: they stay in the hierarchy
  // for a while after a refill and would otherwise be listed beside the new ones.
  static std::vector<std::string> Texts(const stage::Object& layout, const char* child) {
    std::vector<std::string> texts;
    for (auto* text : layout.GetComponentsInChildren<stage::Text>(true)) {
      if (text->GetObject().Name() == child && !text->GetObject().Parent()->DestroyRequested()) {
        texts.push_back(text->GetText());
      }
    }
    return texts;
  }
  // Only the width is read; it stands for the size of the toggle.
  static float SizeOf(const stage::Toggle& toggle) {
    return toggle.GetObject().GetComponent<stage::RectTransform>()->SizeDelta().x;
  }
  static bool Shown(const stage::Handle<stage::Button>& button) { return button->GetObject().ActiveSelf(); }
  // Gives the first notice under the canvas, or null when there is none, so a test can check for
  // absence as well as for the text.
  [[nodiscard]] DialogNotEnough* Notice() const {
    const auto notices = canvas_->GetObject().GetComponentsInChildren<DialogNotEnough>(true);
    return notices.empty() ? nullptr : notices.front();
  }
};

// An empty id and "base" both mean the home empire, and the dialog reports both as an empty
// SelectedEmpire.
TEST_F(DialogEmpireTest, OpeningWithNothingOrBaseSavedShowsTheBasePanel) {
  for (const char* saved : {"", "base"}) {
    Record::SetSelectedEmpire(saved);
    DialogEmpire& dialog = OpenEmpires();
    EXPECT_TRUE(ToggleOf(dialog, "Base").IsOn()) << saved;
    EXPECT_TRUE(dialog.m_BaseEmpire->ActiveSelf());
    EXPECT_EQ(dialog.SelectedEmpire(), "");
    EXPECT_TRUE(Shown(dialog.m_SelectButton));
    // The dialog is closed without a fade and given a frame, so the second round opens afresh.
    dialog.HideImmediately();
    Frames(1);
  }
}

TEST_F(DialogEmpireTest, ASavedRomanFillsItsTalentsAndTroopsInOrder) {
  Record::SetSelectedEmpire("roman");
  DialogEmpire& dialog = OpenEmpires();
  EXPECT_TRUE(ToggleOf(dialog, "Roman").IsOn());
  EXPECT_FALSE(dialog.m_BaseEmpire->ActiveSelf());
  EXPECT_EQ(dialog.m_EmpireText->GetText(), "Roman");
  EXPECT_THAT(Texts(*dialog.m_TalentLayout, "Header"), ::testing::ElementsAre("Embargo", "Corruption"));
  EXPECT_THAT(Texts(*dialog.m_TroopLayout, "Text"), ::testing::ElementsAre("Legionaries", "Spears"));
  // A talent entry holds exactly one image, so two images mean two entries and their indexes
  // follow the talents.
  const auto icons = dialog.m_TalentLayout->GetComponentsInChildren<stage::Image>(true);
  ASSERT_EQ(icons.size(), 2U);
  EXPECT_EQ(icons[0]->Sprite(), "Textures/UI/talent_embargo");
  // A remote icon name that climbs out of the resources shows nothing.
  EXPECT_EQ(icons[1]->Sprite(), "");
  EXPECT_TRUE(Shown(dialog.m_SelectButton));
  EXPECT_FALSE(Shown(dialog.m_UnlockButton));
}

// A stale saved id falls back to the base quietly. Only choosing such an empire by hand brings up
// the notice.
TEST_F(DialogEmpireTest, ASavedEmpireTheRecordNoLongerHasOpensOnTheBaseWithoutAMessage) {
  Record::SetSelectedEmpire("viking");
  DialogEmpire& dialog = OpenEmpires();
  EXPECT_TRUE(ToggleOf(dialog, "Base").IsOn());
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(DialogEmpireTest, EverySwitchSizesTheChosenToggleLargeAndTheOthersSmall) {
  DialogEmpire& dialog = OpenEmpires();
  // Base comes both first and last, so the sizes are also checked after returning to a toggle that
  // had been made small.
  for (const char* name : {"Base", "Norse", "Roman", "Base"}) {
    ToggleOf(dialog, name).SetIsOn(true);
    for (const std::string& other : kToggleNames) {
      EXPECT_FLOAT_EQ(SizeOf(ToggleOf(dialog, other)), other == name ? 198.0F : 153.0F) << name << " " << other;
    }
  }
}

TEST_F(DialogEmpireTest, AnEmpireMissingFromTheRecordIsComingSoonAndChangesNothing) {
  DialogEmpire& dialog = OpenEmpires();
  // Norse is chosen first so that the refused Viking has something other than the base to fall
  // back to; with Base, a reset would look the same as no change.
  ToggleOf(dialog, "Norse").SetIsOn(true);
  ToggleOf(dialog, "Viking").SetIsOn(true);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->description->GetText(), "COMING SOON");
  EXPECT_EQ(dialog.SelectedEmpire(), "norse");
  EXPECT_EQ(dialog.m_EmpireText->GetText(), "Norse");
  EXPECT_TRUE(ToggleOf(dialog, "Norse").IsOn());
  EXPECT_FALSE(ToggleOf(dialog, "Viking").IsOn());
  EXPECT_FLOAT_EQ(SizeOf(ToggleOf(dialog, "Norse")), 198.0F);
}

// The coins held before the click, and whether they are enough for the purchase.
struct UnlockCase {
  std::int32_t coins;
  bool unlocked;
};

class DialogEmpireUnlockTest : public DialogEmpireTest, public ::testing::WithParamInterface<UnlockCase> {};

// The price is the record's 500; exactly the price is enough, as for every other purchase.
TEST_P(DialogEmpireUnlockTest, UnlockChargesThePriceAndSavesTheFlagOnlyWithEnoughCoins) {
  // Traced with 500 coins: the flag is saved, 0 coins remain, Select takes the place of Unlock and
  // no notice appears. With 499 the coins and the flag stay as they were, Unlock remains and a
  // notice is shown.
  store_->SetCoins(GetParam().coins);
  DialogEmpire& dialog = OpenEmpires();
  ToggleOf(dialog, "Norse").SetIsOn(true);
  EXPECT_EQ(dialog.m_UnlockPrizeText->GetText(), "Unlock now\n500");
  ASSERT_TRUE(Shown(dialog.m_UnlockButton));
  ASSERT_FALSE(Shown(dialog.m_SelectButton));
  dialog.m_UnlockButton->onClick.Raise();
  const bool unlocked = GetParam().unlocked;
  EXPECT_EQ(Record::IsEmpireUnlocked("norse"), unlocked);
  // Reads the stored key directly as well as through Record, since a renamed key would make
  // empires unlocked in older saves look locked.
  EXPECT_EQ(Manager::PlayerPrefs::Primary().GetInt("norse-empire-unlocked", 0), unlocked ? 1 : 0);
  EXPECT_EQ(store_->Coins(), unlocked ? GetParam().coins - 500 : GetParam().coins);
  EXPECT_EQ(Shown(dialog.m_SelectButton), unlocked);
  EXPECT_EQ(Shown(dialog.m_UnlockButton), !unlocked);
  EXPECT_EQ(Notice() != nullptr, !unlocked);
}

// 499 and 500 lie on either side of the price; 9000 leaves 8500 and shows that only the price is
// taken.
INSTANTIATE_TEST_SUITE_P(Coins, DialogEmpireUnlockTest,
                         ::testing::Values(UnlockCase{499, false}, UnlockCase{500, true}, UnlockCase{9000, true}));

TEST_F(DialogEmpireTest, TooFewCoinsTellsThePlayerThenOpensTheCoinShop) {
  store_->SetCoins(10);
  DialogEmpire& dialog = OpenEmpires();
  ToggleOf(dialog, "Norse").SetIsOn(true);
  dialog.m_UnlockButton->onClick.Raise();
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Notice()->description->GetText(), "Not enough coins!");
  // The journal was emptied on opening, so a line naming norse can come only from the choice or
  // the click.
  EXPECT_THAT(journal_, ::testing::Contains(::testing::HasSubstr("norse")));
}

TEST_F(DialogEmpireTest, AnEmpireWithoutAPriceOffersNoUnlockAndCannotBeBought) {
  // With this many coins, a lack of money cannot be the reason for the refusal.
  store_->SetCoins(100000);
  DialogEmpire& dialog = OpenEmpires();
  ToggleOf(dialog, "Gaul").SetIsOn(true);
  EXPECT_FALSE(Shown(dialog.m_UnlockButton));
  EXPECT_FALSE(Shown(dialog.m_SelectButton));
  // The button is hidden, so the handler is called directly: it has to refuse by itself and not
  // rely on the button being out of reach.
  dialog.OnUnlockButtonClicked();
  EXPECT_FALSE(Record::IsEmpireUnlocked("gaul"));
  EXPECT_EQ(store_->Coins(), 100000);
}

// Opens the dialog three times over the same saved value: Back leaves "roman" alone, Select on the
// base overwrites it with an empty id, and Select on Roman writes it again.
TEST_F(DialogEmpireTest, SelectSavesTheIdOrNothingForTheBaseAndBackKeepsTheSavedOne) {
  Record::SetSelectedEmpire("roman");
  DialogEmpire& first = OpenEmpires();
  ToggleOf(first, "Base").SetIsOn(true);
  first.m_BackButton->onClick.Raise();
  EXPECT_EQ(Record::SelectedEmpire(), "roman");
  // Eight frames of 0.05 s make 0.4 s, longer than the five frames of a fade, so the first dialog
  // has closed before the next opens.
  Frames(8);
  DialogEmpire& second = OpenEmpires();
  ToggleOf(second, "Base").SetIsOn(true);
  second.m_SelectButton->onClick.Raise();
  // The fallback "unset" tells a saved empty string from a key that was never written.
  EXPECT_EQ(Manager::PlayerPrefs::Primary().GetString(Record::k_SelectedEmpire, "unset"), "");
  Frames(8);
  DialogEmpire& third = OpenEmpires();
  ToggleOf(third, "Roman").SetIsOn(true);
  third.m_SelectButton->onClick.Raise();
  EXPECT_EQ(Record::SelectedEmpire(), "roman");
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
