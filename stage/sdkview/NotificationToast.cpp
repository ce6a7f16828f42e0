/*
 * Turns fired notifications into cards that pass through two lists: queued_ holds waiting messages
 * in order of arrival, and shown_ holds cards on screen, oldest first. Show and OnUpdate both end
 * in Promote, which moves messages into free places and then calls Stack to lay the cards out from
 * the top. Times come from the monotonic clock, so a card's life does not depend on game time.
 */
#include "stage/sdkview/NotificationToast.h"

#include <algorithm>

#include "stage/base/Clock.h"
#include "stage/core/Object.h"
#include "stage/sdk/NotificationScheduler.h"
#include "stage/sdkview/OverlayWidgets.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace stage::sdkview {
namespace {

constexpr Color kCard{0.13F, 0.14F, 0.17F, 0.95F};
constexpr Color kAccent{0.2F, 0.6F, 1.0F, 1.0F};
constexpr Color kBody{0.8F, 0.82F, 0.86F, 1.0F};
constexpr float kMarginUnits = 12.0F;
constexpr float kSpacingUnits = 8.0F;
constexpr float kMaxWidthUnits = 460.0F;
constexpr float kHeightUnits = 72.0F;
constexpr float kAccentUnits = 6.0F;
constexpr float kTextInsetUnits = 18.0F;

}  // namespace

NotificationToast& NotificationToast::Create(sdk::NotificationScheduler& scheduler) {
  Canvas& canvas = OverlayWidgets::MakeCanvas("NotificationToasts", OverlayWidgets::kToastSortOrder);
  NotificationToast& toast = canvas.GetObject().AddComponent<NotificationToast>();
  // The callback holds a reference to the toast, so the connection is bound to the toast's Life().
  toast.fired_ = scheduler.Fired().Connect(
      [&toast](const sdk::NotificationEntry& entry) { toast.Show(entry.title, entry.body); }, toast.Life());
  return toast;
}

// Even with a place free, the message goes through the queue, so it can't overtake one that is
// already waiting.
void NotificationToast::Show(std::string title, std::string body) {
  queued_.push_back({std::move(title), std::move(body)});
  Promote();
}

std::vector<std::string> NotificationToast::ShownTitles() const {
  std::vector<std::string> titles;
  for (const Shown& toast : shown_) titles.push_back(toast.title);
  return titles;
}

void NotificationToast::OnUpdate() {
  const double now = Clocks::Monotonic().NowSeconds();
  // Expired cards leave the list before Promote runs, so a waiting message can take a freed place
  // in the same update. A card destroyed by other means still holds its place until its time is
  // up.
  std::erase_if(shown_, [now](const Shown& toast) {
    if (toast.untilSeconds > now) return false;
    if (Object* object = toast.object.Get()) object->Destroy();
    return true;
  });
  Promote();
}

void NotificationToast::Promote() {
  const double now = Clocks::Monotonic().NowSeconds();
  // With kMaxShown at 3, five messages in quick succession give three cards and leave two in the
  // queue.
  while (shown_.size() < kMaxShown && !queued_.empty()) {
    Message message = std::move(queued_.front());
    queued_.pop_front();
    RectTransform& card =
        OverlayWidgets::Place(GetObject(), "Toast", {{0.5F, 1.0F}, {}, {kMaxWidthUnits, kHeightUnits}});
    OverlayWidgets::Panel(card, kCard);
    RectTransform& accent =
        OverlayWidgets::Place(card.GetObject(), "Accent", {{0.0F, 0.5F}, {}, {kAccentUnits, kHeightUnits}});
    OverlayWidgets::Panel(accent, kAccent);
    RectTransform& title = OverlayWidgets::Stretched(card.GetObject(), "Title");
    // The title takes the upper half of the card: from 72 * 0.5 = 36 units above the bottom to 6
    // below the top, 30 units high. The body mirrors it in the lower half.
    title.SetOffsetMin({kTextInsetUnits, kHeightUnits * 0.5F});
    title.SetOffsetMax({-kMarginUnits, -6.0F});
    OverlayWidgets::Label(title.GetObject(), message.title, 18, Color::White, TextAnchor::MiddleLeft);
    RectTransform& body = OverlayWidgets::Stretched(card.GetObject(), "Body");
    body.SetOffsetMin({kTextInsetUnits, 6.0F});
    body.SetOffsetMax({-kMarginUnits, -kHeightUnits * 0.5F});
    OverlayWidgets::Label(body.GetObject(), message.body, 15, kBody, TextAnchor::MiddleLeft);
    // The title is moved only now because the label above still reads it. The show time starts
    // here, so waiting in the queue doesn't shorten it.
    shown_.push_back({std::move(message.title), Handle<Object>(&card.GetObject()), now + kShowSeconds});
  }
  Stack();
}

// Runs on each update through Promote, so cards follow a resized window and close up when one
// above them expires. The tops lie at -12, -92 and -172 units, a step of 72 + 8. A canvas 400
// units wide gives cards of 400 - 24 = 376.
void NotificationToast::Stack() {
  const Canvas* canvas = GetObject().GetComponent<Canvas>();
  const float width =
      canvas == nullptr ? kMaxWidthUnits : std::min(kMaxWidthUnits, canvas->Rect().Size().x - 2.0F * kMarginUnits);
  float top = -kMarginUnits;
  for (const Shown& toast : shown_) {
    Object* object = toast.object.Get();
    if (object == nullptr) continue;
    RectTransform* rect = object->GetComponent<RectTransform>();
    rect->SetSizeDelta({width, kHeightUnits});
    rect->SetAnchoredPosition({0.0F, top});
    top -= kHeightUnits + kSpacingUnits;
  }
}

}  // namespace stage::sdkview
