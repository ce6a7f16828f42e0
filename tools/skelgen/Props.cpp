/*
 * Builds whole skeleton objects for a statue, a mine, a catapult and two spell bursts. Each one
 * joins bones, slots, events, skins and animations by name: a slot names its bone and starting
 * attachment, a skin maps slot to attachment to shape, and animation keys name bones or slots, so
 * a rename must be made in each of these places. Where a builder takes skins, it writes a default
 * skin first and then one entry per requested name, differing in colour or outline. Shapes are
 * drawn relative to the bone of their slot.
 */
#include "tools/skelgen/Props.h"

#include <array>

#include "tools/skelgen/Motion.h"
#include "tools/skelgen/SkinLook.h"

namespace skelgen {

namespace {

// An empty parent marks the root and is left out, as are zero offsets, so a missing x or y stands
// for 0.
Json Bone(const std::string& name, const std::string& parent, float x, float y) {
  Json bone = {{"name", name}};
  if (!parent.empty()) bone["parent"] = parent;
  if (x != 0.0F) bone["x"] = Round(x);
  if (y != 0.0F) bone["y"] = Round(y);
  return bone;
}

// With an empty attachment the slot starts bare. The statue's crack begins this way and appears
// when Die sets it.
Json Slot(const std::string& name, const std::string& bone, const std::string& attachment) {
  Json slot = {{"name", name}, {"bone", bone}};
  if (!attachment.empty()) slot["attachment"] = attachment;
  return slot;
}

// Who each statue skin shows on its pedestal: its colour and a silhouette of its top.
struct StatueLook {
  const char* body;
  const char* trim;
  // Measured from the figure bone, not from the ground. A pointed figure rises to 1.25 times this
  // value, so 1.7 gives a tip at 2.125.
  float height;
  // Adds a pointed top (a spear, a wizard's hat) instead of the rounded head.
  bool pointed;
};

// The five named statues have fixed looks. Any other name goes through SkinLook, where the tier
// picks the stone and height and the side picks the trim colour.
StatueLook LookOf(const std::string& skin) {
  if (skin == "statue1") return {"b0a898", "c8ccd4", 1.6F, false};  // sword
  if (skin == "statue2") return {"a8a090", "8b5a2b", 1.6F, false};  // archer
  if (skin == "statue3") return {"a09888", "a0a4ac", 1.7F, true};   // spear
  if (skin == "statue4") return {"9890a8", "6a3fb5", 1.7F, true};   // wizard
  if (skin == "statue5") return {"908878", "6b4423", 2.1F, false};  // giant
  const SkinLook look = SkinLook::FromName(skin);
  static constexpr std::array<const char*, 4> kStone = {"9a968c", "a8a293", "c2b280", "e0d6a8"};
  // The tier indexes four stones, so it must lie between 0 and 3, which gives heights from 1.5 to
  // 1.8.
  return {kStone[static_cast<std::size_t>(look.tier)], look.enemy ? "d23c3c" : "3a6fd8",
          1.5F + 0.1F * static_cast<float>(look.tier), false};
}

Json StatueDressing(const std::string& skin) {
  const StatueLook look = LookOf(skin);
  Json dressing = Json::object();
  // The outline is one closed loop: up the right side, over the top, then down the left side, so
  // the points must stay in this order or the edges cross. With a height of 1.6 the widest points
  // sit at 1.04 and the neck at 1.2.
  std::vector<Point> figure = {{-0.35F, 0.0F},
                               {0.35F, 0.0F},
                               {0.25F, look.height * 0.6F},
                               {0.5F, look.height * 0.65F},
                               {0.22F, look.height * 0.75F}};
  if (look.pointed) {
    figure.insert(figure.end(), {{0.12F, look.height}, {0.0F, look.height * 1.25F}, {-0.12F, look.height}});
  } else {
    // The arc runs from the lower right over the top to the lower left, which continues the loop
    // in the same direction and leaves the gap at the bottom for the neck.
    const std::vector<Point> head = Arc(0.0F, look.height * 0.85F, 0.2F, -30.0F, 210.0F, 10);
    figure.insert(figure.end(), head.begin(), head.end());
  }
  // Mirrors the upper three points of the right side in reverse order. The left foot is already
  // the first point, so closing the polygon completes the side.
  figure.insert(figure.end(),
                {{-0.22F, look.height * 0.75F}, {-0.5F, look.height * 0.65F}, {-0.25F, look.height * 0.6F}});
  dressing["figure"]["figure"] = Polygon(figure, look.body);
  dressing["banner"]["banner"] = Polygon({{-0.5F, 0.3F}, {0.5F, 0.3F}, {0.5F, 0.55F}, {-0.5F, 0.55F}}, look.trim);
  return dressing;
}

}  // namespace

Json Props::Statue(const std::vector<std::string>& skins) {
  Json skeleton;
  // The figure bone stands 0.8 above the pedestal bone, which is the height of the pedestal's flat
  // top. Change both together, or the figure floats or sinks.
  skeleton["bones"] = Json::array(
      {Bone("root", "", 0.0F, 0.0F), Bone("pedestal", "root", 0.0F, 0.0F), Bone("figure", "pedestal", 0.0F, 0.8F)});
  skeleton["slots"] = Json::array({Slot("pedestal", "pedestal", "pedestal"), Slot("banner", "pedestal", "banner"),
                                   Slot("figure", "figure", "figure"), Slot("crack", "figure", "")});
  skeleton["events"] = Json::array({"hit"});
  Json defaults = StatueDressing("Level0");
  // The pedestal and crack look the same for each statue, so they are stored once, in the default
  // skin. A requested skin must not be called "default", because its dressing would replace them.
  defaults["pedestal"]["pedestal"] =
      Polygon({{-0.9F, 0.0F}, {0.9F, 0.0F}, {0.75F, 0.3F}, {0.6F, 0.8F}, {-0.6F, 0.8F}, {-0.75F, 0.3F}}, kStone);
  defaults["crack"]["crack"] = Line({{0.1F, 1.3F}, {-0.05F, 0.9F}, {0.12F, 0.55F}, {-0.02F, 0.2F}}, 0.05F, "3a3a3a");
  skeleton["skins"] = {{"default", defaults}};
  for (const std::string& skin : skins) skeleton["skins"][skin] = StatueDressing(skin);

  Motion idle(2.0F);
  idle.SlotColor("banner", {{0.0F, "ffffffff"}, {1.0F, "d8d8d8ff"}, {2.0F, "ffffffff"}});
  Motion die(1.5F);
  // The crack slot hangs on the figure bone, so once shown at 0.2 s it tilts and sinks together
  // with the figure.
  die.SlotAttachment("crack", {{0.0F, ""}, {0.2F, "crack"}});
  // The figure holds still until 0.4 s, leaving the crack visible for a moment before the fall.
  // The tilt ends at 1.2 s while the sinking goes on to 1.5 s.
  die.Rotate("figure", {{0.0F, 0.0F}, {0.4F, 0.0F}, {1.2F, -12.0F}, {1.5F, -12.0F}});
  die.Translate("figure", {{0.0F, 0.0F, 0.0F}, {0.4F, 0.0F, 0.0F}, {1.5F, 0.0F, -0.5F}});
  die.SlotColor("figure", {{0.0F, "ffffffff"}, {1.5F, "707070ff"}});
  Motion hit(0.3F);
  // A short sideways shake that returns to zero, so the figure ends where it started. It is stored
  // under the name "Stun".
  hit.Translate("figure", {{0.0F, 0.0F, 0.0F}, {0.1F, 0.04F, 0.0F}, {0.2F, -0.04F, 0.0F}, {0.3F, 0.0F, 0.0F}});
  skeleton["animations"] = {{"Idle", idle.Build()}, {"Die", die.Build()}, {"Stun", hit.Build()}};
  return skeleton;
}

Json Props::Mine() {
  Json skeleton;
  // The nuggets share one bone, so a single translation in Working lifts both. Its 0.4 offset adds
  // to their own centres: nuggetB at 0.12 ends up 0.52 above the rock's base.
  skeleton["bones"] = Json::array({Bone("root", "", 0.0F, 0.0F), Bone("rock", "root", 0.0F, 0.0F),
                                   Bone("nuggets", "rock", 0.0F, 0.4F), Bone("sparkle", "rock", 0.3F, 0.75F)});
  skeleton["slots"] = Json::array({Slot("rock", "rock", "rock"), Slot("nuggetA", "nuggets", "nuggetA"),
                                   Slot("nuggetB", "nuggets", "nuggetB"), Slot("sparkle", "sparkle", "sparkle")});
  skeleton["events"] = Json::array({"hit"});
  Json defaults = Json::object();
  defaults["rock"]["rock"] =
      Polygon({{-1.1F, 0.0F}, {1.1F, 0.0F}, {0.8F, 0.6F}, {0.3F, 0.95F}, {-0.4F, 0.85F}, {-0.9F, 0.45F}}, "6e6658");
  defaults["nuggetA"]["nuggetA"] = Circle(-0.3F, 0.0F, 0.14F, kGold);
  defaults["nuggetB"]["nuggetB"] = Circle(0.25F, 0.12F, 0.11F, kGold);
  defaults["sparkle"]["sparkle"] = Polygon({{0.0F, 0.12F},
                                            {0.03F, 0.03F},
                                            {0.12F, 0.0F},
                                            {0.03F, -0.03F},
                                            {0.0F, -0.12F},
                                            {-0.03F, -0.03F},
                                            {-0.12F, 0.0F},
                                            {-0.03F, 0.03F}},
                                           "fffbe0");
  skeleton["skins"] = {{"default", defaults}};
  Motion idle(2.0F);
  // The last two digits are alpha, so the sparkle flashes once around 0.4 s and then stays
  // invisible until the 2 s loop restarts. Its size returns to 0.5 by 0.8 s, while it is already
  // hidden.
  idle.SlotColor("sparkle", {{0.0F, "fffbe000"}, {0.4F, "fffbe0ff"}, {0.8F, "fffbe000"}, {2.0F, "fffbe000"}});
  idle.Scale("sparkle", {{0.0F, 0.5F, 0.5F}, {0.4F, 1.2F, 1.2F}, {0.8F, 0.5F, 0.5F}});
  Motion working(0.9F);
  working.Translate("nuggets", {{0.0F, 0.0F, 0.0F}, {0.45F, 0.0F, 0.08F}, {0.6F, 0.0F, 0.0F}, {0.9F, 0.0F, 0.0F}});
  working.SlotColor("sparkle", {{0.0F, "fffbe000"}, {0.45F, "fffbe0ff"}, {0.9F, "fffbe000"}});
  // The event falls on the same 0.45 s key at which the nuggets are highest and the sparkle is
  // fully opaque. Move the three together to keep them in step.
  working.Event(0.45F, "hit");
  skeleton["animations"] = {{"Idle", idle.Build()}, {"Working", working.Build()}};
  return skeleton;
}

Json Props::Catapult(const std::vector<std::string>& skins) {
  Json skeleton;
  // The wheels and arm are children of the frame, so they follow its bobbing and tilting. The
  // frame's height of 0.35 puts the wheel centres just above their 0.33 radius, so the rims come
  // close to the ground.
  skeleton["bones"] = Json::array({Bone("root", "", 0.0F, 0.0F), Bone("frame", "root", 0.0F, 0.35F),
                                   Bone("wheelB", "frame", -0.7F, 0.0F), Bone("wheelF", "frame", 0.7F, 0.0F),
                                   Bone("arm", "frame", -0.2F, 0.5F)});
  skeleton["slots"] =
      Json::array({Slot("wheelB", "wheelB", "wheel"), Slot("frame", "frame", "frame"), Slot("trim", "frame", "trim"),
                   Slot("arm", "arm", "arm"), Slot("wheelF", "wheelF", "wheel")});
  skeleton["events"] = Json::array({"hit"});
  Json defaults = Json::object();
  const std::vector<Point> rim = Arc(0.0F, 0.0F, 0.33F, 0.0F, 360.0F, 16);
  std::vector<Point> spokes = rim;
  // Continues the rim as one unbroken stroke. The rim ends on the right, so the line goes to the
  // centre, left, back to the centre, up and straight down, drawing a cross without lifting the
  // pen.
  spokes.insert(spokes.end(), {{0.0F, 0.0F}, {-0.33F, 0.0F}, {0.0F, 0.0F}, {0.0F, 0.33F}, {0.0F, -0.33F}});
  // Both slots use the attachment name "wheel", but skins are keyed by slot first, so the shape
  // has to be entered under each.
  for (const char* slot : {"wheelB", "wheelF"}) defaults[slot]["wheel"] = Line(spokes, 0.07F, "5c3a1a");
  defaults["frame"]["frame"] = Polygon({{-1.0F, -0.1F},
                                        {1.0F, -0.1F},
                                        {1.0F, 0.15F},
                                        {0.1F, 0.15F},
                                        {-0.1F, 0.7F},
                                        {-0.35F, 0.7F},
                                        {-0.5F, 0.15F},
                                        {-1.0F, 0.15F}},
                                       kWood);
  defaults["arm"]["arm"] = Line({{0.0F, 0.0F}, {-1.2F, 0.2F}, {-1.35F, 0.35F}, {-1.15F, 0.42F}}, 0.09F, "6b4423");
  skeleton["skins"] = {{"default", defaults}};
  for (const std::string& skin : skins) {
    // Indexing creates the skin entry and its trim slot on first use. This has to come after the
    // assignment to "skins" above, which would otherwise wipe the entries.
    skeleton["skins"][skin]["trim"]["trim"] =
        Polygon({{-0.95F, 0.0F}, {0.95F, 0.0F}, {0.95F, 0.1F}, {-0.95F, 0.1F}}, SkinLook::FromName(skin).TeamColor());
  }
  skeleton["skins"]["default"]["trim"]["trim"] =
      Polygon({{-0.95F, 0.0F}, {0.95F, 0.0F}, {0.95F, 0.1F}, {-0.95F, 0.1F}}, SkinLook::FromName("Level0").TeamColor());

  Motion idle(1.0F);
  // Gives nine keys: the arm is at 1.5 degrees after 0.25 s, at -1.5 after 0.75 s and back at 0 at
  // the end.
  idle.RotateCycle("arm", 1.5F, 0.0F);
  // Rolling forward: the wheels turn clockwise once per loop.
  Motion appear(1.0F);
  // A full turn of -360 looks the same as 0, so the loop restarts without a visible jump.
  appear.Rotate("wheelB", {{0.0F, 0.0F}, {0.5F, -180.0F}, {1.0F, -360.0F}});
  appear.Rotate("wheelF", {{0.0F, 0.0F}, {0.5F, -180.0F}, {1.0F, -360.0F}});
  appear.TranslateCycle("frame", 0.0F, 0.03F, 0.0F, 2);
  Motion shot(1.2F);
  // The arm is drawn pointing back to the left, so 10 degrees pulls it lower and -110 throws it
  // over the top to the front. The event sits on that -110 key at 0.5 s; the rest is the slow
  // return.
  shot.Rotate("arm", {{0.0F, 0.0F}, {0.3F, 10.0F}, {0.5F, -110.0F}, {0.8F, -100.0F}, {1.2F, 0.0F}});
  shot.Event(0.5F, "hit");
  Motion broken(1.0F);
  broken.Rotate("frame", {{0.0F, 0.0F}, {0.4F, -8.0F}, {1.0F, -14.0F}});
  broken.Translate("frame", {{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, -0.2F}});
  broken.Rotate("arm", {{0.0F, 0.0F}, {0.5F, 60.0F}, {1.0F, 75.0F}});
  // The front wheel's offset is relative to the frame, which is itself tilting and dropping, so
  // the wheel rolls away from a sinking body.
  broken.Translate("wheelF", {{0.0F, 0.0F, 0.0F}, {0.6F, 0.35F, -0.1F}, {1.0F, 0.5F, -0.12F}});
  broken.SlotColor("frame", {{0.0F, "ffffffff"}, {1.0F, "606060ff"}});
  // Several names share one motion. Build does not change the Motion, so it can be called
  // repeatedly and each name gets an equal object.
  skeleton["animations"] = {{"Idle", idle.Build()},          {"Appear", appear.Build()}, {"Run", appear.Build()},
                            {"Move_slowly", appear.Build()}, {"Shot", shot.Build()},     {"Attack", shot.Build()},
                            {"Broken", broken.Build()},      {"Die", broken.Build()}};
  return skeleton;
}

namespace {

// Shared body of both bursts: one shape that grows from 0.2 to 1.6 times its size, fires "hit"
// halfway and then fades out. With rises set it lasts 1 s instead of 0.8 s and also climbs by 0.8.
Json Effect(const std::vector<std::string>& skins, const std::string& animation, const char* allyColor,
            const char* enemyColor, const Json& shape, bool rises) {
  Json skeleton;
  skeleton["bones"] = Json::array({Bone("root", "", 0.0F, 0.0F), Bone("burst", "root", 0.0F, 0.8F)});
  skeleton["slots"] = Json::array({Slot("burst", "burst", "burst")});
  skeleton["events"] = Json::array({"hit"});
  Json burst = shape;
  // The colour is overwritten here and for each skin below, so the fill the callers pass with the
  // shape does not reach the output.
  burst["color"] = allyColor;
  skeleton["skins"] = {{"default", {{"burst", {{"burst", burst}}}}}};
  for (const std::string& skin : skins) {
    Json tinted = shape;
    tinted["color"] = SkinLook::FromName(skin).enemy ? enemyColor : allyColor;
    skeleton["skins"][skin] = {{"burst", {{"burst", tinted}}}};
  }
  Motion motion(rises ? 1.0F : 0.8F);
  const float hit = rises ? 0.5F : 0.4F;
  // Duration() already includes the time factor, and the key time is multiplied by it again when
  // written. The two agree here because the factor is left at 1.
  motion.Scale("burst", {{0.0F, 0.2F, 0.2F}, {hit, 1.2F, 1.2F}, {motion.Duration(), 1.6F, 1.6F}});
  if (rises) motion.Translate("burst", {{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.8F}});
  motion.SlotColor("burst", {{0.0F, "ffffffff"}, {hit, "ffffffff"}, {motion.Duration(), "ffffff00"}});
  motion.Event(hit, "hit");
  skeleton["animations"] = {{animation, motion.Build()}};
  return skeleton;
}

}  // namespace

Json Props::MagicEffect(const std::vector<std::string>& skins) {
  std::vector<Point> star;
  for (int i = 0; i < 16; ++i) {
    // Start and end angle are equal, so the arc serves to place a single point. Even steps use
    // radius 0.6 and odd ones 0.25, and 16 steps of 22.5 degrees close the circle into an
    // eight-pointed star.
    const std::vector<Point> point =
        Arc(0.0F, 0.0F, i % 2 == 0 ? 0.6F : 0.25F, 22.5F * static_cast<float>(i), 22.5F * static_cast<float>(i), 1);
    star.push_back(point.front());
  }
  return Effect(skins, "Magic", "b07cff", "ff7c5a", Polygon(star, "ffffff"), false);
}

Json Props::HealingEffect(const std::vector<std::string>& skins) {
  // Twelve corners in order around a plus sign centred on the bone, 0.7 across with bars 0.2
  // thick, so it grows evenly from its middle when scaled.
  const Json cross = Polygon({{-0.1F, -0.35F},
                              {0.1F, -0.35F},
                              {0.1F, -0.1F},
                              {0.35F, -0.1F},
                              {0.35F, 0.1F},
                              {0.1F, 0.1F},
                              {0.1F, 0.35F},
                              {-0.1F, 0.35F},
                              {-0.1F, 0.1F},
                              {-0.35F, 0.1F},
                              {-0.35F, -0.1F},
                              {-0.1F, -0.1F}},
                             "ffffff");
  return Effect(skins, "Healing", "6cff8a", "c8ff6c", cross, true);
}

}  // namespace skelgen
