/*
 * Builds two canvases from code and returns plain pointers to the parts a test wants to drive or
 * inspect. Small helpers place an element by one anchor, add its component and hand back a
 * reference, so Build reads as a list of placements. Parents are made before their children, and
 * siblings made later lie on top, which the dialog relies on for its taps. Building also writes to
 * what it is given: the star sprite goes into the renderer's textures, and the current locale
 * changes.
 */
#include "UiDemoScene.h"

#include <string>

#include "stage/core/Object.h"
#include "stage/locale/Localization.h"
#include "stage/render/Renderer.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/HorizontalLayoutGroup.h"
#include "stage/ui/Mask.h"
#include "stage/ui/SafeArea.h"
#include "stage/ui/VerticalLayoutGroup.h"

namespace stage {
namespace {

// UiDemoSceneTest compares pixels with its own copies of these values, so a change here has to be
// made there too.
constexpr Color kGreen{0.1F, 0.8F, 0.2F, 1.0F};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1.0F};
constexpr Color kPanel{0.1F, 0.3F, 0.9F, 1.0F};
constexpr Color kRed{0.9F, 0.1F, 0.1F, 1.0F};
constexpr Color kBanner{0.9F, 0.5F, 0.1F, 1.0F};

// The anchor serves as both anchors and as the pivot, so the position is the distance between
// matching points of element and parent. {1, 1} with {-10, -10} puts the element's top-right
// corner 10 units in from the parent's top-right corner.
struct Place {
  Vector2 anchor;
  Vector2 position;
  Vector2 size;
};

RectTransform& Element(Object& parent, const std::string& name, const Place& place) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetPivot(place.anchor);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

Image& Panel(Object& parent, const std::string& name, const Place& place, const Color& color) {
  Image& image = Element(parent, name, place).GetObject().AddComponent<Image>();
  image.SetColor(color);
  return image;
}

RectTransform& Stretched(Object& parent, const std::string& name) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.Stretch();
  return rect;
}

Text& Label(Object& parent, const std::string& text, int size, const Color& color, TextAnchor alignment) {
  Text& label = Stretched(parent, "Label").GetObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(alignment);
  // The text covers its whole parent and would otherwise take the taps meant for the button,
  // toggle or field behind it.
  label.SetRaycastTarget(false);
  return label;
}

Canvas& MakeCanvas(const std::string& name, int sortOrder) {
  Object& object = Object::Create(name);
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortOrder(sortOrder);
  return canvas;
}

}  // namespace

// The objects belong to the active scene, not to the returned struct, so its pointers are good
// only as long as those objects exist.
UiDemoScene UiDemoScene::Build(Renderer& renderer, Localization& localization) {
  // Twice as wide as high, so that keeping its shape in a square box leaves visible gaps; the two
  // colours tell the left half from the right.
  renderer.Textures().Generate(kStarSprite, 32, 16, [](int x, int) {
    return x < 16 ? Color{1.0F, 0.9F, 0.1F, 1.0F} : Color{1.0F, 0.6F, 0.0F, 1.0F};
  });
  UiDemoScene scene;

  // Created first and drawn last: the sort order decides, not the creation order.
  scene.dialogs = &MakeCanvas("DialogCanvas", 10);
  scene.hud = &MakeCanvas("HudCanvas", 0);

  Object& hud = scene.hud->GetObject();
  // Placed on the canvas itself and not in the safe area, so the background also fills the strips
  // beside the notches.
  Stretched(hud, "Background").GetObject().AddComponent<Image>().SetColor(kBackground);
  Object& safe = Stretched(hud, "SafeArea").GetObject();
  safe.AddComponent<SafeArea>();

  Image& play = Panel(safe, "PlayButton", {{0, 1}, {10, -10}, {160, 60}}, kGreen);
  scene.play = &play.GetObject().AddComponent<Button>();
  Label(play.GetObject(), "Play", 28, Color::Black, TextAnchor::MiddleCenter);

  Image& sound = Panel(safe, "SoundToggle", {{1, 1}, {-10, -10}, {60, 60}}, kGrey);
  Image& check = Panel(sound.GetObject(), "Check", {{0.5F, 0.5F}, {}, {40, 40}}, kGreen);
  scene.sound = &sound.GetObject().AddComponent<Toggle>();
  scene.sound->SetCheckGraphic(&check);

  RectTransform& labels = Element(safe, "Labels", {{0, 0.5F}, {10, 60}, {300, 120}});
  labels.GetObject().AddComponent<VerticalLayoutGroup>();
  const std::array<const char*, 3> locales{"en", "ru", "ja"};
  for (std::size_t i = 0; i < locales.size(); ++i) {
    // Each label stores the string translated under the locale set here, so the three keep
    // different languages. The last one, ja, is still set when Build returns.
    localization.SetLocale(locales[i]);
    RectTransform& row = Element(labels.GetObject(), std::string("Label_") + locales[i], {{0, 1}, {}, {300, 40}});
    scene.labels[i] =
        &Label(row.GetObject(), localization.Translate("loading"), 24, Color::White, TextAnchor::MiddleLeft);
  }

  // Under the dialog's panel and wider than it: the sorting shows at both ends.
  Panel(safe, "Banner", {{0.5F, 0.5F}, {0, -40}, {400, 60}}, kBanner);

  scene.star = &Panel(safe, "Star", {{0.5F, 0.5F}, {0, 150}, {100, 100}}, Color::White);
  scene.star->SetSprite(kStarSprite);
  // In the 100 x 100 box the sprite is drawn 100 x 50, with 25 units empty above and below.
  scene.star->SetPreserveAspect(true);

  scene.radial = &Panel(safe, "Radial", {{0.5F, 0.5F}, {150, 150}, {80, 80}}, Color{1.0F, 0.0F, 1.0F, 1.0F});
  scene.radial->SetType(Image::Type::Filled);
  scene.radial->SetFillMethod(FillMethod::Radial360);
  scene.radial->SetFillOrigin(2);
  // A quarter of the circle from this origin fills the upper-right 40 x 40 of the 80 x 80 box.
  scene.radial->SetFillAmount(0.25F);

  Image& viewport = Panel(safe, "ScrollView", {{0, 0}, {10, 10}, {450, 120}}, kGrey);
  viewport.GetObject().AddComponent<Mask>();
  scene.scroll = &viewport.GetObject().AddComponent<ScrollRect>();
  scene.scroll->SetVertical(false);
  RectTransform& content = RectTransform::Create("Content", viewport.GetObject());
  content.SetAnchors({0, 0}, {0, 1});
  content.SetPivot({0, 0.5F});
  // Ten items of 100, nine gaps of 10 and a padding of 10 at either end: 1000 + 90 + 20 = 1110.
  // Changing the item count, size or spacing means changing this width, or the scroll range no
  // longer matches the row.
  content.SetSizeDelta({1110, 0});
  auto& row = content.GetObject().AddComponent<HorizontalLayoutGroup>();
  row.SetPadding({10, 10, 0, 0});
  row.SetSpacing(10);
  row.SetChildAlignment(TextAnchor::MiddleLeft);
  scene.scroll->SetContent(&content);
  // The items start at 10, 120, 230 and so on. The fifth starts at 450, exactly the viewport's
  // width, so it is hidden until the view scrolls.
  for (int i = 0; i < 10; ++i) {
    Image& item =
        Panel(content.GetObject(), "Item" + std::to_string(i), {{0, 1}, {}, {100, 100}}, i % 2 == 0 ? kRed : kPanel);
    item.GetObject().AddComponent<Button>();
  }

  Image& field = Panel(safe, "NameField", {{1, 0}, {-10, 10}, {200, 40}}, Color::White);
  scene.name = &field.GetObject().AddComponent<InputField>();
  Text& typed = Label(field.GetObject(), "", 20, Color::Black, TextAnchor::MiddleLeft);
  scene.name->SetTextComponent(&typed);
  scene.name->SetCaret(&Panel(typed.GetObject(), "Caret", {{0, 0}, {}, {2, 2}}, Color::Black));

  Object& dialogs = scene.dialogs->GetObject();
  // Everything in the dialog hangs below this one object, so deactivating it uncovers the HUD in
  // one step.
  scene.dialog = &Stretched(dialogs, "DialogPause").GetObject();
  scene.dialog->AddComponent<CanvasGroup>();
  Image& outside = Stretched(*scene.dialog, "Outside").GetObject().AddComponent<Image>();
  // A fully transparent image still takes taps, which lets the button below cover the screen
  // without being seen.
  outside.SetColor(Color::Clear);
  scene.outside = &outside.GetObject().AddComponent<Button>();
  // A later sibling of the outside area, not its child: it lies on top and takes its own taps, so
  // tapping the panel does not count as tapping outside.
  Image& panel = Panel(*scene.dialog, "Panel", {{0.5F, 0.5F}, {}, {300, 200}}, kPanel);
  Image& close = Panel(panel.GetObject(), "Close", {{1, 1}, {-5, -5}, {40, 40}}, kRed);
  scene.close = &close.GetObject().AddComponent<Button>();
  return scene;
}

}  // namespace stage
