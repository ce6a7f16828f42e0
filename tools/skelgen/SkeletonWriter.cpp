#include "tools/skelgen/SkeletonWriter.h"

#include <algorithm>
#include <fstream>

#include "stage/anim/SkeletonData.h"
#include "tools/skelgen/HumanoidFigure.h"
#include "tools/skelgen/HumanoidMotions.h"
#include "tools/skelgen/Props.h"

namespace skelgen {

Json SkeletonWriter::Build(const SkeletonSpec& spec) {
  Json skeleton;
  switch (spec.kind) {
    case SkeletonKind::Humanoid: {
      const HumanoidFigure figure(spec.style);
      skeleton["bones"] = figure.Bones();
      skeleton["slots"] = figure.Slots();
      skeleton["events"] = Json::array({"hit"});
      skeleton["skins"] = figure.Skins(spec.skins);
      skeleton["animations"] = HumanoidMotions::All(spec.style);
      break;
    }
    case SkeletonKind::Statue: skeleton = Props::Statue(spec.skins); break;
    case SkeletonKind::Mine: skeleton = Props::Mine(); break;
    case SkeletonKind::Catapult: skeleton = Props::Catapult(spec.skins); break;
    case SkeletonKind::MagicEffect: skeleton = Props::MagicEffect(spec.skins); break;
    case SkeletonKind::HealingEffect: skeleton = Props::HealingEffect(spec.skins); break;
  }
  Json document = {{"skeleton", {{"name", spec.name}, {"generator", "skelgen placeholder"}}}};
  document.update(skeleton);
  return document;
}

std::string SkeletonWriter::Check(const SkeletonSpec& spec, const Json& skeleton) {
  const auto data = stage::SkeletonData::Parse(stage::Json(skeleton), "Skeletons/" + spec.name);
  if (!data) return data.Error();
  for (const stage::Animation& animation : data.Value()->Animations()) {
    const auto& events = animation.Events();
    const bool hasHit =
        std::any_of(events.begin(), events.end(), [](const auto& event) { return event.name == "hit"; });
    if (Catalogue::HasHit(animation.Name()) && !hasHit) {
      return "Skeletons/" + spec.name + ": animation \"" + animation.Name() + "\" lands a blow but has no \"hit\"";
    }
  }
  for (const std::string& skin : spec.skins) {
    if (data.Value()->FindSkin(skin) == nullptr) return "Skeletons/" + spec.name + ": skin \"" + skin + "\" missing";
  }
  return {};
}

bool SkeletonWriter::Write(const std::filesystem::path& file, const Json& skeleton, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << skeleton.dump() << '\n';
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace skelgen
