/*
 * Turns a catalogue entry into a skeleton document, tests it and saves it. Build chooses the
 * figure or prop by kind, Check feeds the result to the runtime's parser, and Write stores it as
 * one line of JSON. The three share no state, so the caller has to run them in that order and stop
 * when Check returns text.
 */
#include "tools/skelgen/SkeletonWriter.h"

#include <algorithm>
#include <fstream>

#include "stage/anim/SkeletonData.h"
#include "tools/skelgen/HumanoidFigure.h"
#include "tools/skelgen/HumanoidMotions.h"
#include "tools/skelgen/Props.h"

namespace skelgen {

Json SkeletonWriter::Build(const SkeletonSpec& entry) {
  Json skeleton;
  switch (entry.kind) {
    case SkeletonKind::Humanoid: {
      const HumanoidFigure figure(entry.style);
      skeleton["bones"] = figure.Bones();
      skeleton["slots"] = figure.Slots();
      skeleton["events"] = Json::array({"hit"});
      skeleton["skins"] = figure.Skins(entry.skins);
      skeleton["animations"] = HumanoidMotions::All(entry.style);
      break;
    }
    case SkeletonKind::Statue: skeleton = Props::Statue(entry.skins); break;
    case SkeletonKind::Mine: skeleton = Props::Mine(); break;
    case SkeletonKind::Catapult: skeleton = Props::Catapult(entry.skins); break;
    case SkeletonKind::MagicEffect: skeleton = Props::MagicEffect(entry.skins); break;
    case SkeletonKind::HealingEffect: skeleton = Props::HealingEffect(entry.skins); break;
  }
  // The header is put in first and the parts are merged after it; the ordered JSON type keeps that
  // order, so the header leads the file.
  Json document = {{"skeleton", {{"name", entry.name}, {"generator", "skelgen placeholder"}}}};
  document.update(skeleton);
  return document;
}

std::string SkeletonWriter::Check(const SkeletonSpec& entry, const Json& skeleton) {
  const auto data = stage::SkeletonData::Parse(stage::Json(skeleton), "Skeletons/" + entry.name);
  if (!data) return data.Error();
  for (const stage::Animation& animation : data.Value()->Animations()) {
    const auto& events = animation.Events();
    const bool hasHit =
        std::any_of(events.begin(), events.end(), [](const auto& event) { return event.name == "hit"; });
    if (Catalogue::HasHit(animation.Name()) && !hasHit) {
      return "Skeletons/" + entry.name + ": animation \"" + animation.Name() + "\" lands a blow but has no \"hit\"";
    }
  }
  for (const std::string& skin : entry.skins) {
    if (data.Value()->FindSkin(skin) == nullptr) return "Skeletons/" + entry.name + ": skin \"" + skin + "\" missing";
  }
  return {};
}

bool SkeletonWriter::Write(const std::filesystem::path& file, const Json& skeleton, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << skeleton.dump() << '\n';
  // Closing flushes the buffer, so the test below also catches a write that fails late, such as on
  // a full disk. A failed open ends in the same error state.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace skelgen
