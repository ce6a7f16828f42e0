/*
 * Turns a JSON skeleton into one shared, read-only object, or into a failure text that names the
 * place at fault. Bones, slots, events, skins and animations are read in that order, because later
 * parts refer to earlier ones by name and those names become indices. The readers throw on bad
 * input and Parse catches it at the edge, so no half-filled object gets out. Afterwards the Find
 * methods look names up; the pointers they return point into this data, so they last only as long
 * as it does.
 */
#include "stage/anim/SkeletonData.h"

#include <fmt/format.h>
#include <algorithm>

#include "stage/anim/SkeletonJson.h"

namespace stage {

using skeleton_json::FormatError;

// The range check lets a caller pass the -1 that FindSlot gives for an unknown name and get null
// back. The maps compare with std::less<>, so the name is looked up without building a string.
const Attachment* Skin::Find(int slot, std::string_view attachment) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
  const auto& entries = slots[static_cast<std::size_t>(slot)];
  const auto found = entries.find(attachment);
  return found != entries.end() ? &found->second : nullptr;
}

Result<std::shared_ptr<const SkeletonData>> SkeletonData::Parse(std::string_view text, std::string source) {
  Result<Json> json = ParseJson(text);
  // The failure text still needs source, so it is moved only once the JSON has parsed.
  if (!json) return Result<std::shared_ptr<const SkeletonData>>::Fail(fmt::format("{}: {}", source, json.Error()));
  return Parse(json.Value(), std::move(source));
}

Result<std::shared_ptr<const SkeletonData>> SkeletonData::Parse(const Json& json, std::string source) {
  auto data = std::make_shared<SkeletonData>();
  data->source_ = std::move(source);
  try {
    if (!json.is_object()) throw FormatError(fmt::format("{}: the skeleton must be a JSON object", data->source_));
    data->ParseBones(json);
    data->ParseSlots(json);
    if (json.contains("events")) {
      for (const Json& name : skeleton_json::RequireArray(json, "events", data->source_)) {
        if (!name.is_string()) throw FormatError(fmt::format("{}: event names must be strings", data->source_));
        data->events_.insert(name.get<std::string>());
      }
    }
    data->ParseSkins(json);
    data->ParseAnimations(json);
  } catch (const FormatError& error) {
    return Result<std::shared_ptr<const SkeletonData>>::Fail(error.what());
  } catch (const Json::exception& error) {
    // The JSON library's own exceptions do not name the asset, so the source is put in front; the
    // FormatErrors thrown in these readers already start with it.
    return Result<std::shared_ptr<const SkeletonData>>::Fail(fmt::format("{}: {}", data->source_, error.what()));
  }
  return Result<std::shared_ptr<const SkeletonData>>::Ok(std::move(data));
}

// A bone's index is its place in the array, and parents and slots store that index. With bones
// root, arm and hand, where hand names arm as its parent, hand gets parent 1.
void SkeletonData::ParseBones(const Json& json) {
  const Json& bones = skeleton_json::RequireArray(json, "bones", source_);
  if (bones.empty()) throw FormatError(fmt::format("{}: needs at least one bone", source_));
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const std::string where = fmt::format("{} bone {}", source_, i);
    BoneData bone;
    bone.name = skeleton_json::Text(bones[i], "name", where);
    if (FindBone(bone.name) >= 0) throw FormatError(fmt::format("{}: duplicate bone \"{}\"", where, bone.name));
    if (bones[i].contains("parent")) {
      const std::string parent = skeleton_json::Text(bones[i], "parent", where);
      // This bone is not in bones_ yet, so naming itself or a later bone finds nothing and is
      // refused. The first bone fails here with any parent, so bone 0 is always the root.
      bone.parent = FindBone(parent);
      // Parents must come first: world transforms are then one pass in order.
      if (bone.parent < 0) throw FormatError(fmt::format("{}: parent \"{}\" is not an earlier bone", where, parent));
    } else if (i != 0) {
      throw FormatError(fmt::format("{}: only the first bone may have no parent", where));
    }
    bone.position = {skeleton_json::Number(bones[i], "x", 0.0F, where),
                     skeleton_json::Number(bones[i], "y", 0.0F, where)};
    bone.rotationDegrees = skeleton_json::Number(bones[i], "rotation", 0.0F, where);
    bone.scale = {skeleton_json::Number(bones[i], "scaleX", 1.0F, where),
                  skeleton_json::Number(bones[i], "scaleY", 1.0F, where)};
    bone.length = skeleton_json::Number(bones[i], "length", 0.0F, where);
    bones_.push_back(std::move(bone));
  }
}

// Needs the bones in place to turn each bone name into an index. A file without slots is valid and
// gives an empty list. The attachment name is only stored here, as the skins are read later.
void SkeletonData::ParseSlots(const Json& json) {
  if (!json.contains("slots")) return;
  const Json& slots = skeleton_json::RequireArray(json, "slots", source_);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string where = fmt::format("{} slot {}", source_, i);
    SlotData slot;
    slot.name = skeleton_json::Text(slots[i], "name", where);
    if (FindSlot(slot.name) >= 0) throw FormatError(fmt::format("{}: duplicate slot \"{}\"", where, slot.name));
    const std::string bone = skeleton_json::Text(slots[i], "bone", where);
    slot.bone = FindBone(bone);
    if (slot.bone < 0) throw FormatError(fmt::format("{}: unknown bone \"{}\"", where, bone));
    slot.color = skeleton_json::ColorMember(slots[i], "color", Color::White, where);
    if (slots[i].contains("attachment")) slot.attachment = skeleton_json::Text(slots[i], "attachment", where);
    slots_.push_back(std::move(slot));
  }
}

void SkeletonData::ParseSkins(const Json& json) {
  // Added before the early return so that DefaultSkin, which takes the front element, works for a
  // file without skins. Each skin gets one map per slot, empty at first, so Skin::Find can index
  // it by slot number; the slots must be complete by now.
  skins_.push_back({kDefaultSkin, std::vector<std::map<std::string, Attachment, std::less<>>>(slots_.size())});
  if (!json.contains("skins")) return;
  const Json& skins = json.at("skins");
  if (!skins.is_object()) throw FormatError(fmt::format("{}: \"skins\" must be an object", source_));
  for (const auto& [skinName, slotsJson] : skins.items()) {
    const std::string where = fmt::format("{} skin \"{}\"", source_, skinName);
    if (!slotsJson.is_object()) throw FormatError(fmt::format("{}: must be an object", where));
    // A "default" entry fills the skin made above rather than adding a second one. The pointer is
    // taken afresh for each skin, since push_back may move the vector's elements.
    Skin* skin = skinName == kDefaultSkin ? &skins_.front() : nullptr;
    if (skin == nullptr) {
      skins_.push_back({skinName, std::vector<std::map<std::string, Attachment, std::less<>>>(slots_.size())});
      skin = &skins_.back();
    }
    for (const auto& [slotName, attachments] : slotsJson.items()) {
      const int slot = FindSlot(slotName);
      if (slot < 0) throw FormatError(fmt::format("{}: unknown slot \"{}\"", where, slotName));
      if (!attachments.is_object())
        throw FormatError(fmt::format("{} slot \"{}\": must be an object", where, slotName));
      for (const auto& [attachmentName, attachment] : attachments.items()) {
        const std::string at = fmt::format("{} slot \"{}\" attachment \"{}\"", where, slotName, attachmentName);
        skin->slots[static_cast<std::size_t>(slot)].insert_or_assign(attachmentName,
                                                                     Attachment::Parse(attachmentName, attachment, at));
      }
    }
  }
}

void SkeletonData::ParseAnimations(const Json& json) {
  if (!json.contains("animations")) return;
  const Json& animations = json.at("animations");
  if (!animations.is_object()) throw FormatError(fmt::format("{}: \"animations\" must be an object", source_));
  for (const auto& [name, animation] : animations.items()) {
    // Animation::Parse is handed this object while it is still being built: bones, slots, events
    // and skins are there to look up, but animations_ is not complete.
    animations_.push_back(Animation::Parse(name, animation, *this, source_));
  }
  animationsByName_.resize(animations_.size());
  for (std::size_t i = 0; i < animations_.size(); ++i) animationsByName_[i] = i;
  // Sorts indices, not the animations, so Animations() keeps the order they were read in. If
  // animations_ held walk, attack, idle, the index would be 1, 2, 0. FindAnimation's binary search
  // relies on this order.
  std::stable_sort(animationsByName_.begin(), animationsByName_.end(),
                   [&](std::size_t a, std::size_t b) { return animations_[a].Name() < animations_[b].Name(); });
}

int SkeletonData::FindBone(std::string_view name) const {
  const auto found =
      std::find_if(bones_.begin(), bones_.end(), [&](const BoneData& bone) { return bone.name == name; });
  return found != bones_.end() ? static_cast<int>(found - bones_.begin()) : -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  const auto found =
      std::find_if(slots_.begin(), slots_.end(), [&](const SlotData& slot) { return slot.name == name; });
  return found != slots_.end() ? static_cast<int>(found - slots_.begin()) : -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  const auto found = std::find_if(skins_.begin(), skins_.end(), [&](const Skin& skin) { return skin.name == name; });
  return found != skins_.end() ? &*found : nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found =
      std::lower_bound(animationsByName_.begin(), animationsByName_.end(), name,
                       [&](std::size_t index, std::string_view wanted) { return animations_[index].Name() < wanted; });
  // lower_bound stops at the first name not less than the wanted one, which may be a different
  // name. With attack and idle present, asking for hit stops at idle, so the names must still be
  // compared.
  if (found == animationsByName_.end() || animations_[*found].Name() != name) return nullptr;
  return &animations_[*found];
}

float SkeletonData::DurationSeconds(std::string_view name) const {
  const Animation* animation = FindAnimation(name);
  return animation != nullptr ? animation->DurationSeconds() : 0.0F;
}

}  // namespace stage
