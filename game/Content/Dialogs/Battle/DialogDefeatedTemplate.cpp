// The defeat dialog: four troop offers for the next battle, each bought with gems or a video, and
// the retry, upgrade and home buttons.
#include <array>

#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Engine/Entities/EntityType.h"
#include "Varnhold/Dialog/Battle/DialogDefeated.h"
#include "Varnhold/UI/Common/LocalizeText.h"

namespace Content::Dialogs {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::DefeatBonus;
using Varnhold::Dialog::DefeatedButton;

constexpr stage::Vector2 kWindow{980.0F, 580.0F};
constexpr stage::Vector2 kCard{220.0F, 300.0F};
constexpr stage::Color kCardColor{0.88F, 0.80F, 0.64F, 1.0F};
constexpr stage::Color kUpgradeBlue{0.36F, 0.56F, 0.92F, 1.0F};

// Builds one card and wires its DefeatedButton to the texts and buttons inside it. The title and
// description start empty and are reached through the component, while the figure is fixed here.
// The returned reference is to a component owned by the card's object.
DefeatedButton& Offer(stage::Object& window, DefeatBonus bonus, EntityType figure, float x) {
  stage::RectTransform& card = Art::Panel(window, "Offer", kCardColor, {kCard, {x, 50.0F}}, 3.0F);
  stage::Object& object = card.GetObject();
  auto& offer = object.AddComponent<DefeatedButton>();
  offer.bonusType = bonus;
  offer.title = &Art::Label(object, "Title", "", 26, Art::kInk, {{kCard.x - 12.0F, 36.0F}, {0.0F, kCard.y * 0.5F - 26.0F}});
  Menu::IconImage(object, "Figure", Battle::UnitIcon(figure), {{92.0F, 92.0F}, {0.0F, 52.0F}});
  offer.description = &Paragraph(object, "Description", 18, {{kCard.x - 20.0F, 76.0F}, {0.0F, -30.0F}});

  // Both ways to pay hang under one stretched child, so switching that child off hides the pair at
  // once and leaves the rest of the card alone.
  stage::Object& buttons = object.AddChild("Buttons");
  buttons.AddComponent<stage::RectTransform>().Stretch();
  // Two pills 96 wide, centred at -52 and 52, cover -100 to -4 and 4 to 100: a gap of 8 between
  // them and 10 to each edge of the 220 wide card.
  const stage::Vector2 half{96.0F, 56.0F};
  stage::Button& pay = PillButton(buttons, "ButtonGem", "", kGemBlue, {half, {-52.0F, -kCard.y * 0.5F + 38.0F}});
  Menu::IconImage(pay.GetObject(), "Gem", Battle::kGemIcon, {{36.0F, 36.0F}, {-24.0F, 0.0F}});
  Art::Label(pay.GetObject(), "Price", "15", 26, stage::Color::White, {{50.0F, 40.0F}, {18.0F, 0.0F}});
  stage::Button& video = PillButton(buttons, "ButtonVideo", "", kVideoGold, {half, {52.0F, -kCard.y * 0.5F + 38.0F}});
  Menu::IconImage(video.GetObject(), "Video", Battle::kVideoIcon, {{48.0F, 48.0F}, {0.0F, 0.0F}});
  offer.buttons = &buttons;
  offer.payButton = &pay;
  offer.adsButton = &video;

  // Shares the centre height of the two pills, -112, and would overlap them, so it starts hidden
  // and is handed to the offer as the counterpart of the buttons.
  stage::Text& bought = Art::LocalizedLabel(object, "Bought", "bought", 30, kButtonGreen,
                                            {{kCard.x - 20.0F, 56.0F}, {0.0F, -kCard.y * 0.5F + 38.0F}});
  bought.GetObject().SetActive(false);
  offer.bought = &bought.GetObject();
  return offer;
}

}  // namespace

// Adding the component is kept apart from the dressing, so a derived dialog can be added elsewhere
// and passed to the same layout.
void BuildDialogDefeated(stage::Object& root) { DressDialogDefeated(root, root.AddComponent<Varnhold::Dialog::DialogDefeated>()); }

void DressDialogDefeated(stage::Object& root, Varnhold::Dialog::DialogDefeated& dialog) {
  Battle::RegisterHudIcons();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindow);
  // The ribbon's text is given no key here; the dialog receives it to fill in.
  dialog.tryAgain = &Title(window, kWindow);
  // A skull on each side of the title ribbon.
  for (const float side : {-1.0F, 1.0F}) {
    Menu::IconImage(window, "Skull", Battle::kSkullIcon, {{72.0F, 72.0F}, {side * (kWindow.x * 0.28F + 56.0F), kWindow.y * 0.5F - 44.0F}});
  }

  struct OfferArt {
    DefeatBonus bonus;
    EntityType figure;
  };
  constexpr std::array<OfferArt, 4> kOffers{{{DefeatBonus::MinerArmy, EntityType::Miner},
                                             {DefeatBonus::Reinforcement, EntityType::Sword},
                                             {DefeatBonus::SpearMen, EntityType::Spear},
                                             {DefeatBonus::Giant, EntityType::Giant}}};
  // A card's width plus a gap of 16, so neighbouring cards stand 236 apart.
  const float step = kCard.x + 16.0F;
  for (std::size_t index = 0; index < kOffers.size(); ++index) {
    // Subtracting 1.5 centres four cards: x is -354, -118, 118 and 354. The outer edges reach 464,
    // inside the window's half width of 490.
    const float x = (static_cast<float>(index) - 1.5F) * step;
    // The cards are stored in table order, left to right, as pointers to components that live on
    // the window's children.
    dialog.defeatedButtons.emplace_back(&Offer(window, kOffers[index].bonus, kOffers[index].figure, x));
  }

  const stage::Vector2 button{260.0F, 84.0F};
  // 70 units above the window's lower edge: -290 + 70 = -220, below the cards, which end at -100.
  const float y = -kWindow.y * 0.5F + 70.0F;
  stage::Button& retry = PillButton(window, "ButtonRetry", "", kButtonGreen, {button, {-150.0F, y}});
  // The pill is made without a caption and given an empty label of its own, because the dialog
  // needs the text itself to write to.
  dialog.retry = &PillLabel(retry.GetObject(), "", button);
  dialog.buttonRetry = &retry;
  stage::Button& upgrade = PillButton(window, "ButtonUpgrade", "", kUpgradeBlue, {button, {150.0F, y}});
  dialog.upgradeText = &PillLabel(upgrade.GetObject(), "", button);
  dialog.buttonUpgrade = &upgrade.GetObject();
  // Takes exactly the place of the upgrade button and starts hidden, so one of the two should show
  // at a time. The dialog holds both as objects, which lets it switch the whole button and not
  // just its click.
  stage::Button& home = PillButton(window, "ButtonHome", "home", kUpgradeBlue, {button, {150.0F, y}});
  home.GetObject().SetActive(false);
  dialog.buttonHome = &home.GetObject();
}

}  // namespace Content::Dialogs
