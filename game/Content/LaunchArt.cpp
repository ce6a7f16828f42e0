/*
 * Builds the shapes and widgets of the launch screens from code, without image files. Two families
 * of helpers do the work: Shaped puts coloured world-space shapes on child objects, layered by
 * sorting order, while the panel and label helpers make anchored rectangles on a canvas, layered
 * by the order they are created in. Battlefield and TitleArt compose whole pictures from them.
 * Objects are children of the parent passed in, and the returned references let callers adjust or
 * wire them further.
 */
#include "Content/LaunchArt.h"

#include <utility>
#include <vector>

#include "Content/CanvasExpand.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/render/Shape.h"
#include "stage/render/ShapeRenderer.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/Outline.h"

namespace Content::Art {
namespace {

using stage::Color;
using stage::Shape;
using stage::Vector2;

constexpr Color kSteel{0.84F, 0.87F, 0.92F, 1.0F};
constexpr Color kLeather{0.36F, 0.22F, 0.14F, 1.0F};
constexpr Color kSilhouette{0.07F, 0.06F, 0.10F, 1.0F};
constexpr Color kBlueArmy{0.26F, 0.52F, 0.96F, 1.0F};
constexpr Color kRedArmy{0.91F, 0.26F, 0.21F, 1.0F};
// Wider than the widest screen the camera can show, so no window size sees an edge.
constexpr float kFieldHalfWidth = 24.0F;

// A sky that darkens from the horizon up, as one mesh of horizontal bands.
Shape Sky() {
  // Rows run from bottom to top, because the loop joins each row to the one before it. Colours
  // belong to the vertices, so they blend between rows.
  const std::vector<std::pair<float, Color>> bands{{-5.0F, {0.99F, 0.62F, 0.32F, 1.0F}},
                                                   {-1.0F, {0.93F, 0.45F, 0.36F, 1.0F}},
                                                   {1.5F, {0.45F, 0.25F, 0.46F, 1.0F}},
                                                   {5.5F, {0.11F, 0.09F, 0.26F, 1.0F}}};
  std::vector<Shape::MeshVertex> vertices;
  std::vector<int> indices;
  for (std::size_t band = 0; band < bands.size(); ++band) {
    const auto& [y, color] = bands[band];
    vertices.push_back({{-kFieldHalfWidth, y}, color});
    vertices.push_back({{kFieldHalfWidth, y}, color});
    // The first row has nothing below it to join, so it only supplies vertices.
    if (band == 0) continue;
    // Index of this row's left vertex, as every row adds two. For band 1 it is 2, giving the
    // triangles 0, 1, 3 and 0, 3, 2: the lower edge with the upper right corner, then the rest of
    // the quad.
    const int top = static_cast<int>(band) * 2;
    indices.insert(indices.end(), {top - 2, top - 1, top + 1, top - 2, top + 1, top});
  }
  return Shape::Mesh(std::move(vertices), std::move(indices));
}

// A mountain range: peaks at the given heights, evenly spread, down to `baseY`.
Shape Range(const std::vector<float>& peaks, float baseY) {
  std::vector<Vector2> points{{-kFieldHalfWidth, baseY}};
  // One more gap than there are peaks keeps peaks off the outer edges, where the outline meets the
  // base. Eleven peaks over a width of 48 give a step of 4, so they stand at -20, -16 and so on up
  // to 20.
  const float step = 2.0F * kFieldHalfWidth / static_cast<float>(peaks.size() + 1);
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    points.push_back({-kFieldHalfWidth + step * static_cast<float>(i + 1), peaks[i]});
  }
  points.push_back({kFieldHalfWidth, baseY});
  return Shape::Polygon(std::move(points));
}

// A keep on the lane, its roof and banner in the army's colour; `facing` is +1 or -1.
void Keep(stage::Object& field, const std::string& name, float x, float facing, const Color& army) {
  stage::Object& keep = field.AddChild(name);
  // The parts below are placed relative to this point. The tower reaches 1.4 down from it, to -3.2
  // in the world, which is under the ground's top edge at -2.8, so the keep never seems to float.
  keep.GetTransform().SetLocalPosition({x, -1.8F, 0.0F});
  Shaped(keep, "Tower", Shape::Rectangle({1.5F, 2.8F}), kSilhouette, {0.0F, 0.0F, 0.0F}, -58);
  // Merlons sit at -0.55, 0 and 0.55. Their centre at 1.55, less half their height, is 1.4,
  // exactly the tower's top.
  for (int merlon = -1; merlon <= 1; ++merlon) {
    Shaped(keep, "Merlon", Shape::Rectangle({0.34F, 0.3F}), kSilhouette,
           {0.55F * static_cast<float>(merlon), 1.55F, 0.0F}, -58);
  }
  // The wall extends behind the keep, away from the side it faces, while the banner flies forward.
  // Multiplying x by `facing` mirrors both for the other army.
  Shaped(keep, "Wall", Shape::Rectangle({2.6F, 1.2F}), kSilhouette, {-0.9F * facing, -0.8F, 0.0F}, -58);
  Shaped(keep, "Gate", Shape::Polygon({{-0.3F, -1.0F}, {0.3F, -1.0F}, {0.3F, -0.3F}, {0.0F, -0.05F}, {-0.3F, -0.3F}}),
         army.WithAlpha(0.55F), {0.0F, 0.0F, 0.0F}, -57);
  Shaped(keep, "Window", Shape::Rectangle({0.22F, 0.42F}), kGold.WithAlpha(0.85F), {0.0F, 0.6F, 0.0F}, -57);
  Shaped(keep, "Pole", Shape::Rectangle({0.06F, 1.3F}), kSilhouette, {0.0F, 2.3F, 0.0F}, -58);
  // The 0.03 offset is half the pole's width, so the cloth starts at the pole's edge.
  Shaped(keep, "Banner", Shape::Polygon({{0.0F, 0.0F}, {0.9F * facing, -0.22F}, {0.0F, -0.45F}}), army,
         {0.03F * facing, 2.9F, 0.0F}, -57);
}

}  // namespace

// The name and shape are taken by value and moved on. The order alone decides what covers what
// here; every caller in the battlefield leaves z at 0.
stage::Object& Shaped(stage::Object& parent, std::string name, stage::Shape shape, const stage::Color& color,
                      stage::Vector3 position, int order) {
  stage::Object& object = parent.AddChild(std::move(name));
  object.GetTransform().SetLocalPosition(position);
  auto& renderer = object.AddComponent<stage::ShapeRenderer>();
  renderer.SetShape(std::move(shape));
  renderer.SetColor(color);
  renderer.SetSortingOrder(order);
  return object;
}

void MakeCanvas(stage::Object& root, int sortOrder) {
  root.AddComponent<stage::RectTransform>();
  auto& canvas = root.AddComponent<stage::Canvas>();
  canvas.SetSortOrder(sortOrder);
  canvas.SetReferenceResolution(kReferenceResolution);
  // Added last, when the canvas already has its reference resolution.
  root.AddComponent<CanvasExpand>();
}

stage::RectTransform& FullPanel(stage::Object& parent, std::string name, const stage::Color& color) {
  stage::RectTransform& rect = stage::RectTransform::Create(std::move(name), parent);
  rect.Stretch();
  rect.GetObject().AddComponent<stage::Image>().SetColor(color);
  return rect;
}

stage::RectTransform& Panel(stage::Object& parent, std::string name, const stage::Color& color, const Place& place,
                            float outline) {
  stage::RectTransform& rect = stage::RectTransform::Create(std::move(name), parent);
  // With both anchors at one point the size delta is the panel's actual size; with anchors apart
  // it would be added to the stretched size.
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  rect.GetObject().AddComponent<stage::Image>().SetColor(color);
  // At the default of 0 no Outline component is created at all.
  if (outline > 0.0F) {
    auto& frame = rect.GetObject().AddComponent<stage::Outline>();
    frame.SetColor(kInk);
    frame.SetEffectDistance(outline);
  }
  return rect;
}

stage::Text& Label(stage::Object& parent, std::string name, std::string text, int fontSize, const stage::Color& color,
                   const Place& place) {
  stage::RectTransform& rect = stage::RectTransform::Create(std::move(name), parent);
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  auto& label = rect.GetObject().AddComponent<stage::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(stage::TextAnchor::MiddleCenter);
  // Text stays on one line even when a translation is wider than the box.
  label.SetWrap(false);
  // Labels often cover the widget they name, as the play label does its whole button, and would
  // otherwise catch its taps.
  label.SetRaycastTarget(false);
  return label;
}

stage::Text& LocalizedLabel(stage::Object& parent, std::string name, std::string textId, int fontSize,
                            const stage::Color& color, const Place& place) {
  // The text starts out empty and is filled by the LocalizeText component from the id.
  stage::Text& label = Label(parent, std::move(name), "", fontSize, color, place);
  label.GetObject().AddComponent<Varnhold::UI::LocalizeText>(std::move(textId));
  return label;
}

void TitleArt(stage::Object& parent, const Place& place) {
  stage::RectTransform& title = stage::RectTransform::Create("TitleArt", parent);
  title.SetAnchors(place.anchor, place.anchor);
  title.SetSizeDelta(place.size);
  title.SetAnchoredPosition(place.position);
  // The swords are made before the plate, so the plate hides the point where they cross. Opposite
  // tilts give the two blades.
  for (const float tilt : {32.0F, -32.0F}) {
    stage::RectTransform& sword = stage::RectTransform::Create("Sword", title.GetObject());
    sword.SetSizeDelta({80.0F, 320.0F});
    sword.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, tilt});
    stage::Object& blade = sword.GetObject();
    // The parts are stacked along the sword's own y axis, so they tilt together with it. The blade
    // spans -80 to 170, the guard -93 to -79, the grip -137 to -93 and the pommel -158 to -134;
    // the small overlaps avoid gaps.
    Panel(blade, "Blade", kSteel, {{16.0F, 250.0F}, {0.0F, 45.0F}}, 2.0F);
    Panel(blade, "Fuller", kSteel.WithAlpha(0.6F), {{4.0F, 216.0F}, {0.0F, 36.0F}});
    Panel(blade, "Guard", kGold, {{84.0F, 14.0F}, {0.0F, -86.0F}}, 2.0F);
    Panel(blade, "Grip", kLeather, {{14.0F, 44.0F}, {0.0F, -115.0F}}, 2.0F);
    Panel(blade, "Pommel", kGold, {{24.0F, 24.0F}, {0.0F, -146.0F}}, 2.0F);
  }
  stage::Object& titleObject = title.GetObject();
  Panel(titleObject, "Plate", kInk.WithAlpha(0.78F), {{720.0F, 140.0F}, {0.0F, 0.0F}}, 4.0F);
  Panel(titleObject, "PlateTrim", kGold, {{700.0F, 4.0F}, {0.0F, -56.0F}});
  // Same text as the title, moved 5 right and 5 down, and created first so that the gold letters
  // lie over it.
  Label(titleObject, "TitleShadow", "VARNHOLD", 104, kInk, {{720.0F, 140.0F}, {5.0F, -5.0F}});
  Label(titleObject, "Title", "VARNHOLD", 104, kGold, {{720.0F, 140.0F}, {0.0F, 0.0F}});
}

void Battlefield(stage::Scene& scene) {
  stage::Object& field = scene.CreateObject("Battlefield");
  // Sorting orders rise from the sky at -100 to the lane at -51, all below 0, which leaves room
  // above for effects such as the embers at 10. White as the tint leaves the mesh's own colours
  // unchanged.
  Shaped(field, "Sky", Sky(), Color::White, {0.0F, 0.0F, 0.0F}, -100);
  Shaped(field, "SunGlow", Shape::Circle(2.9F, 48), {1.0F, 0.8F, 0.5F, 0.25F}, {0.0F, -1.1F, 0.0F}, -92);
  Shaped(field, "Sun", Shape::Circle(1.5F, 48), {1.0F, 0.88F, 0.58F, 1.0F}, {0.0F, -1.1F, 0.0F}, -91);
  // The ranges reach down to -5, below the ground's top edge, so their flat bases are hidden.
  Shaped(field, "FarMountains", Range({-0.4F, 1.2F, 0.1F, 1.8F, 0.3F, 1.0F, -0.2F, 1.5F, 0.4F, 0.9F, -0.3F}, -5.0F),
         {0.38F, 0.22F, 0.40F, 1.0F}, {0.0F, 0.0F, 0.0F}, -80);
  Shaped(field, "NearHills", Range({-1.6F, -0.9F, -1.8F, -1.1F, -1.9F, -1.2F, -1.7F, -0.8F, -1.5F}, -5.0F),
         {0.19F, 0.13F, 0.24F, 1.0F}, {0.0F, 0.0F, 0.0F}, -70);
  Keep(field, "BlueKeep", -5.4F, 1.0F, kBlueArmy);
  Keep(field, "RedKeep", 5.4F, -1.0F, kRedArmy);
  // Centred at -4 and 2.4 high, it covers -5.2 to -2.8. Its order, above the keeps' -58 and -57,
  // lets it hide their feet.
  Shaped(field, "Ground", Shape::Rectangle({2.0F * kFieldHalfWidth, 2.4F}), {0.11F, 0.09F, 0.13F, 1.0F},
         {0.0F, -4.0F, 0.0F}, -52);
  Shaped(field, "Lane", Shape::Rectangle({2.0F * kFieldHalfWidth, 0.35F}), {0.42F, 0.30F, 0.24F, 1.0F},
         {0.0F, -3.35F, 0.0F}, -51);
}

}  // namespace Content::Art
