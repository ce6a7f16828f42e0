// A clean main tween manager per test, and frames driven by a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include "stage/tween/TweenManager.h"

namespace stage::testing {

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { Reset(); }
  ~TweenFixture() override { Reset(); }
  TweenFixture(const TweenFixture&) = delete;
  TweenFixture& operator=(const TweenFixture&) = delete;

  // `count` frames of `dtSeconds` real time at `timeScale`.
  static void Frames(int count, double dtSeconds, double timeScale = 1.0) {
    for (int i = 0; i < count; ++i) TweenManager::Main().Update(dtSeconds * timeScale, dtSeconds);
  }

 private:
  static void Reset() {
    TweenManager::Main().KillAll();
    TweenManager::Main().Update(0.0, 0.0);
    TweenManager::Main().SetDefaultIgnoreTimeScale(false);
  }
};

}  // namespace stage::testing
