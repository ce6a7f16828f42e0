/*
 * Checks JSON parsing and compact writing, lookups that fall back to a default, and the naming of
 * enum values. Parsing reports failure in its result, and reading members never requires the
 * caller to check types first. The enum names meet the JSON part at the end, where they serve as
 * member keys.
 */
#include "stage/base/Json.h"

#include <gtest/gtest.h>

#include <map>

#include "stage/base/EnumNames.h"

namespace stage {
namespace {

// Bad text fails the test but still returns a null value, so the lines that follow can run.
Json Parsed(std::string_view text) {
  auto result = ParseJson(text);
  EXPECT_TRUE(result) << result.Error();
  return result ? result.Value() : Json();
}

TEST(JsonTest, ParseFailuresAreValuesWithAReason) {
  for (const std::string_view bad : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "\xFF"}) {
    const auto result = ParseJson(bad);
    EXPECT_FALSE(result) << bad;
    EXPECT_FALSE(result.Error().empty()) << bad;
  }
}

TEST(JsonTest, CompactOutputKeepsMemberOrder) {
  Json record = Json::object();
  record["winChain"] = 2;
  record["loseChain"] = 0;
  record["name"] = "a \"b\"";
  record["list"] = Json::array({1, 2.5, true});
  EXPECT_EQ(DumpCompact(record), R"({"winChain":2,"loseChain":0,"name":"a \"b\"","list":[1,2.5,true]})");
  // Members come out as z before a, in the order of the text and not sorted, and the white space
  // is gone.
  EXPECT_EQ(DumpCompact(Parsed(R"({ "z" : 1, "a" : { "y" : [ ], "b" : null } })")), R"({"z":1,"a":{"y":[],"b":null}})");
}

TEST(JsonTest, InvalidUtf8IsReplacedInsteadOfThrowing) {
  // The byte 0xFF cannot occur in valid UTF-8, so a strict writer would throw here.
  const Json text = std::string("bad \xFF byte");
  EXPECT_NO_THROW((void)DumpCompact(text));
}

// Widening 0.1f to double exposes its binary error as 0.10000000149011612. JsonFloat stores the
// double nearest to the short text instead, and casting that back gives the same float.
TEST(JsonTest, FloatMembersAreWrittenShort) {
  Json record = Json::object();
  record["speed"] = JsonFloat(0.1f);
  record["plain"] = 0.1f;
  EXPECT_EQ(DumpCompact(record), R"({"speed":0.1,"plain":0.10000000149011612})");
  EXPECT_EQ(static_cast<float>(JsonFloat(0.1f)), 0.1f);
}

// The type of the default decides what is accepted. An absent or null member, a wrong type, or a
// number outside the target's range all give the default, so one text can succeed for one type and
// fail for another: 9999999999 is too large for int but fits a 64-bit integer.
TEST(JsonTest, TolerantReadsFallBackToTheDefault) {
  const Json json = Parsed(R"({"int":5,"neg":-3,"float":2.75,"big":1e30,"huge":9999999999,"text":"hi",
                               "flag":true,"nothing":null,"object":{"k":1},"array":[1,"x",3.9]})");
  EXPECT_EQ(JsonValue(json, "int", 0), 5);
  EXPECT_EQ(JsonValue(json, "absent", 7), 7);
  EXPECT_EQ(JsonValue(json, "nothing", 7), 7);
  EXPECT_EQ(JsonValue(json, "text", 7), 7);
  EXPECT_EQ(JsonValue(json, "flag", 7), 7);
  // A fraction is cut and not rounded, so 2.75 reads as 2.
  EXPECT_EQ(JsonValue(json, "float", 0), 2);
  EXPECT_EQ(JsonValue(json, "big", 1), 1);
  EXPECT_EQ(JsonValue(json, "huge", 1), 1);
  EXPECT_EQ(JsonValue<std::int64_t>(json, "huge", 1), 9999999999);
  EXPECT_EQ(JsonValue<std::uint32_t>(json, "neg", 4U), 4U);
  EXPECT_FLOAT_EQ(JsonValue(json, "int", 0.0f), 5.0f);
  EXPECT_FLOAT_EQ(JsonValue(json, "big", 0.0f), 1e30f);
  EXPECT_FLOAT_EQ(JsonValue(Parsed(R"({"past":1e300})"), "past", 0.5f), 0.5f);
  EXPECT_DOUBLE_EQ(JsonValue(Parsed(R"({"past":1e300})"), "past", 0.5), 1e300);
  EXPECT_DOUBLE_EQ(JsonValue(json, "float", 0.0), 2.75);
  EXPECT_EQ(JsonValue(json, "text", ""), "hi");
  EXPECT_EQ(JsonValue(json, "int", "none"), "none");
  EXPECT_TRUE(JsonValue(json, "flag", false));
  // Numbers and booleans do not convert into each other, in either direction.
  EXPECT_FALSE(JsonValue(json, "int", false));
  EXPECT_EQ(JsonValue(json, "object", Json::object()), Parsed(R"({"k":1})"));
  EXPECT_EQ(JsonValue(json, "array", Json::object()), Json::object());
  // An element of the wrong type becomes 0 and keeps its place, so later elements do not shift.
  // 3.9 is cut to 3.
  EXPECT_EQ(JsonValue(json, "array", std::vector<int>{}), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(JsonValue(json, "object", std::vector<int>{9}), std::vector<int>{9});
  EXPECT_EQ(JsonValue(Json::array(), "int", 3), 3);
  EXPECT_EQ(JsonValue(Json(), "int", 3), 3);
}

// An exact name wins even when a member differing only in case comes earlier. Without an exact
// match, the first member that fits is taken, so DAMAGE finds the value 1.
TEST(JsonTest, MembersMatchExactlyFirstThenIgnoringCase) {
  const Json json = Parsed(R"({"Damage":1,"damage":2,"SPEED":3})");
  EXPECT_EQ(JsonValue(json, "damage", 0), 2);
  EXPECT_EQ(JsonValue(json, "Damage", 0), 1);
  EXPECT_EQ(JsonValue(json, "speed", 0), 3);
  EXPECT_EQ(FindMember(json, "missing"), nullptr);
  ASSERT_NE(FindMemberIgnoreCase(json, "DAMAGE"), nullptr);
  EXPECT_EQ(*FindMemberIgnoreCase(json, "DAMAGE"), 1);
}

// The gap between 1 and 10 leaves values without a name, which the test below uses.
enum class Booster { MinerHarder = 0, SwordRage = 1, Unknown = 10 };

const EnumNames<Booster> kBoosterNames{
    {Booster::MinerHarder, "MinerHarder"}, {Booster::SwordRage, "SwordRage"}, {Booster::Unknown, "Unknown"}};

TEST(JsonTest, EnumNamesKeyMapsByName) {
  EXPECT_EQ(kBoosterNames.Name(Booster::SwordRage), "SwordRage");
  // An unnamed value is written as its number, so it is not lost or mistaken for another.
  EXPECT_EQ(kBoosterNames.Name(static_cast<Booster>(4)), "4");
  EXPECT_EQ(kBoosterNames.Parse("SwordRage"), Booster::SwordRage);
  EXPECT_EQ(kBoosterNames.Parse("swordrage"), Booster::SwordRage);
  EXPECT_EQ(kBoosterNames.Parse("Sword"), std::nullopt);
  EXPECT_EQ(kBoosterNames.ParseOr("", Booster::Unknown), Booster::Unknown);

  const std::map<Booster, int> counts{{Booster::MinerHarder, 2}, {Booster::SwordRage, 0}};
  Json saved = Json::object();
  // The map is ordered by enum value, which fixes the order of the members written.
  for (const auto& [booster, count] : counts) saved[kBoosterNames.Name(booster)] = count;
  EXPECT_EQ(DumpCompact(saved), R"({"MinerHarder":2,"SwordRage":0})");
}

}  // namespace
}  // namespace stage
