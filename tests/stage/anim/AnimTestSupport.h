// A small hand-written skeleton shared by the animation tests, and a recorder of what an
// animation state raises, in order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/anim/AnimationState.h"
#include "stage/anim/SkeletonData.h"

namespace stage::testing {

// Arm on a root bone with a hand; two skins; animations with events on and between boundaries.
inline constexpr const char* kFixtureSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "length": 2},
    {"name": "hand", "parent": "arm", "x": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "hand", "color": "ffffff80", "attachment": "fist"}
  ],
  "events": ["hit", "step"],
  "skins": {
    "default": {
      "body": {"body": {"type": "circle", "radius": 0.5, "color": "0000ff"}},
      "hand": {
        "fist": {"type": "polygon", "points": [0, 0, 1, 0, 0, 1], "color": "00ff00"},
        "open": {"type": "line", "points": [0, 0, 1, 0], "width": 0.2}
      }
    },
    "Enemy": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "ff0000"}}}
  },
  "animations": {
    "Idle": {"duration": 1, "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "hit"}]},
    "Attack": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 90}]}},
      "events": [{"time": 0.3, "name": "hit"}]
    },
    "Victory": {
      "duration": 3,
      "events": [{"time": 0.5, "name": "hit"}, {"time": 1.5, "name": "hit"}, {"time": 2.5, "name": "step"}]
    },
    "Finish": {"duration": 1, "events": [{"time": 1, "name": "hit"}]},
    "Poses": {
      "bones": {
        "arm": {
          "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
          "translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 4, "y": 2}],
          "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 1}]
        }
      },
      "slots": {
        "hand": {
          "color": [{"time": 0, "color": "000000ff"}, {"time": 1, "color": "ffffffff"}],
          "attachment": [{"time": 0, "name": "fist"}, {"time": 0.5, "name": "open"}, {"time": 0.8, "name": null}]
        }
      }
    }
  }
})";

// Every call parses the text again, so two calls give equal but separate data; tests that need the
// same object must keep the pointer. The second argument of Parse is the name that log messages
// about this data begin with.
inline std::shared_ptr<const SkeletonData> FixtureData(const char* text = kFixtureSkeleton) {
  auto data = SkeletonData::Parse(std::string_view(text), "Skeletons/Fixture");
  EXPECT_TRUE(data) << data.Error();
  // A function that returns a value cannot use ASSERT, so a parse error is recorded as a failure
  // and the caller gets null.
  return data ? data.Value() : nullptr;
}

// "hit:Idle" for events, "complete:Idle" for completions, in the order raised.
class Recorder final {
 public:
  explicit Recorder(AnimationState& state) {
    // Both handlers append to one log, which is what makes the order between events and
    // completions visible. They capture this, so a recorder has to stay at the same address while
    // it is connected.
    complete_ = state.Complete().Connect(
        [this](const TrackEntry& entry) { log.push_back("complete:" + entry.AnimationName()); });
    event_ = state.EventRaised().Connect([this](const TrackEntry& entry, const std::string& name) {
      log.push_back(name + ":" + entry.AnimationName());
    });
  }
  // Hands over the log and leaves it empty, so the next call returns only what was raised since.
  // For example, after "hit:Idle" has been taken, a second call with no update between returns an
  // empty list.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Public so that a test can compare everything raised so far without emptying it.
  std::vector<std::string> log;

 private:
  // The connections are declared after the log and so are destroyed before it. In the other order
  // a handler could still be connected when the log it writes to is gone.
  ScopedConnection complete_;
  ScopedConnection event_;
};

}  // namespace stage::testing
