/*
 * Records which dealers are engaged with which receiver, one match per receiver address.
 * AddNewMatch and RemoveMatch edit the matches as fights start and stop, and GetNumOfDealer reads
 * the count. ProcessFighting then drops each pairing whose receiver is gone, whose dealer is dead
 * or whose distance has grown too large, and tells living dealers to let go. Keys are only
 * compared, never dereferenced; the handles tell whether a receiver or dealer still exists.
 */
#include "Engine/Manager/DefaultFightManager.h"

#include <algorithm>

namespace Engine::Manager {

using Components::DamageDealer;
using Components::DamageReceiver;

// The result points into matches_, so look it up again after anything that may add or erase
// matches.
DefaultFightManager::Match* DefaultFightManager::Find(const DamageReceiver* key) {
  const auto found =
      std::find_if(matches_.begin(), matches_.end(), [key](const Match& match) { return match.key == key; });
  return found == matches_.end() ? nullptr : &*found;
}

const DefaultFightManager::Match* DefaultFightManager::Find(const DamageReceiver* key) const {
  return const_cast<DefaultFightManager*>(this)->Find(key);
}

void DefaultFightManager::AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) {
  Match* match = Find(&receiver);
  if (match == nullptr) {
    // A receiver destroyed since its entry was made may share the address of this one: its stale
    // entry would otherwise be mistaken for the new receiver's.
    matches_.push_back({&receiver, stage::Handle<DamageReceiver>(&receiver), {}});
    match = &matches_.back();
  } else if (!match->receiver) {
    match->receiver = stage::Handle<DamageReceiver>(&receiver);
    match->dealers.clear();
  }
  // A dealer is held once per receiver, so repeated calls do not raise GetNumOfDealer.
  const bool held = std::any_of(match->dealers.begin(), match->dealers.end(),
                                [&dealer](const stage::Handle<DamageDealer>& held) { return held.Get() == &dealer; });
  if (!held) match->dealers.emplace_back(&dealer);
}

// May leave a match with no dealers; ProcessFighting erases it later.
void DefaultFightManager::RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) {
  Match* match = Find(&receiver);
  if (match == nullptr || !match->receiver) return;
  std::erase_if(match->dealers, [&dealer](const stage::Handle<DamageDealer>& held) { return held.Get() == &dealer; });
}

// Dealers that died since the last ProcessFighting are still counted.
int DefaultFightManager::GetNumOfDealer(const DamageReceiver& receiver) const {
  const Match* match = Find(&receiver);
  return match == nullptr || !match->receiver ? 0 : static_cast<int>(match->dealers.size());
}

void DefaultFightManager::ProcessFighting() {
  // Works from a copy of the keys, because a dealer's RemoveReceiver may change matches_ during
  // the walk.
  std::vector<const DamageReceiver*> keys;
  keys.reserve(matches_.size());
  for (const Match& match : matches_) keys.push_back(match.key);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const Match* match = Find(*key);
    if (match == nullptr) continue;
    const DamageReceiver* receiver = match->receiver.Get();
    const bool receiverGone = receiver == nullptr || !receiver->IsAlive() || receiver->IsBehindTheBase();
    // Going backwards, an erased dealer shifts only positions already handled.
    for (std::size_t index = match->dealers.size(); index-- > 0;) ProcessDealer(*key, index, receiverGone);
    EraseIfEmpty(*key);
  }
}

void DefaultFightManager::ProcessDealer(const DamageReceiver* key, std::size_t dealerIndex, bool receiverGone) {
  // Re-read at every position: the previous dealer's stop may have changed this list.
  Match* match = Find(key);
  if (match == nullptr || dealerIndex >= match->dealers.size()) return;
  DamageReceiver* receiver = match->receiver.Get();
  DamageDealer* dealer = match->dealers[dealerIndex].Get();
  const bool dealerAlive = dealer != nullptr && dealer->IsAlive();
  const bool keep = !receiverGone && receiver != nullptr && dealerAlive &&
                    dealer->IsStillInRange(*receiver, dealer->GetRangeByState(fightState_));
  if (keep) return;
  // Erased before the dealer is told, so a call back into this manager finds the pairing already
  // gone. The receiver passed on is null if it was destroyed.
  match->dealers.erase(match->dealers.begin() + static_cast<std::ptrdiff_t>(dealerIndex));
  if (dealerAlive) dealer->RemoveReceiver(receiver);
}

void DefaultFightManager::EraseIfEmpty(const DamageReceiver* key) {
  std::erase_if(matches_, [key](const Match& match) { return match.key == key && match.dealers.empty(); });
}

}  // namespace Engine::Manager
