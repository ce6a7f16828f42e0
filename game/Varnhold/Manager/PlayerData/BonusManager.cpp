/*
 * Keeps six bonus counters in memory and mirrors them in one saved JSON record. The kMembers table
 * drives both loading and saving, and the setters go through SetBonus, which writes the whole
 * record when a value really changes. Initialize has to run before any setter: a setter called
 * earlier would save the still unloaded zeros of the other counters over the stored ones.
 */
#include "Varnhold/Manager/PlayerData/BonusManager.h"

#include <string>

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

// A new counter needs an entry here, or it is neither loaded nor saved. The names are the stored
// keys, so renaming one makes existing records read 0 for it.
const std::array<BonusManager::Member, 6> BonusManager::kMembers = {{{"BonusDamage", &Data::BonusDamage},
                                                                      {"BonusGiant", &Data::BonusGiant},
                                                                      {"BonusHealer", &Data::BonusHealer},
                                                                      {"BonusSwordman", &Data::BonusSwordman},
                                                                      {"BonusSpearman", &Data::BonusSpearman},
                                                                      {"BonusMiner", &Data::BonusMiner}}};

BonusManager::BonusManager(DataManager& dataManager) : dataManager_(dataManager) {}

stage::Task<bool> BonusManager::Initialize() {
  if (!initializeTask_.Valid()) {
    data_ = Data{};
    if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kBonusManager))) {
      for (const auto& [name, member] : kMembers) data_.*member = stage::JsonValue(*saved, name, 0);
    }
    // Writing back completes the record: one saved without "BonusMiner" loads it as 0 and is
    // stored with all six members.
    Save();
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

// Setting 3 twice logs "BonusMiner 3" once, because the second call changes nothing.
void BonusManager::SetBonusMiner(std::int32_t value) {
  if (SetBonus(&Data::BonusMiner, value)) stage::Log::Info("BonusMiner " + std::to_string(value));
}

bool BonusManager::SetBonus(std::int32_t Data::*member, std::int32_t value) {
  if (!ChangeValue(data_.*member, value)) return false;
  Save();
  return true;
}

void BonusManager::Save() {
  stage::Json record = stage::Json::object();
  for (const auto& [name, member] : kMembers) record[std::string(name)] = data_.*member;
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kBonusManager), record);
}

}  // namespace Varnhold::Manager
