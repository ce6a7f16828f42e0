// Shared, immutable skeleton data read from a JSON asset: bones (parents before children), slots
// in draw order, skins of attachments by slot, animations and the declared event names.
//
// The file (y up, angles in degrees counter-clockwise, colours "RRGGBB" or "RRGGBBAA"):
//   "bones":  [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}]
//   "slots":  [{"name", "bone", "color", "attachment"}]                  (array order = draw order)
//   "events": ["hit", ...]
//   "skins":  {"default" | name: {slot: {attachment: {"type": "polygon", "points": [x, y, ...]}
//              | {"type": "circle", "x", "y", "radius"} | {"type": "line", "points", "width"}
//              | {"type": "mesh", "texture", "vertices", "uvs", "triangles"}, each with "color"}}}
//   "animations": {name: {"duration", "events": [{"time", "name"}],
//              "bones": {bone: {"rotate": [{"time", "angle"}], "translate" | "scale": [{"time", "x", "y"}]}},
//              "slots": {slot: {"color": [{"time", "color"}], "attachment": [{"time", "name" | null}]}}}}
//   Every key may carry "curve": "stepped" (hold until the next key); the default is linear.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stage/anim/Animation.h"
#include "stage/anim/Attachment.h"
#include "stage/base/Json.h"
#include "stage/base/Result.h"

namespace stage {

struct BoneData {
  std::string name;
  // -1 for the root.
  int parent = -1;
  Vector2 position;
  float rotationDegrees = 0.0F;
  Vector2 scale{1.0F, 1.0F};
  float length = 0.0F;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White;
  // Empty: the slot shows nothing until an animation or the game sets an attachment.
  std::string attachment;
};

// Attachments by slot and name; a skin other than "default" overrides the default skin's entries.
struct Skin {
  std::string name;
  std::vector<std::map<std::string, Attachment, std::less<>>> slots;

  [[nodiscard]] const Attachment* Find(int slot, std::string_view attachment) const;
};

class SkeletonData final {
 public:
  static constexpr const char* kDefaultSkin = "default";

  // `source` names the asset in error texts ("Skeletons/Sword").
  [[nodiscard]] static Result<std::shared_ptr<const SkeletonData>> Parse(const Json& json, std::string source);
  [[nodiscard]] static Result<std::shared_ptr<const SkeletonData>> Parse(std::string_view text, std::string source);

  [[nodiscard]] const std::string& Source() const { return source_; }
  [[nodiscard]] const std::vector<BoneData>& Bones() const { return bones_; }
  [[nodiscard]] const std::vector<SlotData>& Slots() const { return slots_; }
  [[nodiscard]] const std::vector<Skin>& Skins() const { return skins_; }
  [[nodiscard]] const std::vector<Animation>& Animations() const { return animations_; }

  // -1 / null when absent.
  [[nodiscard]] int FindBone(std::string_view name) const;
  [[nodiscard]] int FindSlot(std::string_view name) const;
  [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
  [[nodiscard]] const Skin& DefaultSkin() const { return skins_.front(); }
  [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;
  [[nodiscard]] bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
  // 0 when the animation is missing.
  [[nodiscard]] float DurationSeconds(std::string_view name) const;
  [[nodiscard]] bool HasEvent(std::string_view name) const { return events_.contains(name); }

 private:
  void ParseBones(const Json& json);
  void ParseSlots(const Json& json);
  void ParseSkins(const Json& json);
  void ParseAnimations(const Json& json);

  std::string source_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  // The default skin comes first, present even when the file defines none.
  std::vector<Skin> skins_;
  std::vector<Animation> animations_;
  // Indices into animations_ by name (the first of equal names first): units ask for their
  // animations by name several times a step.
  std::vector<std::size_t> animationsByName_;
  std::set<std::string, std::less<>> events_;
};

}  // namespace stage
