/*
 * Checks how one side's starting record is read, down to its faction text and the limit on its
 * list of units.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Level/Starter.h"
#include "stage/base/Log.h"

namespace Engine::Strategy::Level {
namespace {

using Entities::FactionType;

// A faction text in the wrong case becomes Unknown. It is neither matched loosely nor given to one
// of the two sides.
TEST(StarterTest, FactionTextsAreCaseSensitive) {
  const std::pair<const char*, FactionType> cases[] = {{"ally", FactionType::Ally},
                                                       {"enemy", FactionType::Enemy},
                                                       {"Ally", FactionType::Unknown},
                                                       {"ENEMY", FactionType::Unknown},
                                                       {"neutral", FactionType::Unknown}};
  for (const auto& [text, faction] : cases) {
    EXPECT_EQ(Starter::FromJson(stage::Json{{"faction", text}}).FactionType, faction) << text;
  }
}

// Eight counts go in and the first six stay in their order, so the 7 and the 8 are lost. The cut
// happens while reading, and the capture must be open by then to see its log line.
TEST(StarterTest, StartingUnitsBeyondTheSixthKindAreDroppedWithALogLine) {
  stage::ScopedLogCapture log;
  const Starter starter = Starter::FromJson(stage::Json::parse(R"({"soldiers": [1, 2, 3, 4, 5, 6, 7, 8]})"));
  EXPECT_EQ(starter.Soldiers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(log.Sink().Contains("only the first 6 are created"));
}

}  // namespace
}  // namespace Engine::Strategy::Level
