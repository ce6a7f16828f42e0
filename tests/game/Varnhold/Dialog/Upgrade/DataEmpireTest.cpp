/*
 * Checks how ParseEmpires turns JSON text into an EmpireMap. Wrong entries do not spoil the rest:
 * a mistyped value falls back to its default, a price that is not positive becomes kNoPrice, and
 * text that is not an object gives an empty map. The last test parses the shipped Configs/empire
 * resource, so it can fail through a change of data as well as of code.
 */
#include "Varnhold/Dialog/Upgrade/DataEmpire.h"

#include <gtest/gtest.h>

#include "stage/res/Resources.h"

namespace Varnhold::Dialog {
namespace {

TEST(DataEmpireTest, ReadsTalentsAndTroopsInArrayOrderWithExactMemberNames) {
  // "Header" does not match "header", so the second talent's header stays empty, and its text
  // value reads as 0. The bare 3 among the troops is skipped, which puts "Bows" at index 1.
  const EmpireMap empires = ParseEmpires(R"({"norse": {"name": "Norse", "price": 2500,
      "talent": [{"id": "embargo", "header": "Embargo", "icon": "a", "text": "slow", "value": 1.5},
                 {"id": "corruption", "Header": "ignored", "value": "mistyped"}],
      "troop": [{"icon": "t1", "text": "Axes"}, 3, {"icon": "t2", "text": "Bows"}]}})");
  ASSERT_EQ(empires.size(), 1U);
  const DataEmpire& norse = empires.at("norse");
  EXPECT_EQ(norse.Name, "Norse");
  EXPECT_EQ(norse.Price, 2500);
  ASSERT_EQ(norse.Talents.size(), 2U);
  EXPECT_EQ(norse.Talents[0].Id, "embargo");
  EXPECT_FLOAT_EQ(norse.Talents[0].Value, 1.5F);
  EXPECT_EQ(norse.Talents[1].Header, "");
  EXPECT_FLOAT_EQ(norse.Talents[1].Value, 0.0F);
  ASSERT_EQ(norse.Troops.size(), 2U);
  EXPECT_EQ(norse.Troops[1].Text, "Bows");
}

TEST(DataEmpireTest, AnEmpireWithoutAPositivePriceCannotBeBought) {
  const EmpireMap empires = ParseEmpires(R"({"a": {}, "b": {"price": 0}, "c": {"price": -1}})");
  for (const char* id : {"a", "b", "c"}) EXPECT_EQ(empires.at(id).Price, DataEmpire::kNoPrice) << id;
}

TEST(DataEmpireTest, TextThatIsNotAnObjectGivesNoEmpire) {
  for (const char* text : {"", "[1]", "{broken", "\"base\""}) EXPECT_TRUE(ParseEmpires(text).empty()) << text;
}

TEST(DataEmpireTest, TheShippedRecordHasTheBaseAndThePricedRomanEmpire) {
  const stage::Result<std::string> text = stage::Resources::LoadText("Configs/empire");
  ASSERT_TRUE(text);
  const EmpireMap empires = ParseEmpires(text.Value());
  ASSERT_TRUE(empires.contains("base"));
  ASSERT_TRUE(empires.contains("roman"));
  EXPECT_EQ(empires.at("roman").Price, 10000);
  EXPECT_FALSE(empires.at("roman").Talents.empty());
}

}  // namespace
}  // namespace Varnhold::Dialog
