// The gift slot shared by the gift track's rows and its double prompt.
#pragma once

#include "Content/LaunchArt.h"
#include "Varnhold/Dialog/Gift/SubscriptionGiftTab.h"

namespace Content::Dialogs::Gift {

inline constexpr stage::Vector2 kSlotSize{128.0F, 148.0F};

// A slot card at `place`, its button on the card itself.
Varnhold::Dialog::SubscriptionGiftTab& GiftSlot(stage::Object& parent, std::string name, const Art::Place& place);

}  // namespace Content::Dialogs::Gift
