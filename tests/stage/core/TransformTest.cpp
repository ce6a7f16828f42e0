/*
 * Checks the transform tree: world and local values, parenting, sibling order, lookup by path, and
 * component searches that walk up or down the hierarchy. Most tests build a small tree, change one
 * link or value, and compare positions, names or pointers straight away. A frame is needed only
 * where an object is destroyed. World values depend on each ancestor, so one test asks for them
 * before a change and compares the answers afterwards with those of a newly built tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "stage/core/Handle.h"
#include "stage/core/Transform.h"

namespace stage::testing {
namespace {

using ::testing::ElementsAre;

// Each axis is compared on its own, with a tolerance because rotations in degrees don't give exact
// floats. A NaN on any axis fails the match, since a comparison with NaN is false.
MATCHER_P(Near, expected, "") {
  constexpr float kTolerance = 1e-4F;
  return std::abs(arg.x - expected.x) < kTolerance && std::abs(arg.y - expected.y) < kTolerance &&
         std::abs(arg.z - expected.z) < kTolerance;
}

// The names come back in sibling order, and only direct children are listed.
std::vector<std::string> ChildNames(const Transform& transform) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) names.push_back(transform.GetChild(i).GetObject().Name());
  return names;
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPositionFollowsTheParentsTranslationRotationAndScale) {
  Object& parent = Object::Create("Parent");
  parent.GetTransform().SetLocalPosition({10.0F, 5.0F, 1.0F});
  parent.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
  parent.GetTransform().SetLocalScale({2.0F, 2.0F, 1.0F});
  Object& child = parent.AddChild("Child");
  child.GetTransform().SetLocalPosition({1.0F, 0.0F, 2.0F});

  // The child's (1, 0, 2) is scaled to (2, 0, 2), turned by 90 degrees to (0, 2, 2), then moved by
  // (10, 5, 1) to (10, 7, 3). Any other order of the three steps would give a different point.
  EXPECT_THAT(child.GetTransform().Position(), Near(Vector3{10.0F, 7.0F, 3.0F}));
  EXPECT_FLOAT_EQ(child.GetTransform().RotationZ(), 90.0F);
  EXPECT_THAT(child.GetTransform().LossyScale(), Near(Vector3{2.0F, 2.0F, 1.0F}));

  // Placing the child on the parent's own world position must undo the whole chain and leave a
  // local position of zero.
  child.GetTransform().SetPosition({10.0F, 5.0F, 1.0F});
  EXPECT_THAT(child.GetTransform().LocalPosition(), Near(Vector3{0.0F, 0.0F, 0.0F}));
  // The inverse runs the steps backwards: (8, 5, 1) less the parent's position is (-2, 0, 0),
  // turned by -90 degrees it is (0, 2, 0), and divided by the scale it is (0, 1, 0).
  EXPECT_THAT(parent.GetTransform().InverseTransformPoint({8.0F, 5.0F, 1.0F}), Near(Vector3{0.0F, 1.0F, 0.0F}));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
  Object& anchor = Object::Create("Anchor");
  anchor.GetTransform().SetLocalPosition({3.0F, 4.0F, 0.0F});
  anchor.GetTransform().SetLocalScale({2.0F, 2.0F, 2.0F});
  Object& kept = Object::Create("Kept");
  kept.GetTransform().SetLocalPosition({5.0F, 4.0F, 0.0F});
  Object& local = Object::Create("Local");
  local.GetTransform().SetLocalPosition({1.0F, 1.0F, 0.0F});

  // Keeping the world values means rewriting the local ones. The offset from the anchor is (2, 0,
  // 0), halved by its scale to (1, 0, 0), and the local scale becomes 0.5 to cancel the anchor's
  // 2.
  kept.GetTransform().SetParent(&anchor.GetTransform(), true);
  // Here the local values stay and the object jumps in the world: (1, 1, 0) is doubled and moved
  // by (3, 4, 0) to (5, 6, 0).
  local.GetTransform().SetParent(&anchor.GetTransform(), false);

  EXPECT_THAT(kept.GetTransform().Position(), Near(Vector3{5.0F, 4.0F, 0.0F}));
  EXPECT_THAT(kept.GetTransform().LocalPosition(), Near(Vector3{1.0F, 0.0F, 0.0F}));
  EXPECT_THAT(kept.GetTransform().LocalScale(), Near(Vector3{0.5F, 0.5F, 0.5F}));
  EXPECT_THAT(local.GetTransform().LocalPosition(), Near(Vector3{1.0F, 1.0F, 0.0F}));
  EXPECT_THAT(local.GetTransform().Position(), Near(Vector3{5.0F, 6.0F, 0.0F}));
  // Both objects left the scene's root list when they were parented, so only the anchor is
  // counted.
  EXPECT_EQ(SceneManager::Main().ActiveScene().RootCount(), 1U);

  // Without a second argument the world values are kept, so the position doesn't move as the
  // object becomes a root again.
  kept.GetTransform().SetParent(nullptr);
  EXPECT_EQ(kept.Parent(), nullptr);
  EXPECT_THAT(kept.GetTransform().Position(), Near(Vector3{5.0F, 4.0F, 0.0F}));
  EXPECT_EQ(SceneManager::Main().ActiveScene().RootCount(), 2U);
}

// World values are remembered between changes: after any change to an ancestor, the grandchild
// (asked before the change) answers as a chain built afresh in the changed shape.
TEST_F(TransformTest, WorldValuesAskedEarlierFollowEveryChangeUpTheChain) {
  struct Change {
    const char* name;
    std::function<void(Transform& top, Transform& middle, Transform& other)> apply;
  };
  // The changes touch the leaf only through its ancestors: through the top's local values, through
  // the middle's world values, and through a new parent or none. The leaf itself is never written,
  // so a stale answer can only come from a remembered value.
  const std::vector<Change> changes{
      {"top moved", [](Transform& top, Transform&, Transform&) { top.SetLocalPosition({4.0F, -1.0F, 2.0F}); }},
      {"top turned", [](Transform& top, Transform&, Transform&) { top.SetLocalEulerAngles({0.0F, 0.0F, 30.0F}); }},
      {"top scaled", [](Transform& top, Transform&, Transform&) { top.SetLocalScale({3.0F, 0.5F, 2.0F}); }},
      {"middle placed in the world", [](Transform&, Transform& middle, Transform&) { middle.SetPosition({7.0F, 7.0F, 1.0F}); }},
      {"middle turned in the world", [](Transform&, Transform& middle, Transform&) { middle.SetRotationZ(-45.0F); }},
      {"middle under another, world kept", [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, true); }},
      {"middle under another, local kept", [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
      {"middle made a root", [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
  };
  // A chain top > middle > leaf, and another parent, with no world value asked yet.
  const auto build = [](const std::string& tag) {
    // Each level has its own offset, and the upper two are also turned, so a link left out of the
    // chain shows up in the result.
    Object& top = Object::Create("Top" + tag);
    top.GetTransform().SetLocalPosition({1.0F, 2.0F, 0.5F});
    top.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
    top.GetTransform().SetLocalScale({2.0F, 2.0F, 1.0F});
    Object& middle = top.AddChild("Middle");
    middle.GetTransform().SetLocalPosition({1.0F, 0.0F, 1.0F});
    middle.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 10.0F});
    Object& leaf = middle.AddChild("Leaf");
    leaf.GetTransform().SetLocalPosition({0.0F, 3.0F, 1.0F});
    Object& other = Object::Create("Other" + tag);
    other.GetTransform().SetLocalPosition({-5.0F, 0.0F, 0.0F});
    other.GetTransform().SetLocalScale({0.5F, 0.5F, 0.5F});
    // The order is fixed as top, middle, leaf, other; the loop below relies on those indexes.
    return std::array<Transform*, 4>{&top.GetTransform(), &middle.GetTransform(), &leaf.GetTransform(),
                                     &other.GetTransform()};
  };
  for (const Change& change : changes) {
    // The two reads that follow make the leaf and the middle work out their world values before
    // the change. Without them nothing would be remembered, and the comparison would prove
    // nothing.
    const auto asked = build("Asked");
    (void)asked[2]->Position();
    (void)asked[1]->WorldMatrix();
    change.apply(*asked[0], *asked[1], *asked[3]);
    // The second chain gets the same change but is first read afterwards, so it can serve as the
    // reference without any numbers worked out by hand.
    const auto fresh = build("Fresh");
    change.apply(*fresh[0], *fresh[1], *fresh[3]);
    EXPECT_THAT(asked[2]->Position(), Near(fresh[2]->Position())) << change.name;
    EXPECT_FLOAT_EQ(asked[2]->RotationZ(), fresh[2]->RotationZ()) << change.name;
    EXPECT_THAT(asked[2]->LossyScale(), Near(fresh[2]->LossyScale())) << change.name;
    // A point away from the origin also exercises rotation and scale in the leaf's matrix, which
    // its position alone would not.
    EXPECT_THAT(asked[2]->TransformPoint({1.0F, 1.0F, 1.0F}), Near(fresh[2]->TransformPoint({1.0F, 1.0F, 1.0F})))
        << change.name;
  }
}

TEST_F(TransformTest, ParentingUnderItsOwnSubtreeIsRefused) {
  Object& root = Object::Create("Root");
  Object& child = root.AddChild("Child");
  // Accepting this would make a cycle, with each object the ancestor of the other. The call leaves
  // both links as they were and writes a log line.
  root.GetTransform().SetParent(&child.GetTransform());
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(child.Parent(), &root);
  EXPECT_TRUE(log_.Sink().Contains("own subtree"));
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Object& root = Object::Create("Root");
  Object& a = root.AddChild("A");
  root.AddChild("B");
  Object& c = root.AddChild("C");
  a.GetTransform().SetAsLastSibling();
  // The others close the gap: A, B, C becomes B, C, A, and moving C to the front then gives C, B,
  // A. Indexes count from zero, so A ends at 2.
  EXPECT_THAT(ChildNames(root.GetTransform()), ElementsAre("B", "C", "A"));
  c.GetTransform().SetAsFirstSibling();
  EXPECT_THAT(ChildNames(root.GetTransform()), ElementsAre("C", "B", "A"));
  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2U);
  EXPECT_EQ(root.GetTransform().Find("B"), &root.GetTransform().GetChild(1));
}

TEST_F(TransformTest, FindFollowsAPathOfNames) {
  Object& root = Object::Create("Root");
  // AddChild returns the new child, so the chained call puts Button under Panel and not under
  // Root.
  Object& deep = root.AddChild("Panel").AddChild("Button");
  EXPECT_EQ(root.GetTransform().Find("Panel/Button"), &deep.GetTransform());
  EXPECT_EQ(root.GetTransform().Find("Panel/Missing"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheComponents) {
  Object& hidden = Object::Create("Hidden");
  hidden.SetActive(false);
  Object& mover = Object::Create("Mover");
  mover.AddComponent<Probe>("m", &journal_);
  Take();
  mover.GetTransform().SetParent(&hidden.GetTransform());
  // The mover's own flag is still on; the hidden parent alone turns it off. Leaving that parent
  // enables it again without a second create hook.
  EXPECT_THAT(Take(), ElementsAre("m.disable"));
  mover.GetTransform().SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("m.enable"));
}

// Lookups by base class and by interface.
class IClickable {
 public:
  // The interface has no link to Component, so a search for it can't rely on the component
  // hierarchy and must look at the object's real type.
  virtual ~IClickable() = default;
  virtual void Click() = 0;
};

class Widget : public Component {};

// The second template argument puts Widget between Component and the class, which is why a search
// for Widget finds both Button and Label.
class Button final : public ComponentOf<Button, Widget>, public IClickable {
 public:
  void Click() override { ++clicks; }
  int clicks = 0;
};

class Label final : public ComponentOf<Label, Widget> {};

TEST_F(TransformTest, ComponentLookupsFindByClassBaseAndInterface) {
  Object& root = Object::Create("Root");
  Label& rootLabel = root.AddComponent<Label>();
  Object& panel = root.AddChild("Panel");
  Button& button = panel.AddComponent<Button>();
  Object& hidden = panel.AddChild("Hidden");
  Button& hiddenButton = hidden.AddComponent<Button>();
  // The tree is now root with a label, panel with a button, and a hidden object with a second
  // button. The hidden one must be found only by searches that ask for inactive objects.
  hidden.SetActive(false);

  EXPECT_EQ(root.GetComponent<Widget>(), &rootLabel);
  EXPECT_EQ(panel.GetComponent<IClickable>(), &button);
  EXPECT_EQ(root.GetComponent<Button>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<IClickable>(), &button);
  EXPECT_THAT(root.GetComponentsInChildren<Button>(), ElementsAre(&button));
  EXPECT_THAT(root.GetComponentsInChildren<Button>(true), ElementsAre(&button, &hiddenButton));
  // The search covers the starting object as well as its descendants, in order from the top down.
  EXPECT_THAT(root.GetComponentsInChildren<Widget>(), ElementsAre(&rootLabel, &button));
  // The flag is passed because the search starts on an inactive object. It climbs past the panel,
  // which has no label, to the root.
  EXPECT_EQ(hidden.GetComponentInParent<Label>(true), &rootLabel);
  EXPECT_EQ(panel.GetComponentInParent<Label>(), &rootLabel);
  EXPECT_EQ(SceneManager::Main().FindFirstObjectOfType<Button>(), &button);
  EXPECT_EQ(SceneManager::Main().FindObjectsOfType<Button>(true).size(), 2U);

  // The handle is typed by the interface alone, yet it still turns empty once the component behind
  // it is destroyed with its object.
  const Handle<IClickable> clickable = &button;
  clickable->Click();
  EXPECT_EQ(button.clicks, 1);
  panel.Destroy();
  Frame();
  EXPECT_FALSE(clickable);
}

TEST_F(TransformTest, ComponentLookupsAnsweredEarlierFollowLaterAdditionsAndCopies) {
  Object& root = Object::Create("Root");
  Label& label = root.AddComponent<Label>();
  // Both questions are asked early on purpose, one with no match and one with a match, so an
  // answer remembered from here would show up as wrong or stale below.
  ASSERT_EQ(root.GetComponent<IClickable>(), nullptr);
  ASSERT_EQ(root.GetComponent<Widget>(), &label);
  Button& button = root.AddComponent<Button>();
  EXPECT_EQ(root.GetComponent<IClickable>(), &button) << "a kind missing before is found once added";
  // Button is a Widget too, but it was added after the label, and the first match in component
  // order wins.
  EXPECT_EQ(root.GetComponent<Widget>(), &label) << "the first in order still answers";

  Object& copy = Object::Instantiate(root);
  // The copy must answer with its own components; an answer carried over from the original would
  // point into another object.
  EXPECT_NE(copy.GetComponent<Widget>(), &label);
  EXPECT_EQ(copy.GetComponent<Widget>(), &copy.ComponentAt(0));
  // ComponentAt gives a Component, which is unrelated to the interface, so a dynamic_cast is
  // needed to cross over to the pointer that the lookup returns.
  EXPECT_EQ(copy.GetComponent<IClickable>(), dynamic_cast<IClickable*>(&copy.ComponentAt(1)));
}

}  // namespace
}  // namespace stage::testing
