// The gift track's rules apart from its screen: the claim list saved in the gift-track record,
// slot states by score, the score bar, the icons and the reset countdown. A claim is saved before
// the caller grants it, and a slot is claimed at most once per track.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Gift/RewardInfo.h"
#include "Varnhold/Manager/PlayerData/HourlyRewardSaveData.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "stage/base/DateTime.h"

namespace Varnhold::Dialog {

using State = Manager::HourlyRewardSaveData::State;

class GiftTrackProgress final {
 public:
  static constexpr std::int32_t kSlotCount = 6;
  static constexpr float kMaxScore = 200.0F;
  // Icons 0 to 11 follow the gift table; 12 is the plain gift box of boosters without an icon.
  static constexpr std::int32_t kFallbackIcon = 12;
  static constexpr std::int32_t kIconCount = 13;

  // The checkpoint scores the menu button judges by, matching the dialog's bar markers.
  [[nodiscard]] static const std::vector<float>& MenuCheckPoints();

  // The list as saved: compact JSON, members index, isVip, claimed in that order.
  [[nodiscard]] static std::string ListToText(const std::vector<RewardInfoSave>& list);
  // Records of a saved text; records outside the slots (a damaged or older save) are dropped with
  // a log line, and a text that is not a list reads as no records.
  [[nodiscard]] static std::vector<RewardInfoSave> ListFromText(const std::string& text);
  // Two unclaimed records per slot, the normal one first.
  [[nodiscard]] static std::vector<RewardInfoSave> FreshList();

  // Ready from each checkpoint the score has reached, else NotReady.
  [[nodiscard]] static std::vector<State> SlotStates(const std::vector<float>& checkPoints, std::int32_t score);
  // The filled part of the bar: full width at kMaxScore, never outside 0 .. originWidth.
  [[nodiscard]] static float BarWidth(float originWidth, std::int32_t score);
  [[nodiscard]] static std::int32_t GetIcon(Engine::Strategy::Subscription::RewardType type, std::int32_t amount,
                                            Engine::Strategy::BoosterType booster);
  // Time to the next reset from the saved start; "00:00:00" once due or for an unreadable start.
  [[nodiscard]] static std::string ResetCountdownText(const std::string& lastResetTime, const stage::DateTime& now);

  // Whether the menu's gift-track button should call: a gift of either row is reached by the
  // stored score and not claimed. It judges by the stored track as it is, without the twelve-hour
  // reset, which only the dialog applies.
  [[nodiscard]] static bool HasAvailableGift(const Manager::VipDataManager& vip);

  // The record must outlive this object.
  explicit GiftTrackProgress(Manager::VipDataManager& vip) : vip_(vip) {}

  // Applies the twelve-hour reset, then loads the claims; a missing list is saved fresh. True
  // when the track was reset.
  bool Load();
  [[nodiscard]] bool IsClaimed(std::int32_t index, bool isVip) const;
  // Marks and saves the claim; false (nothing saved) when it was claimed already or is out of range.
  [[nodiscard]] bool Claim(std::int32_t index, bool isVip);
  [[nodiscard]] const std::vector<RewardInfoSave>& Claims() const { return claims_; }

 private:
  Manager::VipDataManager& vip_;
  std::vector<RewardInfoSave> claims_;
};

}  // namespace Varnhold::Dialog
