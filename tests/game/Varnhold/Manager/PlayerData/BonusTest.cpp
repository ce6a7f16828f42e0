/*
 * Checks that six bonus counters are kept as one JSON record under a single key, with a fixed
 * member order. Start runs the service over the store first_, and the tests count writes and read
 * the stored text there. A second Start stands for a restart, with first_ carrying the record
 * across.
 */
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager::Testing {
namespace {

constexpr const char* kKey = "bonus_manager";

class BonusTest : public PlayerDataTest {
 protected:
  BonusManager& Start() { return StartService(bonus_, first_); }

  std::unique_ptr<BonusManager> bonus_;
};

TEST_F(BonusTest, FirstStartWritesSixZeros) {
  Start();
  EXPECT_EQ(first_.Writes(kKey), 1);
  EXPECT_EQ(first_.GetString(kKey, ""),
            R"({"BonusDamage":0,"BonusGiant":0,"BonusHealer":0,"BonusSwordman":0,"BonusSpearman":0,"BonusMiner":0})");
}

TEST_F(BonusTest, EachSetterSavesOnlyAChange) {
  struct Case {
    const char* member;
    void (BonusManager::*set)(std::int32_t);
    std::int32_t (BonusManager::*get)() const;
    std::int32_t value;
  };
  // The values are non-zero because each counter starts at 0, and setting 0 would be no change to
  // save.
  const Case cases[] = {{"BonusDamage", &BonusManager::SetBonusDamage, &BonusManager::BonusDamage, 5},
                        {"BonusGiant", &BonusManager::SetBonusGiant, &BonusManager::BonusGiant, 1},
                        {"BonusHealer", &BonusManager::SetBonusHealer, &BonusManager::BonusHealer, 2},
                        {"BonusSwordman", &BonusManager::SetBonusSwordman, &BonusManager::BonusSwordman, 10},
                        {"BonusSpearman", &BonusManager::SetBonusSpearman, &BonusManager::BonusSpearman, 10},
                        {"BonusMiner", &BonusManager::SetBonusMiner, &BonusManager::BonusMiner, 10}};
  auto& bonus = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // Start-up and the earlier rows have written too, so the count is cleared; two equal calls
    // must then add up to one write.
    first_.ClearWrites();
    (bonus.*c.set)(c.value);
    (bonus.*c.set)(c.value);
    EXPECT_EQ((bonus.*c.get)(), c.value);
    EXPECT_EQ(first_.Writes(kKey), 1);
    EXPECT_NE(first_.GetString(kKey, "").find("\"" + std::string(c.member) + "\":" + std::to_string(c.value)),
              std::string::npos);
  }
}

TEST_F(BonusTest, BoughtTroopsSurviveARestartAndTheMinerChangeIsLogged) {
  stage::ScopedLogCapture log;
  auto& bonus = Start();
  bonus.SetBonusSwordman(10);
  bonus.SetBonusHealer(2);
  bonus.SetBonusMiner(10);
  // The repeated value must not log again, so the log line follows a change and not the call.
  bonus.SetBonusMiner(10);
  EXPECT_EQ(log.Sink().Count("BonusMiner 10"), 1u);

  const auto& restarted = Start();
  EXPECT_EQ(restarted.BonusSwordman(), 10);
  EXPECT_EQ(restarted.BonusHealer(), 2);
  EXPECT_EQ(restarted.BonusMiner(), 10);
  // A counter that was not set comes back as 0, so the restored values did not slip into a
  // neighbouring member.
  EXPECT_EQ(restarted.BonusGiant(), 0);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
