/*
 * Turns a FigureStyle into the skeleton's bones, slots and skins as JSON. The constructor derives
 * the body measures from size and bulk once, and the other methods only read them. Skins writes
 * the complete default skin and then, for each named skin, just the pieces that Dressing makes.
 * Names tie the parts together: a slot names its bone and its attachment, and a skin files the
 * shape under both, so renaming a slot means changing Slots and the skin code alike. Shapes are
 * drawn in their bone's frame, with x running along it.
 */
#include "tools/skelgen/HumanoidFigure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace skelgen {

namespace {

// x and y are the offset from the parent's origin in the parent's own frame, and rotation is
// relative to the parent. Zero values and an empty parent are left out, so the root comes out as
// just its name.
Json Bone(const std::string& name, const std::string& parent, float x, float y, float rotation, float length) {
  Json bone = {{"name", name}};
  if (!parent.empty()) bone["parent"] = parent;
  if (x != 0.0F) bone["x"] = Round(x);
  if (y != 0.0F) bone["y"] = Round(y);
  if (rotation != 0.0F) bone["rotation"] = Round(rotation);
  if (length != 0.0F) bone["length"] = Round(length);
  return bone;
}

Json Slot(const std::string& name, const std::string& bone, const std::string& attachment) {
  return {{"name", name}, {"bone", bone}, {"attachment", attachment}};
}

// A closed outline around a centre whose radius varies with the angle (0 = up the bone).
std::vector<Point> Outline(Point centre, float fromDegrees, float toDegrees, int steps,
                           const std::function<float(float)>& radius) {
  // Gives steps + 1 points, both ends included, so steps must not be 0. fromDegrees may exceed
  // toDegrees, which walks the arc backwards.
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
    const float r = radius(degrees);
    points.emplace_back(centre.first + r * std::cos(radians), centre.second + r * std::sin(radians));
  }
  return points;
}

// 1 inside a narrow band around `at` degrees, falling to 0 at `halfWidth` away.
float Bump(float degrees, float at, float halfWidth) {
  // Falls off in a straight line: with at 65 and halfWidth 14, 65 degrees gives 1, 58 gives 0.5,
  // and 79 or beyond gives 0.
  return std::max(0.0F, 1.0F - std::abs(degrees - at) / halfWidth);
}

}  // namespace

// Lengths follow size alone; line widths follow size and bulk. The giant, with size 1.7 and bulk
// 1.8, gets leg segments of 0.36 x 1.7 = 0.612 and limb lines of 0.07 x 1.7 x 1.8 = 0.214.
HumanoidFigure::HumanoidFigure(const FigureStyle& style)
    : style_(style),
      s_(style.size),
      limb_(0.07F * style.size * style.bulk),
      body_(0.11F * style.size * style.bulk),
      leg_(0.36F * style.size),
      torso_(0.5F * style.size),
      upperArm_(0.26F * style.size),
      foreArm_(0.24F * style.size),
      head_(0.15F * style.size) {}

// The rotations along the bone chain add up: torso 90, upper arm 185 and forearm 15 put the
// forearm at 290 degrees. The bow's 70 then makes 360, straight ahead, and the staff's 160 makes
// 450, upright.
float HumanoidFigure::WeaponAngle() const {
  // Relative to the forearm, which hangs about 20 degrees forward of straight down.
  switch (style_.weapon) {
    case Weapon::Sword: return 115.0F;
    case Weapon::Pickaxe: return 170.0F;
    case Weapon::Bow: return 70.0F;
    case Weapon::Spear:
    case Weapon::Dagger: return 90.0F;
    case Weapon::Staff:
    case Weapon::HealerStaff: return 160.0F;
    case Weapon::Club: return 180.0F;
    case Weapon::Axe: return 125.0F;
  }
  return 0.0F;
}

// Parents are added before their children. The torso's 90 degrees make its x axis point up, and
// the arms, at 175 and 185 from it, hang almost straight down. HumanoidMotions names these bones
// and turns them from this pose, so a changed name or angle here affects the animations too.
Json HumanoidFigure::Bones() const {
  const float shoulder = torso_ - 0.04F * s_;
  Json bones = Json::array();
  bones.push_back(Bone("root", "", 0.0F, 0.0F, 0.0F, 0.0F));
  // Two leg segments up, so the nearly straight legs bring the feet to about the root's height.
  bones.push_back(Bone("hip", "root", 0.0F, 2.0F * leg_, 0.0F, 0.0F));
  bones.push_back(Bone("torso", "hip", 0.0F, 0.0F, 90.0F, torso_));
  bones.push_back(Bone("head", "torso", torso_ + 0.03F * s_, 0.0F, 0.0F, 2.0F * head_));
  bones.push_back(Bone("armB", "torso", shoulder, 0.0F, 175.0F, upperArm_));
  bones.push_back(Bone("foreB", "armB", upperArm_, 0.0F, 10.0F, foreArm_));
  bones.push_back(Bone("offhand", "foreB", foreArm_, 0.0F, 0.0F, 0.0F));
  bones.push_back(Bone("armF", "torso", shoulder, 0.0F, 185.0F, upperArm_));
  bones.push_back(Bone("foreF", "armF", upperArm_, 0.0F, 15.0F, foreArm_));
  bones.push_back(Bone("weapon", "foreF", foreArm_, 0.0F, WeaponAngle(), 0.6F * s_));
  bones.push_back(Bone("thighB", "hip", 0.0F, 0.0F, -95.0F, leg_));
  bones.push_back(Bone("shinB", "thighB", leg_, 0.0F, -5.0F, leg_));
  bones.push_back(Bone("thighF", "hip", 0.0F, 0.0F, -85.0F, leg_));
  bones.push_back(Bone("shinF", "thighF", leg_, 0.0F, -5.0F, leg_));
  return bones;
}

// The order runs from back to front: far arm and leg, body and head, near leg, and last the near
// arm with the weapon. The tower, rail and shield slots depend on the same style flags as their
// shapes in DefaultSkin and Dressing, so the two sides must change together.
Json HumanoidFigure::Slots() const {
  Json slots = Json::array();
  if (style_.onTower) slots.push_back(Slot("tower", "root", "tower"));
  for (const char* limb : {"armB", "foreB", "thighB", "shinB"}) slots.push_back(Slot(limb, limb, limb));
  slots.push_back(Slot("torso", "torso", "torso"));
  slots.push_back(Slot("tunic", "torso", "tunic"));
  slots.push_back(Slot("belt", "torso", "belt"));
  slots.push_back(Slot("emblem", "torso", "emblem"));
  slots.push_back(Slot("pauldron", "torso", "pauldron"));
  slots.push_back(Slot("head", "head", "head"));
  slots.push_back(Slot("face", "head", "face"));
  slots.push_back(Slot("headgear", "head", "headgear"));
  for (const char* limb : {"thighF", "shinF"}) slots.push_back(Slot(limb, limb, limb));
  // Comes after the legs and before the near arm, so the rail covers the legs while the weapon
  // passes in front of it.
  if (style_.onTower) slots.push_back(Slot("rail", "root", "rail"));
  if (style_.shield) slots.push_back(Slot("shield", "offhand", "shield"));
  for (const char* limb : {"armF", "foreF"}) slots.push_back(Slot(limb, limb, limb));
  slots.push_back(Slot("weapon", "weapon", "weapon"));
  return slots;
}

Json HumanoidFigure::Skins(const std::vector<std::string>& skinNames) const {
  Json skins = {{"default", DefaultSkin()}};
  for (const std::string& name : skinNames) skins[name] = Dressing(SkinLook::FromName(name));
  return skins;
}

// Adds the body itself to the Level0 clothing. Limbs, torso, head, face and weapon are drawn only
// here, so named skins rely on this one for them.
Json HumanoidFigure::DefaultSkin() const {
  Json skin = Dressing(SkinLook::FromName("Level0"));
  const auto limb = [&](const char* name, float length, const char* color) {
    skin[name][name] = Line({{0.0F, 0.0F}, {length, 0.0F}}, limb_, color);
  };
  limb("armB", upperArm_, kLimbBack);
  limb("foreB", foreArm_, kLimbBack);
  limb("thighB", leg_, kLimbBack);
  limb("shinB", leg_, kLimbBack);
  limb("thighF", leg_, kLimbFront);
  limb("shinF", leg_, kLimbFront);
  limb("armF", upperArm_, kLimbFront);
  limb("foreF", foreArm_, kLimbFront);
  skin["torso"]["torso"] = Line({{-0.04F * s_, 0.0F}, {torso_, 0.0F}}, body_, kLimbFront);
  skin["head"]["head"] = Circle(head_, 0.0F, head_, kSkinTone);
  // With x pointing up the head, negative y is forward, so the mark sits above the middle of the
  // head and towards the side the figure faces.
  skin["face"]["face"] = Circle(head_ * 1.2F, -head_ * 0.55F, head_ * 0.15F, kLimbFront);
  skin["weapon"]["weapon"] = WeaponArt();
  if (style_.onTower) {
    // These are root coordinates, not scaled by size: y = 0 is the level the figure stands on, and
    // the tower reaches 2.6 units below it.
    skin["tower"]["tower"] = Polygon({{-0.75F, -2.6F}, {0.75F, -2.6F}, {0.55F, 0.0F}, {-0.55F, 0.0F}}, kWood);
    skin["rail"]["rail"] = Line({{-0.6F, 0.05F}, {-0.6F, 0.4F}, {0.6F, 0.4F}, {0.6F, 0.05F}}, 0.08F, "5c3a1a");
  }
  return skin;
}

Json HumanoidFigure::Dressing(const SkinLook& look) const {
  // Bulk counts for clothing only up to 1.5, so the giant at 1.8 and the boss at 2.0 get tunics of
  // the same proportion to their size.
  const float wide = std::min(style_.bulk, 1.5F);
  Json skin = Json::object();
  skin["tunic"]["tunic"] = Polygon({{-0.13F * s_, -0.18F * s_ * wide},
                                    {0.95F * torso_, -0.12F * s_ * wide},
                                    {0.95F * torso_, 0.12F * s_ * wide},
                                    {-0.13F * s_, 0.18F * s_ * wide}},
                                   look.TeamColor());
  skin["emblem"]["emblem"] = Circle(0.6F * torso_, 0.0F, 0.055F * s_ * wide, look.TierColor());
  // Tiers add metal a player reads at a glance: a belt from the second, a shoulder guard from the
  // third that grows on the fourth. The first tier wears neither.
  if (look.tier >= 1) {
    const float half = 0.2F * s_ * wide;
    skin["belt"]["belt"] = Polygon({{0.04F * torso_, -half}, {0.16F * torso_, -half}, {0.16F * torso_, half},
                                    {0.04F * torso_, half}},
                                   look.TierColor());
  }
  if (look.tier >= 2) {
    // Tiers count from 0: tier 2 gives 0.095 and tier 3 gives 0.13, each times size and width.
    const float radius = (look.tier >= 3 ? 0.13F : 0.095F) * s_ * wide;
    skin["pauldron"]["pauldron"] = Circle(0.86F * torso_, 0.0F, radius, look.TierColor());
  }
  skin["headgear"]["headgear"] = Headgear(look);
  if (style_.shield) {
    skin["shield"]["shield"] = Circle(0.0F, 0.0F, 0.2F * s_, look.TeamColor());
  }
  return skin;
}

// The style picks the kind of headgear first. Wizard hat, hood and crown return their own shape,
// and the family affects at most their colour; helmet and plume go on to the second switch, where
// the family picks the outline. In the head's frame 0 degrees is up, -90 the face side and +90 the
// back.
Json HumanoidFigure::Headgear(const SkinLook& look) const {
  const Point centre{head_, 0.0F};
  const float r = head_;
  Family family = style_.viking ? Family::Viking : look.family;
  // Viking data puts horns on skins of other families too, in one fixed colour; a skin of the
  // viking family keeps its own.
  std::string color = style_.viking && look.family != Family::Viking ? "7a5230" : look.HeadgearColor();
  switch (style_.headgear) {
    case Headgear::WizardHat: {
      if (family == Family::Basic) color = "6a3fb5";
      return Polygon({{r * 1.4F, -r * 1.5F}, {r * 4.6F, r * 0.9F}, {r * 1.4F, r * 1.5F}}, color);
    }
    case Headgear::Hood: {
      // A ring open at the face: the outer edge over the head and down the back, the inner one back.
      if (family == Family::Basic) color = "4f6b3a";
      // The gap from 210 round to 310 degrees, the same direction as -50, is the opening for the
      // face.
      std::vector<Point> hood = Outline(centre, -50.0F, 210.0F, 16, [&](float) { return r * 1.22F; });
      // Runs the other way, so that appending it to the outer edge closes a band instead of making
      // edges cross.
      const std::vector<Point> inner = Outline(centre, 190.0F, -30.0F, 14, [&](float) { return r * 0.92F; });
      hood.insert(hood.end(), inner.begin(), inner.end());
      return Polygon(hood, color);
    }
    case Headgear::Crown:
      return Polygon({{r * 1.6F, -r * 0.9F},
                      {r * 2.5F, -r * 1.0F},
                      {r * 2.0F, -r * 0.45F},
                      {r * 2.7F, 0.0F},
                      {r * 2.0F, r * 0.45F},
                      {r * 2.5F, r * 1.0F},
                      {r * 1.6F, r * 0.9F}},
                     kGold);
    // Overrides the family, viking included, so each skin of this style has the plume.
    case Headgear::Plume: family = Family::Legend; break;
    case Headgear::Helmet: break;
  }
  const float k = r * 1.1F;
  switch (family) {
    case Family::Egypt: {
      std::vector<Point> points = Outline(centre, -95.0F, 95.0F, 12, [&](float) { return k; });
      points.insert(points.end(), {{-r * 0.7F, r * 1.25F}, {-r * 0.7F, r * 0.6F}, {r * 0.9F, r * 0.4F}});
      return Polygon(points, color);
    }
    case Family::Ice: return Polygon(Outline(centre, -115.0F, 135.0F, 16, [&](float) { return r * 1.3F; }), color);
    case Family::Japan: return Polygon({{r * 1.3F, -r * 2.0F}, {r * 2.7F, 0.0F}, {r * 1.3F, r * 2.0F}}, color);
    case Family::Rome:
      return Polygon(
          Outline(centre, -95.0F, 95.0F, 24, [&](float deg) { return k * (1.0F + 0.5F * Bump(deg, 10.0F, 35.0F)); }),
          color);
    case Family::Viking:
      return Polygon(Outline(centre, -100.0F, 100.0F, 40,
                             [&](float deg) {
                               // The sum makes a horn on either side. Sampling 200 degrees in 40
                               // steps puts a point every 5 degrees, so the tips at -65 and 65
                               // fall exactly on points and reach 2k; a different step count could
                               // cut them short.
                               return k * (1.0F + 1.0F * Bump(deg, -65.0F, 14.0F) + 1.0F * Bump(deg, 65.0F, 14.0F));
                             }),
                     color);
    case Family::Legend:
      return Polygon(
          Outline(centre, -95.0F, 95.0F, 32, [&](float deg) { return k * (1.0F + 1.6F * Bump(deg, 20.0F, 22.0F)); }),
          kGold);
    case Family::Basic: break;
  }
  return Polygon(Outline(centre, -95.0F, 95.0F, 12, [&](float) { return k; }), color);
}

// Shapes lie along the weapon bone with the hand at x = 0, so points with negative x reach behind
// the grip. They scale with size and not with bulk: the giant's club ends at 0.72 x 1.7 = 1.22.
Json HumanoidFigure::WeaponArt() const {
  const float s = s_;
  const float handle = 0.035F * s * std::min(style_.bulk, 1.4F);
  // Several shapes make one weapon: the format keeps one attachment per slot, so weapons are one
  // polygon outline, or a line for the shaft with the head drawn as part of the same outline.
  switch (style_.weapon) {
    case Weapon::Sword:
      return Polygon(Scaled({{-0.1F, -0.025F},
                             {0.05F, -0.025F},
                             {0.05F, -0.09F},
                             {0.09F, -0.09F},
                             {0.09F, -0.03F},
                             {0.62F, -0.025F},
                             {0.72F, 0.0F},
                             {0.62F, 0.025F},
                             {0.09F, 0.03F},
                             {0.09F, 0.09F},
                             {0.05F, 0.09F},
                             {0.05F, 0.025F},
                             {-0.1F, 0.025F}},
                            s),
                     kSteel);
    case Weapon::Pickaxe:
      return Polygon(Scaled({{-0.1F, -0.02F},
                             {0.5F, -0.02F},
                             {0.47F, -0.22F},
                             {0.56F, -0.04F},
                             {0.56F, 0.04F},
                             {0.47F, 0.22F},
                             {0.5F, 0.02F},
                             {-0.1F, 0.02F}},
                            s),
                     "7f7f7f");
    case Weapon::Bow: {
      // At size 1 the centre lies 0.32 behind the hand and the radius is 0.4, so the wood passes
      // 0.08 in front of the hand. Repeating the first point below draws the string.
      std::vector<Point> arc = Arc(-0.32F * s, 0.0F, 0.4F * s, -55.0F, 55.0F, 10);
      std::vector<Point> bow = arc;
      bow.push_back(arc.front());
      return Line(bow, 0.035F * s, kWood);
    }
    case Weapon::Spear:
      return Polygon(Scaled({{-0.45F, -0.02F},
                             {0.85F, -0.02F},
                             {0.85F, -0.06F},
                             {1.05F, 0.0F},
                             {0.85F, 0.06F},
                             {0.85F, 0.02F},
                             {-0.45F, 0.02F}},
                            s),
                     "a0a4ac");
    case Weapon::Staff: {
      std::vector<Point> staff = Scaled({{-0.3F, -0.02F}, {0.72F, -0.02F}}, s);
      // The circle stays open for 40 degrees on the shaft's side, so both shaft edges run into it
      // and the staff remains one outline.
      const std::vector<Point> orb = Arc(0.8F * s, 0.0F, 0.09F * s, -160.0F, 160.0F, 12);
      staff.insert(staff.end(), orb.begin(), orb.end());
      staff.push_back({0.72F * s, 0.02F * s});
      staff.push_back({-0.3F * s, 0.02F * s});
      return Polygon(staff, "9b59d0");
    }
    case Weapon::HealerStaff:
      return Polygon(Scaled({{-0.3F, -0.02F},
                             {0.65F, -0.02F},
                             {0.65F, -0.1F},
                             {0.7F, -0.1F},
                             {0.7F, -0.02F},
                             {0.8F, -0.02F},
                             {0.8F, 0.02F},
                             {0.7F, 0.02F},
                             {0.7F, 0.1F},
                             {0.65F, 0.1F},
                             {0.65F, 0.02F},
                             {-0.3F, 0.02F}},
                            s),
                     "f5f5f0");
    case Weapon::Club:
      return Polygon(Scaled({{-0.1F, -0.03F},
                             {0.6F, -0.1F},
                             {0.7F, -0.06F},
                             {0.72F, 0.0F},
                             {0.7F, 0.06F},
                             {0.6F, 0.1F},
                             {-0.1F, 0.03F}},
                            s),
                     "6b4423");
    case Weapon::Dagger:
      return Polygon(Scaled({{-0.06F, -0.03F}, {0.3F, -0.025F}, {0.38F, 0.0F}, {0.3F, 0.025F}, {-0.06F, 0.03F}}, s),
                     kSteel);
    case Weapon::Axe:
      return Polygon(Scaled({{-0.15F, -0.025F},
                             {0.5F, -0.025F},
                             {0.45F, -0.25F},
                             {0.7F, -0.22F},
                             {0.72F, 0.0F},
                             {0.7F, 0.22F},
                             {0.45F, 0.25F},
                             {0.5F, 0.025F},
                             {-0.15F, 0.025F}},
                            s),
                     "5a5f66");
  }
  // Only a value outside the enum gets here, as all nine weapons return above.
  return Line({{0.0F, 0.0F}, {0.5F * s, 0.0F}}, handle, kWood);
}

}  // namespace skelgen
