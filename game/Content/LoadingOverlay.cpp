/*
 * Builds the overlay shown over everything during loading: a splash with the title and a plain
 * panel with a text line, both under one canvas group. The builder only creates the parts and
 * passes them to the Loading component, which has them at hand to switch and fade.
 */
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "stage/ui/CanvasGroup.h"

namespace Content::Launch {

void BuildLoadingOverlay(stage::Object& root) {
  Art::MakeCanvas(root, kOverlaySortOrder);
  auto& group = root.AddComponent<stage::CanvasGroup>();
  // Fully transparent at first, so instantiating the overlay does not cover the screen.
  group.SetAlpha(0.0F);
  auto& overlay = root.AddComponent<Varnhold::Manager::Loading>();

  stage::Object& splash = Art::FullPanel(root, "Splash", Art::kInk).GetObject();
  Art::TitleArt(splash, {{720.0F, 140.0F}, {0.0F, 90.0F}});
  Art::LocalizedLabel(splash, "Tagline", "launch_tagline", 30, Art::kParchment, {{1100.0F, 40.0F}, {0.0F, -80.0F}});
  // Splash and loading panel both start inactive, so neither shows until it is switched on.
  splash.SetActive(false);

  stage::Object& panel = Art::FullPanel(root, "LoadingPanel", Art::kInk.WithAlpha(0.94F)).GetObject();
  Art::Panel(panel, "Rule", Art::kGold, {{420.0F, 4.0F}, {0.0F, -40.0F}});
  stage::Text& loadingText = Art::Label(panel, "LoadingText", "", 44, Art::kGold, {{700.0F, 64.0F}, {0.0F, 0.0F}});
  panel.SetActive(false);

  // A child of the root and created after both panels, so it is drawn over whichever is active.
  stage::Text& version = Art::Label(root, "VersionText", "", 20, Art::kParchment.WithAlpha(0.8F),
                                    {{360.0F, 30.0F}, {-190.0F, 24.0F}, {1.0F, 0.0F}});
  version.SetAlignment(stage::TextAnchor::MiddleRight);

  // Each pointer leads to a part of this same object tree, so the parts live as long as the
  // overlay does.
  overlay.canvasGroup = &group;
  overlay.splash = &splash;
  overlay.versionText = &version;
  overlay.loading = &panel;
  overlay.loadingText = &loadingText;
}

}  // namespace Content::Launch
