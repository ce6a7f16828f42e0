/*
 * Pins how an updater orders its callbacks and what happens when the list changes while a pass is
 * running. The tests register callbacks that write to a local journal, run one pass by hand and
 * compare the journal, so call order and omissions both show. Both the begin and the update lists
 * run from the newest entry back to the oldest.
 */
#include "Engine/Components/Updater.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using ::testing::ElementsAre;

class UpdaterTest : public WorldTest {
 protected:
  Components::Updater& updater_ = UpdaterOf(Make<Sword>("Unit"));
};

TEST_F(UpdaterTest, TheLastRegisteredRunsFirstAndLateComersWaitForTheNextPass) {
  Journal order;
  updater_.OnBegin([&] { order.push_back("A"); }).OnBegin([&] { order.push_back("B"); }).OnBegin([&] {
    order.push_back("C");
    // Registering from inside a running callback changes the list being walked; the new entry
    // stays out of this pass.
    updater_.OnBegin([&] { order.push_back("late"); });
  });
  updater_.Begin();
  EXPECT_THAT(order, ElementsAre("C", "B", "A"));
  order.clear();
  updater_.End();
  EXPECT_TRUE(order.empty());
}

TEST_F(UpdaterTest, RemovalsDuringAPassNeitherSkipNorRepeatOthers) {
  Journal order;
  Components::Updater::CallbackId first = 0;
  Components::Updater::CallbackId self = 0;
  first = updater_.AddUpdateCallBack([&](float) { order.push_back("first"); });
  updater_.OnUpdate([&](float) { order.push_back("second"); });
  // Removes an entry below itself and then itself.
  self = updater_.AddUpdateCallBack([&](float) {
    order.push_back("remover");
    updater_.RemoveUpdateCallBack(first);
    updater_.RemoveUpdateCallBack(self);
  });
  updater_.OnUpdate([&](float delta) { order.push_back("top " + std::to_string(delta)); });

  updater_.ProcessUpdate(0.5F);
  // The entry named first is the oldest, so it would run last. The remover deletes it before its
  // turn, which is why it is missing already in this pass, while second still runs once.
  EXPECT_THAT(order, ElementsAre("top 0.500000", "remover", "second"));
  order.clear();
  updater_.ProcessUpdate(0.25F);
  EXPECT_THAT(order, ElementsAre("top 0.250000", "second"));
}

TEST_F(UpdaterTest, ACopiedUpdaterHasNoneOfTheOriginalsCallbacks) {
  int calls = 0;
  updater_.OnUpdate([&](float) { ++calls; });
  Components::Updater& copy = *stage::Object::Instantiate(updater_.GetObject()).GetComponent<Components::Updater>();
  copy.ProcessUpdate(1.0F);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Engine::testing
