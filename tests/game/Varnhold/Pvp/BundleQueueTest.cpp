/*
 * Checks how queued unit commands are packed into one message and read back from it. The tests
 * fill a queue through AddBundle, take the whole content with TakeSendBundle, which leaves the
 * queue empty, and turn the result into short lines through ReadSendBundle. Order is part of what
 * is checked: units keep the order in which they were first queued, and bundles keep their order
 * within a unit. The last test builds its message by hand, to show that a broken entry is dropped
 * without its neighbours.
 */
#include "Varnhold/Pvp/BundleQueue.h"

#include <gtest/gtest.h>

#include "Varnhold/Pvp/RoomField.h"
#include "stage/base/Log.h"

namespace Varnhold::Pvp {
namespace {

using stage::net::TypedObject;

TypedObject Data(std::string_view key, std::int32_t value) { return TypedObject().PutInt(key, value); }

// Unit id, then each bundle as "command:value of i".
std::vector<std::string> Flatten(const TypedObject& params) {
  // A missing value shows as -1. The suffix appears when the data does not carry its unit's id;
  // Data() does not put one in, so a line without the suffix proves that it was added on the way.
  std::vector<std::string> lines;
  ReadSendBundle(params, [&](const std::string& id, const std::string& command, const TypedObject& data) {
    lines.push_back(id + " " + command + ":" + std::to_string(data.GetInt(RoomField::ACTION_ANIMATION).value_or(-1)) +
                    (data.GetUtfString(RoomField::ENTITY_ID) == id ? "" : " no id"));
  });
  return lines;
}

TEST(BundleQueueTest, UnitsInFirstQueuedOrderAndContinuousStateLatestOnly) {
  BundleQueue queue;
  queue.AddBundle("B", "10", Data(RoomField::ACTION_ANIMATION, 1));
  queue.AddBundle("A", "8", Data(RoomField::ACTION_ANIMATION, 2));
  queue.AddBundle("B", "13", Data(RoomField::ACTION_ANIMATION, 3));
  queue.AddBundle("B", "10", Data(RoomField::ACTION_ANIMATION, 4));
  queue.AddBundle("B", "13", Data(RoomField::ACTION_ANIMATION, 5));
  const TypedObject params = queue.TakeSendBundle();
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(params.GetUtfString(RoomField::COMMAND), "17");
  // B was queued first, so all its bundles come before A's. The second "10" removes the first and
  // goes to the end as it stands then, giving 13:3, 10:4, 13:5, while both "13" bundles survive.
  EXPECT_EQ(Flatten(params), (std::vector<std::string>{"B 13:3", "B 10:4", "B 13:5", "A 8:2"}));
}

TEST(BundleQueueTest, TheHarnessKeepsOnlyTheLatestOfEveryCommand) {
  BundleQueue queue(BundleQueue::LatestOnly::EveryCommand);
  queue.AddBundle("A", "13", Data(RoomField::ACTION_ANIMATION, 1));
  queue.AddBundle("A", "13", Data(RoomField::ACTION_ANIMATION, 2));
  // The same command "13" that keeps both its values in the default mode is reduced to the later
  // one here.
  EXPECT_EQ(Flatten(queue.TakeSendBundle()), (std::vector<std::string>{"A 13:2"}));
}

TEST(BundleQueueTest, MalformedUnitsAndBundlesAreSkippedAlone) {
  const stage::ScopedLogCapture log;
  // Only the first of the three bundles is whole; the second lacks its data and the third its
  // command. The unit must still deliver the first.
  TypedObject good;
  good.PutUtfString(RoomField::ENTITY_ID, "OK")
      .PutObjectArray(RoomField::BUNDLE_LIST_OBJECT,
                      {TypedObject().PutUtfString(RoomField::BUNDLE_COMMAND, "10").PutObject(
                           RoomField::BUNDLE_DATA, Data(RoomField::ACTION_ANIMATION, 7)),
                       TypedObject().PutUtfString(RoomField::BUNDLE_COMMAND, "10"),
                       TypedObject().PutObject(RoomField::BUNDLE_DATA, {})});
  TypedObject noId;
  noId.PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, {});
  TypedObject noList;
  noList.PutUtfString(RoomField::ENTITY_ID, "X");
  TypedObject params;
  params.PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, {noId, noList, good});
  EXPECT_EQ(Flatten(params), (std::vector<std::string>{"OK 10:7"}));
  // A message without any unit list is read as empty, and the callback does not run.
  EXPECT_TRUE(Flatten(TypedObject()).empty());
}

}  // namespace
}  // namespace Varnhold::Pvp
