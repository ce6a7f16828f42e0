/*
 * Builds one motion for each name in the action table and returns them as one JSON object. Builder
 * holds the style; its helpers each make a family of motions from a few times and angles, and
 * Builder::All maps names to calls of them, adding tracks where a motion needs more. Angles are
 * the same for figures of any size, while shifts of hip and root grow with size. Key times are
 * nominal seconds, and tempo is handed to Motion when it is made.
 */
#include "tools/skelgen/HumanoidMotions.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "tools/skelgen/Motion.h"

namespace skelgen {

namespace {

using Keys = std::vector<std::pair<float, float>>;

// Angles are offsets from the setup pose, counter-clockwise positive on a figure facing +x:
// arms and thighs swing forward with +, shins bend back with -, the torso leans forward with -,
// and the root turning + tips the whole figure over backwards about its feet.
struct Gait {
  // Nominal seconds for one full cycle of both legs. The callers fill a Gait by position, so
  // reordering these fields would silently change their gaits.
  float period;
  float stride;
  // Full bend of the shin in degrees; Walk splits it into a swing and an offset of half each.
  float knee;
  float armSwing;
  float bob;
  float lean;
};

class Builder final {
 public:
  explicit Builder(const FigureStyle& style) : style_(style), s_(style.size) {}

  // Motions made here follow the unit's tempo; Victory is the one that bypasses it.
  [[nodiscard]] Motion New(float duration) const { return Motion(duration, style_.tempo); }

  // The number after the swing is the phase: the thighs are half a period apart, and each arm
  // moves with the opposite leg. Hip and torso run two cycles per period, one for each step.
  void Walk(Motion& m, const Gait& g) const {
    m.RotateCycle("thighF", g.stride, 0.0F).RotateCycle("thighB", g.stride, 0.5F);
    // Swing and offset are equal in size, so a knee of 35 gives 17.5 either side of -17.5, from 0
    // to -35. The shin thus bends only backwards.
    m.RotateCycle("shinF", g.knee * 0.5F, 0.75F, -g.knee * 0.5F)
        .RotateCycle("shinB", g.knee * 0.5F, 0.25F, -g.knee * 0.5F);
    m.RotateCycle("armF", g.armSwing, 0.5F).RotateCycle("armB", g.armSwing, 0.0F);
    m.RotateCycle("foreF", 4.0F, 0.5F, g.armSwing * 0.5F).RotateCycle("foreB", 4.0F, 0.0F, g.armSwing * 0.5F);
    m.TranslateCycle("hip", 0.0F, g.bob * s_, 0.25F, 2);
    m.RotateCycle("torso", 1.5F, 0.0F, g.lean, 2);
  }

  [[nodiscard]] Motion Gaited(const Gait& g) const {
    Motion m = New(g.period);
    Walk(m, g);
    return m;
  }

  [[nodiscard]] Motion Idle(float duration, float headSwing) const {
    Motion m = New(duration);
    m.RotateCycle("torso", 1.5F, 0.0F).RotateCycle("head", headSwing, 0.25F);
    m.RotateCycle("armF", 3.0F, 0.5F).RotateCycle("armB", 3.0F, 0.0F);
    m.TranslateCycle("hip", 0.0F, 0.012F * s_, 0.25F);
    return m;
  }

  // Raised weapon arm held while standing or running on guard.
  [[nodiscard]] Motion Guard(Motion m, float armF, float armB) const {
    // armF and armB are the angles the arms now swing around. The motion comes in by value, and
    // its legs, hip and torso stay as the caller made them.
    m.RotateCycle("armF", 4.0F, 0.0F, armF).RotateCycle("armB", 3.0F, 0.5F, armB);
    m.RotateCycle("foreF", 3.0F, 0.25F, 20.0F);
    return m;
  }

  // Wind-up and strike for each hit time, then back to rest at the end.
  [[nodiscard]] Motion Swing(float duration, const std::vector<float>& hits, float raise, bool twoHanded) const {
    // hits needs at least one time, in rising order and below duration: the legs read
    // hits.front(), and the last hit is where the return to rest begins.
    Motion m = New(duration);
    Keys arm{{0.0F, 0.0F}}, fore{{0.0F, 0.0F}}, torso{{0.0F, 0.0F}}, weapon{{0.0F, 0.0F}};
    float previous = 0.0F;
    for (const float hit : hits) {
      // The wind-up peaks 60 percent of the way from the previous hit to this one. Slash_combo,
      // with hits at 0.3, 0.65 and 1.05, raises the arm at 0.18, 0.51 and 0.89.
      const float windUp = previous + (hit - previous) * 0.6F;
      arm.insert(arm.end(), {{windUp, raise}, {hit, -25.0F}});
      fore.insert(fore.end(), {{windUp, 30.0F}, {hit, -10.0F}});
      torso.insert(torso.end(), {{windUp, 8.0F}, {hit, -15.0F}});
      weapon.insert(weapon.end(), {{windUp, 25.0F}, {hit, -20.0F}});
      // Shares its time with the arm's strike key, so the event and the visible blow coincide.
      m.Event(hit, "hit");
      previous = hit;
    }
    // Halfway from the last hit to the end, 1.05 + (1.3 - 1.05) / 2 = 1.175 for Slash_combo, so
    // the arm passes through a follow-through pose on its way to rest.
    const float settle = previous + (duration - previous) * 0.5F;
    arm.insert(arm.end(), {{settle, -15.0F}, {duration, 0.0F}});
    fore.insert(fore.end(), {{settle, -5.0F}, {duration, 0.0F}});
    torso.insert(torso.end(), {{settle, -6.0F}, {duration, 0.0F}});
    weapon.insert(weapon.end(), {{settle, -10.0F}, {duration, 0.0F}});
    m.Rotate("armF", arm).Rotate("foreF", fore).Rotate("torso", torso).Rotate("weapon", weapon);
    if (twoHanded) m.Rotate("armB", arm).Rotate("foreB", fore);
    // The legs step into the first hit only; later hits of a combo land while they are returning.
    m.Rotate("thighF", {{0.0F, 0.0F}, {hits.front(), 18.0F}, {duration, 0.0F}});
    m.Rotate("shinF", {{0.0F, 0.0F}, {hits.front(), -10.0F}, {duration, 0.0F}});
    m.Translate("hip", {{0.0F, 0.0F, 0.0F}, {hits.front(), 0.06F * s_, -0.02F * s_}, {duration, 0.0F, 0.0F}});
    return m;
  }

  // Pulls the arm back until 60 percent of the hit time, then stretches it. At the hit the arm,
  // forearm and weapon turn by 85 + height, -15 and -60 - height, which is 10 in total for any
  // height, so Stab2 strikes with a higher arm without tilting the weapon.
  [[nodiscard]] Motion Stab(float duration, float hit, float height) const {
    Motion m = New(duration);
    const float back = hit * 0.6F;
    m.Rotate("armF", {{0.0F, 0.0F}, {back, 30.0F + height}, {hit, 85.0F + height}, {duration, 0.0F}});
    m.Rotate("foreF", {{0.0F, 0.0F}, {back, 80.0F}, {hit, -15.0F}, {duration, 0.0F}});
    m.Rotate("weapon", {{0.0F, 0.0F}, {back, -85.0F}, {hit, -60.0F - height}, {duration, 0.0F}});
    m.Rotate("torso", {{0.0F, 0.0F}, {back, 6.0F}, {hit, -12.0F}, {duration, 0.0F}});
    m.Rotate("thighF", {{0.0F, 0.0F}, {hit, 25.0F}, {duration, 0.0F}});
    m.Translate("hip",
                {{0.0F, 0.0F, 0.0F}, {back, -0.04F * s_, 0.0F}, {hit, 0.1F * s_, -0.03F * s_}, {duration, 0.0F, 0.0F}});
    m.Event(hit, "hit");
    return m;
  }

  // Arms overhead, then thrown forward as the spell leaves.
  [[nodiscard]] Motion Cast(float duration, float hit, float high) const {
    Motion m = New(duration);
    // The last fifth of the time before the hit is the throw: Magic has its arms up at 0.48 and
    // releases at 0.6.
    const float raise = hit * 0.8F;
    const Keys arms{{0.0F, 0.0F}, {raise, high}, {hit, 90.0F}, {duration, 0.0F}};
    m.Rotate("armF", arms).Rotate("armB", arms);
    m.Rotate("foreF", {{0.0F, 0.0F}, {raise, 10.0F}, {hit, 0.0F}, {duration, 0.0F}});
    m.Rotate("torso", {{0.0F, 0.0F}, {raise, 6.0F}, {hit, -10.0F}, {duration, 0.0F}});
    m.Rotate("weapon", {{0.0F, 0.0F}, {raise, 0.0F}, {hit, -30.0F}, {duration, 0.0F}});
    m.Rotate("head", {{0.0F, 0.0F}, {raise, 12.0F}, {hit, -4.0F}, {duration, 0.0F}});
    m.Event(hit, "hit");
    return m;
  }

  // The bow arm points forward, the other draws the string and lets go.
  [[nodiscard]] Motion Shot(float duration, float release) const {
    // Arm 90, forearm -15 and weapon -75 add up to 0, so the bow keeps its setup direction
    // relative to the torso while the arm rises. Changing one of them means adjusting another.
    Motion m = New(duration);
    const float drawn = release * 0.5F;
    const float hold = duration * 0.85F;
    m.Rotate("armF", {{0.0F, 0.0F}, {drawn, 90.0F}, {hold, 90.0F}, {duration, 0.0F}});
    m.Rotate("foreF", {{0.0F, 0.0F}, {drawn, -15.0F}, {hold, -15.0F}, {duration, 0.0F}});
    m.Rotate("weapon", {{0.0F, 0.0F}, {drawn, -75.0F}, {hold, -75.0F}, {duration, 0.0F}});
    m.Rotate("armB", {{0.0F, 0.0F}, {drawn, 85.0F}, {release * 0.95F, 82.0F}, {release, 95.0F}, {duration, 0.0F}});
    // The short step from 95 percent of release to release itself is the string let go: for Shot
    // the forearm snaps from 135 to 40 degrees between 0.475 and 0.5.
    m.Rotate("foreB", {{0.0F, 0.0F}, {drawn, 110.0F}, {release * 0.95F, 135.0F}, {release, 40.0F}, {duration, 0.0F}});
    m.Rotate("torso", {{0.0F, 0.0F}, {drawn, 4.0F}, {release, -3.0F}, {duration, 0.0F}});
    m.Event(release, "hit");
    return m;
  }

  [[nodiscard]] Motion Aim(float duration, bool lowering) const {
    Motion m = New(duration);
    // A factor on the last keys: 1 holds the aiming pose to the end, and 0 brings each bone back
    // to rest.
    const float end = lowering ? 0.0F : 1.0F;
    m.Rotate("armF", {{0.0F, 90.0F}, {duration, 90.0F * end}});
    m.Rotate("foreF", {{0.0F, -15.0F}, {duration, -15.0F * end}});
    m.Rotate("weapon", {{0.0F, -75.0F}, {duration, -75.0F * end}});
    m.Rotate("armB", {{0.0F, 82.0F}, {duration * 0.5F, 85.0F}, {duration, 82.0F * end}});
    m.Rotate("foreB", {{0.0F, 130.0F}, {duration * 0.5F, 135.0F}, {duration, 130.0F * end}});
    return m;
  }

  // Falls over about the feet by `angle` (+ backwards, - forwards) and stays down.
  [[nodiscard]] Motion Death(float duration, float angle, bool kneel) const {
    Motion m = New(duration);
    // A kneeling death spends the first 35 percent going to its knees, then 55 percent of what is
    // left on the fall. Die2 lasts 1.2, so start is 0.42 and down is 0.42 + 0.78 x 0.55 = 0.849.
    const float start = kneel ? duration * 0.35F : 0.0F;
    const float down = start + (duration - start) * 0.55F;
    m.Rotate("root", {{0.0F, 0.0F}, {start, 0.0F}, {down, angle}, {duration, angle}});
    // A backward fall throws the arms up above the shoulders; a forward one leaves them lower, in
    // front of the body.
    const float fling = angle > 0.0F ? 150.0F : 60.0F;
    m.Rotate("armF", {{0.0F, 0.0F}, {down, fling}, {duration, fling}});
    m.Rotate("armB", {{0.0F, 0.0F}, {down, fling - 20.0F}, {duration, fling - 20.0F}});
    m.Rotate("head", {{0.0F, 0.0F}, {down, angle > 0.0F ? 15.0F : -15.0F}, {duration, 0.0F}});
    if (kneel) {
      // Hip and legs reach the kneeling pose at start, before the root tips, and keep it to the
      // end so the body doesn't straighten on the ground.
      m.Translate("hip", {{0.0F, 0.0F, 0.0F}, {start, 0.0F, -0.3F * s_}, {duration, 0.0F, -0.3F * s_}});
      m.Rotate("thighF", {{0.0F, 0.0F}, {start, 70.0F}, {duration, 70.0F}});
      m.Rotate("shinF", {{0.0F, 0.0F}, {start, -120.0F}, {duration, -120.0F}});
      m.Rotate("thighB", {{0.0F, 0.0F}, {start, 20.0F}, {duration, 20.0F}});
      m.Rotate("shinB", {{0.0F, 0.0F}, {start, -100.0F}, {duration, -100.0F}});
    } else {
      m.Rotate("thighF", {{0.0F, 0.0F}, {down, 30.0F}, {duration, 20.0F}});
    }
    return m;
  }

  [[nodiscard]] Json All() const;

 private:
  FigureStyle style_;
  float s_;
};

Json Builder::All() const {
  const float s = s_;
  // Holds recipes, not motions: a lambda runs only when its name comes up in the loop below. They
  // capture this and a local by reference, so they must not outlive this call.
  std::map<std::string, std::function<Motion()>> make;
  make["Idle"] = [&] { return Idle(1.2F, 2.0F); };
  make["Idle2"] = [&] { return Idle(1.6F, 10.0F); };
  make["Walk"] = [&] { return Gaited({1.0F, 22.0F, 35.0F, 18.0F, 0.025F, -3.0F}); };
  make["Go back"] = [&] {
    // Carrying the gold home: the free arm holds the bag against the chest.
    Motion m = Gaited({0.9F, 22.0F, 35.0F, 8.0F, 0.025F, -8.0F});
    m.RotateCycle("armB", 3.0F, 0.0F, 60.0F).RotateCycle("foreB", 3.0F, 0.0F, 70.0F);
    return m;
  };
  make["Go out"] = [&] { return Gaited({0.9F, 22.0F, 35.0F, 16.0F, 0.025F, -4.0F}); };
  make["Run"] = [&] { return Gaited({0.6F, 32.0F, 55.0F, 30.0F, 0.045F, -10.0F}); };
  make["Running"] = [&] { return Gaited({0.5F, 38.0F, 65.0F, 38.0F, 0.055F, -16.0F}); };
  make["Move_slowly"] = [&] { return Gaited({1.4F, 14.0F, 20.0F, 8.0F, 0.015F, -2.0F}); };
  make["Defense_run1"] = [&] { return Guard(Gaited({0.7F, 26.0F, 40.0F, 6.0F, 0.03F, -8.0F}), 60.0F, 20.0F); };
  make["Defense_run2"] = [&] { return Guard(Gaited({0.7F, 26.0F, 40.0F, 6.0F, 0.03F, -8.0F}), 100.0F, 50.0F); };
  make["Defense_idle1"] = [&] { return Guard(Idle(1.0F, 2.0F), 60.0F, 20.0F); };
  make["Defense_idle2"] = [&] { return Guard(Idle(1.0F, 2.0F), 100.0F, 50.0F); };
  make["Working"] = [&] { return Swing(0.9F, {0.45F}, 165.0F, true); };
  make["Working1"] = [&] { return Swing(1.0F, {0.55F}, 120.0F, true); };
  make["Working2"] = [&] { return Swing(0.8F, {0.4F}, 140.0F, true); };
  make["Aim1"] = [&] { return Aim(0.6F, false); };
  make["Aim2"] = [&] { return Aim(0.5F, true); };
  make["Shot"] = [&] { return Shot(0.8F, 0.5F); };
  make["Defend"] = [&] {
    Motion m = New(0.6F);
    // The far arm is up from 0.2 to 0.45, and the weapon arm counters within that time, at 0.3,
    // where the hit event sits.
    m.Rotate("armB", {{0.0F, 0.0F}, {0.2F, 80.0F}, {0.45F, 80.0F}, {0.6F, 0.0F}});
    m.Rotate("foreB", {{0.0F, 0.0F}, {0.2F, 20.0F}, {0.6F, 0.0F}});
    m.Rotate("armF", {{0.0F, 0.0F}, {0.2F, 20.0F}, {0.3F, 80.0F}, {0.45F, 40.0F}, {0.6F, 0.0F}});
    m.Rotate("weapon", {{0.0F, 0.0F}, {0.3F, -60.0F}, {0.6F, 0.0F}});
    m.Rotate("torso", {{0.0F, 0.0F}, {0.3F, -8.0F}, {0.6F, 0.0F}});
    m.Event(0.3F, "hit");
    return m;
  };
  make["Ready"] = [&] {
    Motion m = New(0.5F);
    // Each track ends on its crouch value and not on 0, so the figure is still crouched when the
    // motion ends.
    m.Translate("hip", {{0.0F, 0.0F, 0.0F}, {0.25F, 0.0F, -0.08F * s}, {0.5F, 0.0F, -0.08F * s}});
    m.Rotate("thighF", {{0.0F, 0.0F}, {0.25F, 25.0F}, {0.5F, 25.0F}});
    m.Rotate("shinF", {{0.0F, 0.0F}, {0.25F, -45.0F}, {0.5F, -45.0F}});
    m.Rotate("thighB", {{0.0F, 0.0F}, {0.25F, -10.0F}, {0.5F, -10.0F}});
    m.Rotate("shinB", {{0.0F, 0.0F}, {0.25F, -35.0F}, {0.5F, -35.0F}});
    m.Rotate("armF", {{0.0F, 0.0F}, {0.25F, 40.0F}, {0.5F, 40.0F}});
    m.Rotate("torso", {{0.0F, 0.0F}, {0.25F, -12.0F}, {0.5F, -12.0F}});
    return m;
  };
  make["Jump_slash"] = [&] {
    Motion m = Swing(0.7F, {0.45F}, 160.0F, false);
    // The hip peaks at 0.22 and is back at its normal height at 0.45, so the landing and the hit
    // coincide.
    m.Translate("hip", {{0.0F, 0.0F, 0.0F}, {0.22F, 0.1F * s, 0.35F * s}, {0.45F, 0.2F * s, 0.0F}, {0.7F, 0.0F, 0.0F}});
    m.Rotate("thighB", {{0.0F, 0.0F}, {0.22F, 40.0F}, {0.45F, 0.0F}, {0.7F, 0.0F}});
    m.Rotate("shinB", {{0.0F, 0.0F}, {0.22F, -70.0F}, {0.45F, 0.0F}, {0.7F, 0.0F}});
    return m;
  };
  make["Push_up"] = [&] {
    Motion m = New(1.0F);
    // Two equal keys hold the body tilted for the whole motion. The near upper arm rests at 90 +
    // 185 = 275 degrees; -72 from the root and +67 from the arm's own centre bring it to 270,
    // straight down, so it props the body up.
    m.Rotate("root", {{0.0F, -72.0F}, {1.0F, -72.0F}});
    m.RotateCycle("armF", 15.0F, 0.0F, 67.0F).RotateCycle("armB", 15.0F, 0.0F, 67.0F);
    m.RotateCycle("foreF", 20.0F, 0.25F, 10.0F).RotateCycle("foreB", 20.0F, 0.25F, 10.0F);
    m.TranslateCycle("root", 0.0F, 0.06F * s, 0.0F);
    return m;
  };
  make["Relax"] = [&] {
    Motion m = New(1.5F);
    const Keys arms{{0.0F, 0.0F}, {0.5F, 165.0F}, {1.0F, 165.0F}, {1.5F, 0.0F}};
    m.Rotate("armF", arms).Rotate("armB", arms);
    m.Rotate("torso", {{0.0F, 0.0F}, {0.5F, 8.0F}, {1.0F, 8.0F}, {1.5F, 0.0F}});
    m.Rotate("head", {{0.0F, 0.0F}, {0.5F, 12.0F}, {1.0F, 12.0F}, {1.5F, 0.0F}});
    return m;
  };
  make["Slash"] = [&] { return Swing(0.6F, {0.3F}, 150.0F, false); };
  make["Stab"] = [&] { return Stab(0.55F, 0.3F, 0.0F); };
  make["Stab2"] = [&] { return Stab(0.65F, 0.35F, 25.0F); };
  make["Attack"] = [&] { return Swing(0.7F, {0.35F}, 150.0F, false); };
  make["Attack1"] = [&] { return Swing(0.8F, {0.45F}, 170.0F, true); };
  make["Attack2"] = [&] { return Swing(0.9F, {0.5F}, 110.0F, false); };
  make["Attack3"] = [&] {
    Motion m = Swing(1.0F, {0.55F}, 175.0F, true);
    m.Translate("hip",
                {{0.0F, 0.0F, 0.0F}, {0.35F, 0.0F, 0.08F * s}, {0.55F, 0.08F * s, -0.12F * s}, {1.0F, 0.0F, 0.0F}});
    return m;
  };
  make["Attack_Running"] = [&] {
    Motion m = Swing(0.6F, {0.35F}, 140.0F, false);
    // Starts and ends at -12, so the figure leans forward at both ends and the torso doesn't jump
    // when the motion repeats.
    m.Rotate("torso", {{0.0F, -12.0F}, {0.2F, -4.0F}, {0.35F, -22.0F}, {0.6F, -12.0F}});
    m.Translate("hip", {{0.0F, 0.0F, 0.0F}, {0.35F, 0.18F * s, -0.03F * s}, {0.6F, 0.0F, 0.0F}});
    return m;
  };
  make["Magic"] = [&] { return Cast(1.0F, 0.6F, 170.0F); };
  make["Magic2"] = [&] {
    Motion m = Cast(1.2F, 0.7F, 175.0F);
    m.Translate("hip", {{0.0F, 0.0F, 0.0F}, {0.55F, 0.0F, 0.05F * s}, {0.7F, 0.0F, -0.08F * s}, {1.2F, 0.0F, 0.0F}});
    return m;
  };
  make["Healing"] = [&] {
    Motion m = New(1.0F);
    m.Rotate("armF", {{0.0F, 0.0F}, {0.4F, 150.0F}, {0.6F, 160.0F}, {1.0F, 0.0F}});
    m.Rotate("armB", {{0.0F, 0.0F}, {0.4F, 120.0F}, {0.6F, 120.0F}, {1.0F, 0.0F}});
    m.Rotate("head", {{0.0F, 0.0F}, {0.5F, 10.0F}, {1.0F, 0.0F}});
    m.Event(0.5F, "hit");
    return m;
  };
  make["Attack1_1"] = [&] { return Swing(0.7F, {0.4F}, 160.0F, true); };
  make["Attack1_2"] = [&] { return Swing(0.75F, {0.25F, 0.5F}, 150.0F, true); };
  make["Slash_combo"] = [&] { return Swing(1.3F, {0.3F, 0.65F, 1.05F}, 150.0F, false); };
  make["Stun"] = [&] {
    Motion m = New(1.0F);
    m.RotateCycle("head", 14.0F, 0.0F).RotateCycle("torso", 6.0F, 0.25F, 4.0F);
    m.RotateCycle("armF", 10.0F, 0.5F, 10.0F).RotateCycle("armB", 10.0F, 0.0F, 10.0F);
    return m;
  };
  make["Fall"] = [&] {
    Motion m = New(0.8F);
    // Tips back by 28 degrees at most and then swings upright, so unlike the Death motions this
    // one ends standing.
    m.Rotate("root", {{0.0F, 0.0F}, {0.2F, 28.0F}, {0.5F, 12.0F}, {0.8F, 0.0F}});
    m.Rotate("armF", {{0.0F, 0.0F}, {0.2F, 60.0F}, {0.8F, 0.0F}});
    m.Rotate("armB", {{0.0F, 0.0F}, {0.2F, 80.0F}, {0.8F, 0.0F}});
    return m;
  };
  make["Thrown"] = [&] {
    Motion m = New(0.8F);
    m.Rotate("root", {{0.0F, 0.0F}, {0.35F, 70.0F}, {0.65F, 30.0F}, {0.8F, 0.0F}});
    m.Translate("root", {{0.0F, 0.0F, 0.0F}, {0.35F, 0.0F, 0.4F * s}, {0.65F, 0.0F, 0.05F * s}, {0.8F, 0.0F, 0.0F}});
    m.Rotate("armF", {{0.0F, 0.0F}, {0.35F, 140.0F}, {0.8F, 0.0F}});
    m.Rotate("armB", {{0.0F, 0.0F}, {0.35F, 120.0F}, {0.8F, 0.0F}});
    return m;
  };
  make["ThrownAway"] = [&] {
    Motion m = New(1.0F);
    // One whole backward turn: 360 looks the same as 0, so the last pose matches the setup pose.
    m.Rotate("root", {{0.0F, 0.0F}, {0.5F, 180.0F}, {0.8F, 340.0F}, {1.0F, 360.0F}});
    m.Translate("root", {{0.0F, 0.0F, 0.0F}, {0.5F, 0.0F, 0.6F * s}, {0.9F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}});
    return m;
  };
  make["Victory"] = [&] {
    // 1 s to 2 s is a seamless loop of jumps with the arms up: the ghosts' victory window is
    // fixed in seconds, so this one keeps its timing whatever the unit's tempo.
    Motion m(3.0F);
    m.Rotate("armF", {{0.0F, 0.0F}, {1.0F, 165.0F}, {2.0F, 165.0F}, {3.0F, 0.0F}});
    m.Rotate("armB", {{0.0F, 0.0F}, {1.0F, 150.0F}, {2.0F, 150.0F}, {3.0F, 0.0F}});
    // Two jumps, with peaks at 1.25 and 1.75. Each track has equal values at 1 and 2, which the
    // loop needs; the jump height still scales with size.
    m.Translate("hip", {{0.0F, 0.0F, 0.0F},
                        {1.0F, 0.0F, 0.0F},
                        {1.25F, 0.0F, 0.18F * s},
                        {1.5F, 0.0F, 0.0F},
                        {1.75F, 0.0F, 0.18F * s},
                        {2.0F, 0.0F, 0.0F},
                        {3.0F, 0.0F, 0.0F}});
    const Keys tuck{{0.0F, 0.0F},   {1.0F, 0.0F}, {1.25F, 25.0F}, {1.5F, 0.0F},
                    {1.75F, 25.0F}, {2.0F, 0.0F}, {3.0F, 0.0F}};
    m.Rotate("thighF", tuck);
    m.Rotate("shinF",
             {{0.0F, 0.0F}, {1.0F, 0.0F}, {1.25F, -45.0F}, {1.5F, 0.0F}, {1.75F, -45.0F}, {2.0F, 0.0F}, {3.0F, 0.0F}});
    return m;
  };
  make["Die"] = [&] { return Death(1.0F, 90.0F, false); };
  make["Die1"] = [&] { return Death(1.0F, -90.0F, false); };
  make["Die2"] = [&] { return Death(1.2F, 90.0F, true); };
  make["Die3"] = [&] { return Death(1.4F, -90.0F, true); };
  make["Appear"] = [&] {
    Motion m = New(0.8F);
    // Starts at a tenth of full size, overshoots to 1.1 and settles at 1, so the figure ends at
    // its true scale.
    m.Scale("root", {{0.0F, 0.1F, 0.1F}, {0.5F, 1.1F, 1.1F}, {0.8F, 1.0F, 1.0F}});
    return m;
  };
  make["Broken"] = [&] { return Death(1.0F, -90.0F, false); };

  Json animations = Json::object();
  // Goes by the action table, so a recipe under a name that isn't in the table is never run. A
  // table name without a recipe stops the generation with an exception instead of leaving a gap in
  // the output.
  for (const std::string& name : Catalogue::ActionAnimationNames()) {
    const auto found = make.find(name);
    if (found == make.end() || !found->second) throw std::logic_error("no motion for animation " + name);
    animations[name] = found->second().Build();
  }
  return animations;
}

}  // namespace

Json HumanoidMotions::All(const FigureStyle& style) { return Builder(style).All(); }

}  // namespace skelgen
