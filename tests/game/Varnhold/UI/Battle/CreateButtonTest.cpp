/*
 * Covers one unit button of the battle HUD: slot numbers, the badge with the count on the field,
 * the locked state, and the view by which a training queue drives it. The fixture wires the
 * widgets by hand and runs a frame, so a test calls the button directly and reads the widgets
 * back.
 */
#include "Varnhold/UI/Battle/CreateButton.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;

class CreateButtonTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override {
    stage::Object& object = stage::Object::Create("CreateSword");
    button_ = &object.AddComponent<CreateButton>();
    button_->button = &object.AddComponent<stage::Button>();
    button_->locked = &object.AddChild("Locked");
    // The lock overlay and the badge begin hidden, so a test that finds one shown knows the
    // button's own code did it.
    button_->locked->SetActive(false);
    button_->levelUnlock = &button_->locked->AddChild("Level").AddComponent<stage::Text>();
    button_->totalPanel = &object.AddChild("Total");
    button_->totalPanel->SetActive(false);
    button_->totalText = &button_->totalPanel->AddChild("Count").AddComponent<stage::Text>();
    button_->costText = &object.AddChild("Cost").AddComponent<stage::Text>();
    stage::Object& ring = object.AddChild("Progress");
    button_->createProgress = &ring.AddComponent<stage::Image>();
    ring.AddChild("Waiting").AddComponent<stage::Text>();
    stage::Object& cancel = object.AddChild("Cancel");
    button_->cancelButton = &cancel.AddComponent<stage::Button>();
    Frame();
  }

  CreateButton* button_ = nullptr;
};

// Needs no fixture, as SlotType is called on the class. Both ends of the range 1 to 7 are tried:
// 0, 8 and -1 give Unknown.
TEST(CreateButtonSlots, SlotNumbersRunMinerToGiantThenCatapult) {
  const std::vector<std::pair<std::int32_t, EntityType>> cases{
      {0, EntityType::Unknown}, {1, EntityType::Miner},  {2, EntityType::Sword},    {3, EntityType::Archer},
      {4, EntityType::Spear},   {5, EntityType::Wizard}, {6, EntityType::Giant},    {7, EntityType::Catapult},
      {8, EntityType::Unknown}, {-1, EntityType::Unknown}};
  for (const auto& [slot, kind] : cases) EXPECT_EQ(CreateButton::SlotType(slot), kind) << slot;
}

TEST_F(CreateButtonTest, TheFieldBadgeShowsOnlyWhileUnitsAreOnTheField) {
  // One button takes these totals in turn, so their order matters: 0 after 12 must hide a badge
  // already up, and 3 after 0 must bring it back. The text is written even at 0.
  const std::vector<std::pair<std::int32_t, bool>> cases{{1, true}, {12, true}, {0, false}, {3, true}, {0, false}};
  for (const auto& [total, shown] : cases) {
    button_->UpdateCurrentEntityOnScene(total);
    EXPECT_EQ(button_->totalPanel->ActiveSelf(), shown) << total;
    EXPECT_EQ(button_->totalText->GetText(), std::to_string(total));
  }
}

TEST_F(CreateButtonTest, ALockedButtonTakesNoTapHidesItsCostAndNamesItsLevel) {
  // The cost is shown first, so that its absence below can be laid to the lock.
  button_->SetCost(300);
  EXPECT_EQ(button_->costText->GetText(), "300");
  button_->SetLocked(9);
  EXPECT_FALSE(button_->button->Interactable());
  EXPECT_FALSE(button_->costText->GetObject().ActiveSelf());
  EXPECT_TRUE(button_->locked->ActiveSelf());
  EXPECT_EQ(button_->levelUnlock->GetText(), "Level 9");
}

TEST_F(CreateButtonTest, TheQueueDrivesTheRingAndHidesTheCancelControlThroughItsView) {
  button_->ShowCancelButton();
  EXPECT_TRUE(button_->cancelButton->GetObject().ActiveSelf());
  const ICreateButton& asDriven = *button_;
  // Copied out of the button, so that the view can still be called after the button is destroyed
  // below.
  const auto view = *asDriven.View();
  EXPECT_EQ(view.createProgress, button_->GetProgress());
  EXPECT_TRUE(asDriven.ButtonLife().Alive());
  view.hideCancelButton();
  EXPECT_FALSE(button_->cancelButton->GetObject().ActiveSelf());
  button_->GetObject().Destroy();
  Frame();
  view.hideCancelButton();  // a queue outliving its button changes nothing
}

}  // namespace
}  // namespace Varnhold::UI
