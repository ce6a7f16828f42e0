#include "Content/LaunchArt.h"
#include "Content/LaunchBuilders.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/UI/Tutorial/Tutorial.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Content::Launch {

namespace {
constexpr stage::Color kShade{0.02F, 0.02F, 0.05F, 0.75F};
}  // namespace

void BuildTutorialOverlay(stage::Object& root) {
  Art::MakeCanvas(root, kTutorialSortOrder);
  auto& tutorial = root.AddComponent<Varnhold::UI::Tutorial>();
  tutorial.m_Canvas = &root;
  // The shade takes every tap but the lifted copy's, which sits inside it.
  stage::RectTransform& shade = Art::FullPanel(root, "Background", kShade);
  tutorial.m_Background = &shade.GetObject().AddComponent<stage::CanvasGroup>();
  tutorial.m_Background->SetAlpha(0.0F);
  // The hand's origin goes onto the button; the hand itself points at it from below right.
  stage::RectTransform& origin = stage::RectTransform::Create("Hand", shade.GetObject());
  stage::Image& hand = Menu::IconImage(origin.GetObject(), "Icon", Menu::kHandIcon, {{96.0F, 96.0F}, {44.0F, -52.0F}});
  hand.SetRaycastTarget(false);
  hand.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 40.0F});
  tutorial.m_Hand = &origin.GetObject();
}

}  // namespace Content::Launch
