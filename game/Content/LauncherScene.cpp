/*
 * Assembles the start screen in code: the world behind it, the services that outlive it, the
 * canvas with title, play button and loading bar, and last the launcher that controls them. The
 * helpers build the widgets and return references, which the builder then stores in the launcher's
 * fields. The widgets therefore have to exist before the launcher is wired, and creation order
 * also affects when components start.
 */
#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/LaunchContent.h"
#include "Varnhold/Manager/Audio/AudioPlayer.h"
#include "Varnhold/Manager/PlayerRecord/ConversionTimeSpend.h"
#include "Varnhold/Scene/Launcher.h"
#include "Varnhold/Scene/SceneLauncher.h"
#include "stage/core/Templates.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"

namespace Content::Launch {
namespace {

using Art::Place;

constexpr stage::Color kTrack{0.05F, 0.04F, 0.07F, 0.9F};
constexpr stage::Color kPlayGreen{0.20F, 0.63F, 0.26F, 1.0F};

// The bar's container (slid away before leaving) with its 538-wide track and the fill the
// launcher widens.
stage::RectTransform& LoadingBar(stage::Object& screen, stage::Image*& fill) {
  stage::RectTransform& bar = Art::Panel(screen, "LoadingBar", Art::kInk.WithAlpha(0.85F),
                                         {{572.0F, 40.0F}, {0.0F, 84.0F}, {0.5F, 0.0F}}, 3.0F);
  // The track is 17 narrower than the bar on each side: 572 less 538 is 34.
  stage::RectTransform& track = Art::Panel(bar.GetObject(), "Track", kTrack, {{538.0F, 20.0F}, {0.0F, 0.0F}});
  stage::RectTransform& fillRect = stage::RectTransform::Create("Fill", track.GetObject());
  // Anchor and pivot both lie on the left edge, so a growing width extends the fill to the right
  // only. With a centred pivot it would spread both ways.
  fillRect.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
  fillRect.SetPivot({0.0F, 0.5F});
  // Starts with no width; a full bar is as wide as the track, 538.
  fillRect.SetSizeDelta({0.0F, 20.0F});
  fillRect.SetAnchoredPosition({0.0F, 0.0F});
  // Handed back through the reference parameter, since the function already returns the bar.
  fill = &fillRect.GetObject().AddComponent<stage::Image>();
  fill->SetColor(Art::kGold);
  Art::LocalizedLabel(bar.GetObject(), "LoadingLabel", "loading", 24, Art::kParchment,
                      {{538.0F, 34.0F}, {0.0F, 40.0F}});
  return bar;
}

stage::Button& PlayButton(stage::Object& screen) {
  stage::RectTransform& rect = Art::Panel(screen, "PlayButton", kPlayGreen, {{300.0F, 92.0F}, {0.0F, -124.0F}}, 4.0F);
  auto& button = rect.GetObject().AddComponent<stage::Button>();
  // The button's graphic is the image that Panel put on the same object, so that image must exist
  // first.
  button.SetTargetGraphic(rect.GetObject().GetComponent<stage::Image>());
  // A pale strip along the top: its upper edge is at 27 + 15 = 42, 4 below the button's edge at
  // 46.
  Art::Panel(rect.GetObject(), "Highlight", stage::Color::White.WithAlpha(0.18F), {{292.0F, 30.0F}, {0.0F, 27.0F}});
  Art::LocalizedLabel(rect.GetObject(), "PlayLabel", "play", 46, stage::Color::White, {{300.0F, 92.0F}, {0.0F, 0.0F}});
  return button;
}

}  // namespace

void BuildLauncherScene(stage::Scene& scene) {
  Art::Battlefield(scene);
  BuildEmbers(scene);
  // Kept across scenes from here, so it comes alive after the scene's own objects (the launcher
  // among them); the start-up completion actions run in the order their components started.
  BuildManagerObject(scene);
  BuildUiRoot(scene);
  // The game's audio player lives from here on (it keeps itself across scenes); the audio service
  // finds it when it starts.
  scene.CreateObject("AudioPlayer").AddComponent<Varnhold::Manager::AudioPlayer>();
  (void)stage::Templates::Instantiate(kLoadingTemplate);
  // Created ahead of the launcher, which receives a pointer to the component below.
  stage::Object& timeSpendObject = scene.CreateObject("ConversionTimeSpend");
  auto& timeSpend = timeSpendObject.AddComponent<Varnhold::Manager::ConversionTimeSpend>();

  stage::Object& screen = scene.CreateObject("LaunchCanvas");
  Art::MakeCanvas(screen, kScreenSortOrder);
  Art::TitleArt(screen, {{720.0F, 140.0F}, {0.0F, -200.0F}, {0.5F, 1.0F}});
  Art::LocalizedLabel(screen, "Tagline", "launch_tagline", 30, Art::kParchment,
                      {{1100.0F, 40.0F}, {0.0F, -352.0F}, {0.5F, 1.0F}});
  stage::Button& play = PlayButton(screen);
  // Set by LoadingBar on the next line; the launcher gets it only after that.
  stage::Image* fill = nullptr;
  stage::RectTransform& bar = LoadingBar(screen, fill);
  // The text stays empty here and is reached through the launcher's versionText field. The box is
  // 360 wide and centred 190 left of the screen's right edge, so its right-aligned text ends 10
  // from that edge.
  stage::Text& version = Art::Label(screen, "VersionText", "", 20, Art::kParchment.WithAlpha(0.8F),
                                    {{360.0F, 30.0F}, {-190.0F, 24.0F}, {1.0F, 0.0F}});
  version.SetAlignment(stage::TextAnchor::MiddleRight);

  stage::Object& controller = scene.CreateObject("Launcher");
  controller.AddComponent<Varnhold::Scene::SceneLauncher>();
  auto& launcher = controller.AddComponent<Varnhold::Scene::Launcher>();
  launcher.loadingBar = &bar.GetObject();
  launcher.progress = fill;
  launcher.versionText = &version;
  launcher.m_ConversionTimeSpend = &timeSpend;
  // The click handler holds a handle instead of a plain pointer, so it can tell whether the
  // launcher still exists.
  const stage::Handle<Varnhold::Scene::Launcher> target(&launcher);
  // Passing the launcher's Life ties the connection to the launcher, which may be gone before the
  // button is. The test inside the handler makes a late click do nothing.
  play.onClick.Connect(
      [target] {
        if (target) target->OnPlayButtonClicked();
      },
      launcher.Life());
}

}  // namespace Content::Launch
