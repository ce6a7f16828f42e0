/*
 * Copies object trees and checks what the copy takes along and what it leaves behind.
 * BuildOriginal makes a root whose Holder points at itself, into its subtree and at an object
 * outside. Handles to copied objects must lead to their counterparts, while the others keep their
 * target. Plain fields, callbacks and the enabled state are carried over; subscriptions, message
 * handlers and the started state are not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "stage/base/Event.h"
#include "stage/core/Handle.h"

namespace stage::testing {
namespace {

using ::testing::ElementsAre;

// Fields of every kind a copied component carries.
class Holder final : public ComponentOf<Holder> {
 public:
  int count = 0;
  Handle<Object> self;
  Handle<Object> inside;
  Handle<Probe> insideProbe;
  Handle<Object> outside;
  std::vector<Handle<Object>> list;
  // Copied like any other value: the copy's function holds the same captures and so counts in the
  // same fixture member.
  std::function<void()> onClick;
  // Holds two kinds of handler: one set with Bind goes along with a copy, while those added with
  // Connect stay with the original.
  Event<int> clicked;
};

class NotCopyable final : public ComponentOf<NotCopyable> {
 public:
  // Declaring the deleted copy constructor suppresses the implicit default one, which AddComponent
  // needs here.
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
  NotCopyable& operator=(const NotCopyable&) = delete;
};

class InstantiateTest : public EngineTest {
 protected:
  // Root(Holder) -> Panel(Probe) -> Leaf; Holder points into the subtree and outside it.
  Object& BuildOriginal() {
    Object& root = Object::Create("Root");
    Holder& holder = root.AddComponent<Holder>();
    Object& panel = root.AddChild("Panel");
    Probe& probe = panel.AddComponent<Probe>("probe", &journal_);
    Object& leaf = panel.AddChild("Leaf");
    // Inactive and moved away from the origin, so a copy that fell back to defaults would show.
    leaf.SetActive(false);
    leaf.GetTransform().SetLocalPosition({1.0F, 2.0F, 3.0F});
    holder.count = 7;
    holder.self = &root;
    holder.inside = &panel;
    holder.insideProbe = &probe;
    holder.outside = outside_;
    // One handle to remap and one to keep, in a single container, to show that elements are
    // treated one by one.
    holder.list = {&leaf, outside_};
    holder.onClick = [this] { ++clicks_; };
    holder.clicked.Bind([this](int value) { raised_.push_back(value); });
    return root;
  }

  // The members of the base fixture are built first, so the engine exists when this creates its
  // object.
  Object* outside_ = &Object::Create("Outside");
  int clicks_ = 0;
  std::vector<int> raised_;
};

TEST_F(InstantiateTest, CopyRemapsHandlesIntoTheCopiedSubtreeAndKeepsTheRest) {
  Object& original = BuildOriginal();
  Holder& from = *original.GetComponent<Holder>();
  std::vector<int> subscriber;
  Connection subscription = from.clicked.Connect([&subscriber](int value) { subscriber.push_back(value); });
  // Drops the hooks of the original's Probe, leaving only those of the copy for the check below.
  Take();

  Object& copy = Object::Instantiate(original);
  Holder& to = *copy.GetComponent<Holder>();
  Object& copiedPanel = copy.GetTransform().GetChild(0).GetObject();
  Object& copiedLeaf = copiedPanel.GetTransform().GetChild(0).GetObject();

  EXPECT_NE(&copy, &original);
  EXPECT_EQ(to.count, 7);
  EXPECT_EQ(to.self.Get(), &copy);
  EXPECT_EQ(to.inside.Get(), &copiedPanel);
  // A handle to a component leads to the matching component of the copied object, not just to the
  // object.
  EXPECT_EQ(to.insideProbe.Get(), copiedPanel.GetComponent<Probe>());
  EXPECT_EQ(to.outside.Get(), outside_);
  EXPECT_THAT(to.list, ElementsAre(Handle<Object>(&copiedLeaf), Handle<Object>(outside_)));
  EXPECT_EQ(from.inside.Get(), &original.GetTransform().GetChild(0).GetObject());
  EXPECT_FALSE(copiedLeaf.ActiveSelf());
  EXPECT_EQ(copiedLeaf.GetTransform().LocalPosition(), (Vector3{1.0F, 2.0F, 3.0F}));
  // The copy is created and enabled within Instantiate; its start waits for the next frame, and
  // none has run.
  EXPECT_THAT(Take(), ElementsAre("probe.create", "probe.enable"));

  to.onClick();
  to.clicked.Raise(3);
  EXPECT_EQ(clicks_, 1);
  EXPECT_THAT(raised_, ElementsAre(3));
  EXPECT_TRUE(subscriber.empty()) << "a subscription to the original is not one to the copy";

  // The copy's bound handler is its own: ending the original's subscriptions leaves it.
  from.clicked.Clear();
  to.clicked.Raise(4);
  EXPECT_THAT(raised_, ElementsAre(3, 4));
}

TEST_F(InstantiateTest, CopyOfTheCopyOutlivesTheOriginal) {
  Object& original = BuildOriginal();
  Object& copy = Object::Instantiate(original);
  const Handle<Object> copiedPanel = copy.GetComponent<Holder>()->inside;
  original.Destroy();
  // Destroy takes effect during a frame. A handle still pointing into the original would be dead
  // after it.
  Frame();
  EXPECT_TRUE(copiedPanel);
  EXPECT_EQ(copiedPanel->Name(), "Panel");
}

TEST_F(InstantiateTest, InstantiatingAComponentGivesItsCounterpartUnderTheParent) {
  Object& original = BuildOriginal();
  Probe& probe = *original.GetComponentInChildren<Probe>();
  Object& parent = Object::Create("Parent");

  // Copies the whole object that owns the component, with Panel as the top of the copy, and
  // returns the matching component. Root and its Holder are not copied.
  Probe& copied = Object::Instantiate(probe, &parent);
  EXPECT_NE(&copied, &probe);
  EXPECT_EQ(copied.GetObject().Parent(), &parent);
  EXPECT_EQ(copied.GetObject().Name(), "Panel");
  EXPECT_EQ(copied.Tag(), "probe");
}

TEST_F(InstantiateTest, ComponentWithoutCopyIsLeftOutWithAnError) {
  Object& original = Object::Create("Original");
  original.AddComponent<NotCopyable>();
  original.AddComponent<Holder>();
  Object& copy = Object::Instantiate(original);
  // The component that cannot be copied is skipped and the rest of the object is still made, so
  // only Holder is left.
  EXPECT_EQ(copy.ComponentCount(), 1U);
  EXPECT_NE(copy.GetComponent<Holder>(), nullptr);
  EXPECT_TRUE(log_.Sink().Contains("has no copy constructor"));
}

TEST_F(InstantiateTest, CopyDoesNotCarryRuntimeState) {
  Object& original = Object::Create("Original");
  Probe& probe = original.AddComponent<Probe>("p", &journal_);
  probe.RegisterMessageHandler("Ping", [](const std::string&) {});
  // Lets the original start, so the test can show that this is not passed on.
  Frame();
  probe.SetEnabled(false);
  Take();

  Object& copy = Object::Instantiate(original);
  const Probe& copied = *copy.GetComponent<Probe>();
  // The disabled state is copied, so the copy is created without being enabled.
  EXPECT_FALSE(copied.Enabled());
  EXPECT_EQ(copied.FindMessageHandler("Ping"), nullptr);
  EXPECT_THAT(Take(), ElementsAre("p.create"));
  copy.GetComponent<Probe>()->SetEnabled(true);
  Frame();
  // The copy starts on its own account in its first enabled frame, although the original had
  // started long before.
  EXPECT_THAT(Take(), ElementsAre("p.enable", "p.start", "p.update", "p.late"));
}

}  // namespace
}  // namespace stage::testing
