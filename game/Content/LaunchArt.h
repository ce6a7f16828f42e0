// Drawing helpers shared by the launch content: UI canvases, panels and labels, and the dusk
// battlefield drawn behind the launch screen and the placeholder screens.
#pragma once

#include <string>

#include "stage/core/Object.h"
#include "stage/core/Scene.h"
#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace stage {
class Shape;
}

namespace Content::Art {

// The design resolution of every launch-content canvas; all of it stays on any screen.
inline constexpr stage::Vector2 kReferenceResolution{1280.0F, 720.0F};

inline constexpr stage::Color kGold{0.98F, 0.78F, 0.26F, 1.0F};
inline constexpr stage::Color kParchment{0.96F, 0.92F, 0.82F, 1.0F};
inline constexpr stage::Color kInk{0.09F, 0.07F, 0.12F, 1.0F};

// Where a widget sits: its anchor in the parent (both anchors at one point), its size, and the
// offset of its pivot (the centre) from that anchor.
struct Place {
  stage::Vector2 size;
  stage::Vector2 position;
  stage::Vector2 anchor{0.5F, 0.5F};
};

// Makes `root` a root canvas at the sort order, fitting kReferenceResolution to the screen.
void MakeCanvas(stage::Object& root, int sortOrder);
// A child spread over the whole parent.
stage::RectTransform& FullPanel(stage::Object& parent, std::string name, const stage::Color& color);
// A solid panel; `outline` above 0 draws a frame of kInk that thick around it.
stage::RectTransform& Panel(stage::Object& parent, std::string name, const stage::Color& color, const Place& place,
                            float outline = 0.0F);
// A label that lets taps through to what lies below it.
stage::Text& Label(stage::Object& parent, std::string name, std::string text, int fontSize, const stage::Color& color,
                   const Place& place);
// A label whose text is the translation of `textId`, written when it is created.
stage::Text& LocalizedLabel(stage::Object& parent, std::string name, std::string textId, int fontSize,
                            const stage::Color& color, const Place& place);
// A world-space shape on a new child at the local position, drawn at the sorting order.
stage::Object& Shaped(stage::Object& parent, std::string name, stage::Shape shape, const stage::Color& color,
                      stage::Vector3 position, int order);
// The game's name over two crossed swords.
void TitleArt(stage::Object& parent, const Place& place);
// The dusk battlefield in the world: sky, sun, mountains, the two armies' keeps and the lane.
void Battlefield(stage::Scene& scene);

}  // namespace Content::Art
