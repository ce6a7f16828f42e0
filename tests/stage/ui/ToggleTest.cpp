// Toggles: the value-changed event fires only on a change (taps and code alike), silent sets fire
// nothing, and a group keeps one toggle on.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "stage/ui/Toggle.h"
#include "stage/ui/ToggleGroup.h"

namespace stage {
namespace {

using namespace testing;

// The toggles are placed from the centre of the canvas, so an offset of {100, 0} is tapped at
// (500, 300).
class ToggleTest : public CanvasTest {
 protected:
  // The handler keeps the raw pointer, so the vector must outlive any change event of the toggle.
  // Each entry is the new state, which makes the vector a record of both the number and the order
  // of events.
  Toggle& MakeToggle(const std::string& name, Vector2 at, std::vector<bool>* changes) {
    Image& box = Box(canvas_.GetObject(), name, at, {60, 60}, kGrey);
    Image& check = Box(box.GetObject(), "check", {}, {40, 40}, kGreen);
    Toggle& toggle = box.GetObject().AddComponent<Toggle>();
    toggle.SetCheckGraphic(&check);
    toggle.onValueChanged.Connect([changes](bool on) { changes->push_back(on); });
    return toggle;
  }
};

TEST_F(ToggleTest, FiresOnlyOnChangesAndNotForSilentSets) {
  std::vector<bool> changes;
  Toggle& toggle = MakeToggle("sound", {}, &changes);
  EXPECT_FALSE(toggle.CheckGraphic()->Enabled());
  Tap({400, 300});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.CheckGraphic()->Enabled());
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  // The record so far is true from the tap, nothing for setting the same value again, then false.
  // This call turns the toggle back on without adding an entry.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.CheckGraphic()->Enabled()) << "a silent set still shows its state";
  toggle.SetInteractable(false);
  // The toggle is on, so a tap that got through would switch it off.
  Tap({400, 300});
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToggleTest, GroupSwitchesThePreviousOneOffAndReportsIt) {
  std::vector<bool> first;
  std::vector<bool> second;
  ToggleGroup& group = canvas_.GetObject().AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("a", {-100, 0}, &first);
  Toggle& b = MakeToggle("b", {100, 0}, &second);
  a.SetGroup(&group);
  b.SetGroup(&group);
  a.SetIsOn(true);
  // One tap must cause two events: true for the toggle that was hit and false for the one the
  // group turns off.
  Tap({500, 300});
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(b.IsOn());
  EXPECT_EQ(first, (std::vector<bool>{true, false}));
  EXPECT_EQ(second, (std::vector<bool>{true}));
  Tap({500, 300});
  EXPECT_TRUE(b.IsOn()) << "the group keeps one on unless switching off is allowed";
  group.SetAllowSwitchOff(true);
  Tap({500, 300});
  EXPECT_FALSE(group.AnyTogglesOn());
  // Both toggles are off at this point. Turning the second one on silently must still push the
  // first one off, but without an event, so the first record keeps its two entries.
  a.SetIsOnWithoutNotify(true);
  b.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(a.IsOn());
  EXPECT_EQ(first, (std::vector<bool>{true, false})) << "silent in the group too";
}

TEST_F(ToggleTest, CopiedGroupKeepsItsOwnMembers) {
  std::vector<bool> changes;
  RectTransform& tabs = RectTransform::Create("tabs", canvas_.GetObject());
  ToggleGroup& group = tabs.GetObject().AddComponent<ToggleGroup>();
  Toggle& first = MakeToggle("first", {}, &changes);
  // The helper creates the toggle directly under the canvas. It has to be below the group's object
  // before the copy is made, or the copy would contain no toggle.
  first.GetTransform().SetParent(&tabs.GetTransform(), false);
  first.SetGroup(&group);
  first.SetIsOn(true);

  Object& copy = Object::Instantiate(tabs.GetObject(), &canvas_.GetObject());
  auto* copiedGroup = copy.GetComponent<ToggleGroup>();
  auto* copiedToggle = copy.GetComponentInChildren<Toggle>();
  ASSERT_NE(copiedGroup, nullptr);
  ASSERT_NE(copiedToggle, nullptr);
  // A reference between two objects inside the copied tree must point to the copied partner. If it
  // still pointed to the original group, switching a tab in one copy would affect the other.
  EXPECT_EQ(copiedToggle->Group(), copiedGroup);
  EXPECT_EQ(copiedGroup->Toggles(), (std::vector<Toggle*>{copiedToggle}));
  EXPECT_EQ(group.Toggles(), (std::vector<Toggle*>{&first}));
}

}  // namespace
}  // namespace stage
