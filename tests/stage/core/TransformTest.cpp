#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "stage/core/Handle.h"
#include "stage/core/Transform.h"

namespace stage::testing {
namespace {

using ::testing::ElementsAre;

MATCHER_P(Near, expected, "") {
  constexpr float kTolerance = 1e-4F;
  return std::abs(arg.x - expected.x) < kTolerance && std::abs(arg.y - expected.y) < kTolerance &&
         std::abs(arg.z - expected.z) < kTolerance;
}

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

  EXPECT_THAT(child.GetTransform().Position(), Near(Vector3{10.0F, 7.0F, 3.0F}));
  EXPECT_FLOAT_EQ(child.GetTransform().RotationZ(), 90.0F);
  EXPECT_THAT(child.GetTransform().LossyScale(), Near(Vector3{2.0F, 2.0F, 1.0F}));

  child.GetTransform().SetPosition({10.0F, 5.0F, 1.0F});
  EXPECT_THAT(child.GetTransform().LocalPosition(), Near(Vector3{0.0F, 0.0F, 0.0F}));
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

  kept.GetTransform().SetParent(&anchor.GetTransform(), true);
  local.GetTransform().SetParent(&anchor.GetTransform(), false);

  EXPECT_THAT(kept.GetTransform().Position(), Near(Vector3{5.0F, 4.0F, 0.0F}));
  EXPECT_THAT(kept.GetTransform().LocalPosition(), Near(Vector3{1.0F, 0.0F, 0.0F}));
  EXPECT_THAT(kept.GetTransform().LocalScale(), Near(Vector3{0.5F, 0.5F, 0.5F}));
  EXPECT_THAT(local.GetTransform().LocalPosition(), Near(Vector3{1.0F, 1.0F, 0.0F}));
  EXPECT_THAT(local.GetTransform().Position(), Near(Vector3{5.0F, 6.0F, 0.0F}));
  EXPECT_EQ(SceneManager::Main().ActiveScene().RootCount(), 1U);

  kept.GetTransform().SetParent(nullptr);
  EXPECT_EQ(kept.Parent(), nullptr);
  EXPECT_THAT(kept.GetTransform().Position(), Near(Vector3{5.0F, 4.0F, 0.0F}));
  EXPECT_EQ(SceneManager::Main().ActiveScene().RootCount(), 2U);
}

TEST_F(TransformTest, ParentingUnderItsOwnSubtreeIsRefused) {
  Object& root = Object::Create("Root");
  Object& child = root.AddChild("Child");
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
  EXPECT_THAT(ChildNames(root.GetTransform()), ElementsAre("B", "C", "A"));
  c.GetTransform().SetAsFirstSibling();
  EXPECT_THAT(ChildNames(root.GetTransform()), ElementsAre("C", "B", "A"));
  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2U);
  EXPECT_EQ(root.GetTransform().Find("B"), &root.GetTransform().GetChild(1));
}

TEST_F(TransformTest, FindFollowsAPathOfNames) {
  Object& root = Object::Create("Root");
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
  EXPECT_THAT(Take(), ElementsAre("m.disable"));
  mover.GetTransform().SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("m.enable"));
}

// Lookups by base class and by interface.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void Click() = 0;
};

class Widget : public Component {};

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
  hidden.SetActive(false);

  EXPECT_EQ(root.GetComponent<Widget>(), &rootLabel);
  EXPECT_EQ(panel.GetComponent<IClickable>(), &button);
  EXPECT_EQ(root.GetComponent<Button>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<IClickable>(), &button);
  EXPECT_THAT(root.GetComponentsInChildren<Button>(), ElementsAre(&button));
  EXPECT_THAT(root.GetComponentsInChildren<Button>(true), ElementsAre(&button, &hiddenButton));
  EXPECT_THAT(root.GetComponentsInChildren<Widget>(), ElementsAre(&rootLabel, &button));
  EXPECT_EQ(hidden.GetComponentInParent<Label>(true), &rootLabel);
  EXPECT_EQ(panel.GetComponentInParent<Label>(), &rootLabel);
  EXPECT_EQ(SceneManager::Main().FindFirstObjectOfType<Button>(), &button);
  EXPECT_EQ(SceneManager::Main().FindObjectsOfType<Button>(true).size(), 2U);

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
  ASSERT_EQ(root.GetComponent<IClickable>(), nullptr);
  ASSERT_EQ(root.GetComponent<Widget>(), &label);
  Button& button = root.AddComponent<Button>();
  EXPECT_EQ(root.GetComponent<IClickable>(), &button) << "a kind missing before is found once added";
  EXPECT_EQ(root.GetComponent<Widget>(), &label) << "the first in order still answers";

  Object& copy = Object::Instantiate(root);
  EXPECT_NE(copy.GetComponent<Widget>(), &label);
  EXPECT_EQ(copy.GetComponent<Widget>(), &copy.ComponentAt(0));
  EXPECT_EQ(copy.GetComponent<IClickable>(), dynamic_cast<IClickable*>(&copy.ComponentAt(1)));
}

}  // namespace
}  // namespace stage::testing
