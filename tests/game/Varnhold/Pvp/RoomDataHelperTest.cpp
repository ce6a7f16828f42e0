/*
 * Exercises the helper that packs room messages into a TypedObject and reads them back, plus its
 * id generator. Spawn data is built by the helper and then inspected by key, while the decoding
 * tests fill objects by hand so that they can hold malformed values. The readers under test return
 * optionals, and the cases pin which inputs read as none. Ids are drawn from whichever
 * stage::Random is currently shared.
 */
#include "Varnhold/Pvp/RoomDataHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include "stage/base/Random.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using stage::net::TypedObject;

TEST(RoomDataHelperTest, SpawnDataCarriesAPositionOnlyWhenGiven) {
  const TypedObject without = RoomDataHelper::CreateSpawnData(EntityType::Sword, FactionType::Ally);
  EXPECT_FALSE(without.ContainsKey(RoomField::VECTOR3));
  // The expected numbers are written out rather than cast from the enums, so renumbering Sword or
  // Ally, which would change the message, fails here.
  EXPECT_EQ(without.GetInt(RoomField::ENTITY_TYPE), 2);
  EXPECT_EQ(without.GetInt(RoomField::FACTION_TYPE), 1);
  const TypedObject with = RoomDataHelper::CreateSpawnData(EntityType::Archer, FactionType::Enemy, stage::Vector3{1, 2, 3});
  EXPECT_EQ(*with.GetFloatArray(RoomField::VECTOR3), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(RoomDataHelper::GetVector3(with), (stage::Vector3{1, 2, 3}));
  // An absent position reads as the zero vector, not as none. An optional equals a plain value
  // only when it holds one, so this also proves that a value came back.
  EXPECT_EQ(RoomDataHelper::GetVector3(without), stage::Vector3{});
}

TEST(RoomDataHelperTest, RandomIdsUseOnlyUpperCaseLettersAndDigits) {
  const std::string id = RoomDataHelper::GetRandomID(8);
  ASSERT_EQ(id.size(), 8U);
  // One id could miss a stray character by luck; 200 ids of 8 give 1600 samples.
  for (int i = 0; i < 200; ++i) {
    for (const char c : RoomDataHelper::GetRandomID(8)) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
    }
  }
}

TEST(RoomDataHelperTest, IdSequencesDifferBetweenFreshlySeededGenerators) {
  // Two devices each seed their generator once from entropy; a fixed seed would repeat the ids.
  stage::Random first;
  stage::Random second;
  std::string a;
  std::string b;
  {
    stage::Random::UseShared(&first);
    a = RoomDataHelper::GetRandomID(16);
    stage::Random::UseShared(&second);
    b = RoomDataHelper::GetRandomID(16);
    // Both generators are locals, so the shared pointer is cleared before they go out of scope.
    stage::Random::UseShared(nullptr);
  }
  EXPECT_NE(a, b);
}

// One message and, for four of its fields, whether the reader should yield a value. The flags are
// separate because a bad field must not spoil its neighbours.
struct DecodeCase {
  const char* name;
  TypedObject object;
  bool vectorValid;
  bool typeValid;
  bool factionValid;
  bool animationValid;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, RefusesWhatAPeerCannotHaveMeant) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(RoomDataHelper::GetVector3(c.object).has_value(), c.vectorValid);
  EXPECT_EQ(RoomDataHelper::GetEntityType(c.object).has_value(), c.typeValid);
  EXPECT_EQ(RoomDataHelper::GetFactionType(c.object).has_value(), c.factionValid);
  EXPECT_EQ(RoomDataHelper::GetAnimation(c.object).has_value(), c.animationValid);
}

// Puts in all four fields with their proper types, so that a row varies values alone: c is the
// entity type, h the faction and i the animation.
TypedObject With(std::vector<float> d, std::int32_t c, std::int32_t h, std::int32_t i) {
  TypedObject object;
  object.PutFloatArray(RoomField::VECTOR3, std::move(d))
      .PutInt(RoomField::ENTITY_TYPE, c)
      .PutInt(RoomField::FACTION_TYPE, h)
      .PutInt(RoomField::ACTION_ANIMATION, i);
  return object;
}

// NaN compares false with every number, so a plain range check would not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The rows fix the limits from both sides: type 14, faction 2 and animation 49 are accepted, while
// 15, 3 and 50 are refused. Zero is refused as a type or faction but is a valid animation. In the
// last row the numbers would be acceptable, but their stored types are wrong.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeTest,
    ::testing::Values(DecodeCase{"Valid", With({1, 2, 3}, 2, 1, 49), true, true, true, true},
                      DecodeCase{"ShortVector", With({1, 2}, 14, 2, 0), false, true, true, true},
                      DecodeCase{"NaNVector", With({1, kNaN, 3}, 1, 1, 0), false, true, true, true},
                      DecodeCase{"InfiniteVector", With({kInf, 0, 0}, 1, 1, 0), false, true, true, true},
                      DecodeCase{"OutOfRange", With({0, 0, 0}, 15, 3, 50), true, false, false, false},
                      DecodeCase{"Negative", With({0, 0, 0}, -1, -1, -1), true, false, false, false},
                      DecodeCase{"UnknownKindAndSide", With({0, 0, 0}, 0, 0, 0), true, false, false, true},
                      DecodeCase{"IllTyped", TypedObject()
                                                 .PutInt(RoomField::VECTOR3, 1)
                                                 .PutFloat(RoomField::ENTITY_TYPE, 2)
                                                 .PutBool(RoomField::FACTION_TYPE, true)
                                                 .PutUtfString(RoomField::ACTION_ANIMATION, "3"),
                                 false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomDataHelperTest, DamageMustBeFiniteAndNotNegative) {
  for (const float bad : {kNaN, kInf, -1.0F}) {
    EXPECT_FALSE(RoomDataHelper::GetDamage(TypedObject().PutFloat(RoomField::DAMAGE, bad)));
  }
  // An integer is refused rather than converted, even though 5 would be a valid amount.
  EXPECT_FALSE(RoomDataHelper::GetDamage(TypedObject().PutInt(RoomField::DAMAGE, 5)));
  // 12.5 has an exact binary form, so exact comparison is sound.
  EXPECT_EQ(RoomDataHelper::GetDamage(TypedObject().PutFloat(RoomField::DAMAGE, 12.5F)), 12.5F);
}

TEST(RoomDataHelperTest, MissingOrEmptyIdReadsAsNone) {
  EXPECT_FALSE(RoomDataHelper::GetEntityID(TypedObject()));
  EXPECT_FALSE(RoomDataHelper::GetEntityID(TypedObject().PutUtfString(RoomField::ENTITY_ID, "")));
  EXPECT_FALSE(RoomDataHelper::GetEntityID(TypedObject().PutInt(RoomField::ENTITY_ID, 4)));
  EXPECT_EQ(RoomDataHelper::GetEntityID(TypedObject().PutUtfString(RoomField::ENTITY_ID_ENEMY, "AB12"),
                                        RoomField::ENTITY_ID_ENEMY),
            "AB12");
}

}  // namespace
}  // namespace Varnhold::Pvp
