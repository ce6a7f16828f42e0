/*
 * Builds a simple titled screen: a battlefield backdrop, a canvas carrying the PlaceholderScreen
 * controller, and a card whose title is looked up from the caller's text id. The trim and labels
 * are children of the card, so they move with it.
 */
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/PlaceholderScreen.h"

namespace Content::Launch {

void BuildPlaceholderScreen(stage::Scene& scene, const std::string& titleId) {
  Art::Battlefield(scene);
  stage::Object& screen = scene.CreateObject("PlaceholderCanvas");
  Art::MakeCanvas(screen, kScreenSortOrder);
  screen.AddComponent<PlaceholderScreen>();
  stage::Object& card =
      Art::Panel(screen, "Card", Art::kInk.WithAlpha(0.86F), {{760.0F, 260.0F}, {0.0F, 40.0F}}, 4.0F).GetObject();
  Art::Panel(card, "Trim", Art::kGold, {{700.0F, 4.0F}, {0.0F, 20.0F}});
  Art::LocalizedLabel(card, "Title", titleId, 64, Art::kGold, {{740.0F, 90.0F}, {0.0F, 70.0F}});
  Art::LocalizedLabel(card, "Note", "screen_placeholder", 28, Art::kParchment, {{740.0F, 50.0F}, {0.0F, -40.0F}});
}

}  // namespace Content::Launch
