/*
 * Keeps the claim list and answers what can be claimed, with the saved text in the VIP record as
 * the lasting copy. An instance works on claims_, which Load() fills and Claim() changes and
 * writes back whole, so Load() must come before the first claim. The static helpers hold no claims
 * of their own and serve both the dialog and the menu's check. Saved text is treated as possibly
 * damaged: bad records are skipped and an empty result is replaced by a fresh list.
 */
#include "Varnhold/Dialog/Gift/GiftTrackProgress.h"

#include <algorithm>
#include <cmath>

#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "Varnhold/Utils/Epoch.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/base/TimeSpan.h"

namespace Varnhold::Dialog {

namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;

constexpr std::int32_t kGoldIcon = 0;
constexpr std::int32_t kGemIcon = 2;
constexpr std::int32_t kFirstBoosterIcon = 4;
constexpr std::int32_t kBigGold = 1000;
constexpr std::int32_t kBigGem = 50;

// Takes 64 bits so that a number from the save can be tested before it is narrowed.
[[nodiscard]] bool IsSlot(std::int64_t index) { return index >= 0 && index < GiftTrackProgress::kSlotCount; }

}  // namespace

const std::vector<float>& GiftTrackProgress::MenuCheckPoints() {
  // Position in the list is the slot number, so the order must match the tabs. A score of 54
  // passes 20.61 and 53.95 but not 87.33, which opens slots 0 and 1.
  static const std::vector<float> checkPoints{20.613335F, 53.946667F, 87.333336F, 120.64F, 154.0F, 187.30667F};
  return checkPoints;
}

std::string GiftTrackProgress::ListToText(const std::vector<RewardInfoSave>& list) {
  stage::Json array = stage::Json::array();
  for (const auto& record : list) {
    array.push_back(stage::Json{{"index", record.index}, {"isVip", record.isVip}, {"claimed", record.claimed}});
  }
  return array.dump();
}

std::vector<RewardInfoSave> GiftTrackProgress::ListFromText(const std::string& text) {
  std::vector<RewardInfoSave> list;
  // Parsing without exceptions: broken text yields a value that is not an array and falls into the
  // branch below.
  const stage::Json parsed = stage::Json::parse(text, nullptr, false);
  if (!parsed.is_array()) {
    stage::Log::Error("Gift track claims are not a list; starting without claims");
    return list;
  }
  for (const auto& item : parsed) {
    // The range is tested on the 64-bit value. Read straight into 32 bits, an index of 4294967296
    // could wrap to 0 and pass for the first slot.
    if (!item.is_object() || !item.contains("index") || !item["index"].is_number_integer() ||
        !IsSlot(item["index"].get<std::int64_t>())) {
      stage::Log::Error("Gift track claim dropped: " + item.dump());
      continue;
    }
    RewardInfoSave record;
    record.index = item["index"].get<std::int32_t>();
    // Missing flags fall back to false, so a record holding just an index reads as an unclaimed
    // normal gift.
    record.isVip = stage::JsonValue(item, "isVip", false);
    record.claimed = stage::JsonValue(item, "claimed", false);
    list.push_back(record);
  }
  return list;
}

std::vector<RewardInfoSave> GiftTrackProgress::FreshList() {
  std::vector<RewardInfoSave> list;
  for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
    list.push_back({slot, false, false});
    list.push_back({slot, true, false});
  }
  return list;
}

std::vector<State> GiftTrackProgress::SlotStates(const std::vector<float>& checkPoints, std::int32_t score) {
  std::vector<State> states;
  states.reserve(checkPoints.size());
  for (const float checkPoint : checkPoints) {
    // Reaching the checkpoint exactly is enough: a score of 50 makes a checkpoint of 50 Ready.
    states.push_back(checkPoint <= static_cast<float>(score) ? State::Ready : State::NotReady);
  }
  return states;
}

float GiftTrackProgress::BarWidth(float originWidth, std::int32_t score) {
  // For a width of 600, a score of 50 fills 0.25 and gives 150, while 250 is capped at 1 and gives
  // 600. A negative score is raised to zero width by the clamp below.
  const float fill = std::min(static_cast<float>(score) / kMaxScore, 1.0F);
  return std::clamp(originWidth * fill, 0.0F, originWidth);
}

std::int32_t GiftTrackProgress::GetIcon(RewardType type, std::int32_t amount, BoosterType booster) {
  switch (type) {
    case RewardType::Gold:
      // The threshold itself counts as big: 999 gold gives icon 0 and 1000 gives icon 1. Gems work
      // alike, with 49 giving icon 2 and 50 giving icon 3.
      return kGoldIcon + (amount >= kBigGold ? 1 : 0);
    case RewardType::Gem:
      return kGemIcon + (amount >= kBigGem ? 1 : 0);
    case RewardType::Booster: {
      // Booster value 3 gives icon 7. Value 8 would give 12, so from there on the fallback is
      // used.
      const std::int32_t icon = kFirstBoosterIcon + static_cast<std::int32_t>(booster);
      return icon < kFallbackIcon ? icon : kFallbackIcon;
    }
  }
  return kFallbackIcon;
}

std::string GiftTrackProgress::ResetCountdownText(const std::string& lastResetTime, const stage::DateTime& now) {
  const auto start = Manager::SavedRecord::ReadDate(lastResetTime, "lastResetTime");
  if (!start) return Utils::Epoch::GetDateString(0);
  const stage::TimeSpan remaining = *start + stage::TimeSpan::FromHours(Manager::VipDataManager::ResetHours) - now;
  // Part seconds are dropped, so 59.9 seconds left show as 59 and the last fraction of a second
  // already shows as due.
  const double seconds = std::floor(remaining.TotalSeconds());
  if (seconds <= 0.0) return Utils::Epoch::GetDateString(0);
  return Utils::Epoch::GetDateString(static_cast<std::int32_t>(seconds));
}

bool GiftTrackProgress::HasAvailableGift(const Manager::VipDataManager& vip) {
  // An empty save means nothing has been claimed yet. It skips the parser, which would log an
  // error for it.
  const std::vector<RewardInfoSave> claims =
      vip.GiftDataSave().empty() ? std::vector<RewardInfoSave>{} : ListFromText(vip.GiftDataSave());
  const auto states = SlotStates(MenuCheckPoints(), vip.ScoreSave());
  for (std::size_t slot = 0; slot < states.size(); ++slot) {
    if (states[slot] != State::Ready) continue;
    for (const bool isVip : {false, true}) {
      // A slot without a record counts as unclaimed, so a ready slot calls the player even before
      // a list was ever saved. One open gift in either row is enough.
      const bool claimed = std::any_of(claims.begin(), claims.end(), [&](const RewardInfoSave& record) {
        return record.index == static_cast<std::int32_t>(slot) && record.isVip == isVip && record.claimed;
      });
      if (!claimed) return true;
    }
  }
  return false;
}

bool GiftTrackProgress::Load() {
  // The reset check runs before the claims are read, so that the list loaded here belongs to the
  // current track.
  const bool reset = vip_.CheckToResetData();
  claims_ = vip_.GiftDataSave().empty() ? std::vector<RewardInfoSave>{} : ListFromText(vip_.GiftDataSave());
  // Also true when damaged text left no usable record; the fresh list then overwrites that text.
  if (claims_.empty()) {
    claims_ = FreshList();
    vip_.SetGiftDataSave(ListToText(claims_));
  }
  return reset;
}

// If the list holds duplicates of a slot, one claimed record is enough to block it.
bool GiftTrackProgress::IsClaimed(std::int32_t index, bool isVip) const {
  return std::any_of(claims_.begin(), claims_.end(), [&](const RewardInfoSave& record) {
    return record.index == index && record.isVip == isVip && record.claimed;
  });
}

bool GiftTrackProgress::Claim(std::int32_t index, bool isVip) {
  if (!IsSlot(index) || IsClaimed(index, isVip)) return false;
  const auto found = std::find_if(claims_.begin(), claims_.end(), [&](const RewardInfoSave& record) {
    return record.index == index && record.isVip == isVip;
  });
  // A list saved without this slot would otherwise lose the claim and offer the gift again.
  if (found == claims_.end()) {
    claims_.push_back({index, isVip, true});
  } else {
    found->claimed = true;
  }
  // Writes the whole list, not just the changed record. Called before Load(), this would replace
  // the stored claims with a list of one.
  vip_.SetGiftDataSave(ListToText(claims_));
  return true;
}

}  // namespace Varnhold::Dialog
