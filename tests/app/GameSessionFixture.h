// The whole game in a test, headless on the virtual clock: a data directory of the test's own,
// fresh at the start and removed at the end, the game opened on it and run until the launcher has
// handed over to another screen, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "app/varnhold/GameSession.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/prefs/PreferenceStore.h"

namespace varnhold {

class GameSessionTest : public ::testing::Test {
 protected:
  static constexpr long kFrameLimit = 60L * 60L;

  using Play = std::function<void(GameSession& session, stage::VirtualClock& clock)>;

  // The data directory is named after `prefix`, the process and the test.
  explicit GameSessionTest(const std::string& prefix)
      : dataDirectory_(std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()) + "-" + TestName())) {
    std::filesystem::remove_all(dataDirectory_);
    std::filesystem::create_directories(dataDirectory_);
  }
  ~GameSessionTest() override { std::filesystem::remove_all(dataDirectory_); }

  // The game opened with `settings` (headless, on the test's data directory unless they name
  // another) and handed to `use`, which runs it; it shuts down when `use` returns.
  void WithSession(GameSessionSettings settings, const std::function<void(GameSession& session)>& use) {
    if (settings.dataDirectory.empty()) settings.dataDirectory = dataDirectory_;
    std::filesystem::create_directories(settings.dataDirectory);
    auto preferences = stage::PreferenceStore::OpenInDirectory(settings.dataDirectory);
    if (!preferences) {
      ADD_FAILURE() << preferences.Error();
      return;
    }
    settings.headless = true;
    GameSession session(std::move(settings), std::move(preferences).Value());
    use(session);
  }

  // One run of the game with `settings`, as WithSession opens it, until the launcher has handed
  // over, `eachFrame` looking on at every frame of it; then `play` looks at (or plays on) the
  // running game before it shuts down.
  void RunGame(GameSessionSettings settings, const Play& play, const std::function<void()>& eachFrame = {}) {
    stage::ScopedVirtualClock clock;
    WithSession(std::move(settings), [&](GameSession& session) {
      (void)session.RunHeadless(clock.Clock(), kFrameLimit, [&] {
        if (eachFrame) eachFrame();
        return session.LeftTheLauncher();
      });
      if (play) play(session, clock.Clock());
    });
  }

  // The picture on the game's screen, saved as `name`.png in the test's temporary folder.
  static void Shoot(GameSession& session, const std::string& name) {
    const auto path = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(session.Render().SaveScreenshot(path.string())) << path;
  }

  std::filesystem::path dataDirectory_;
  stage::ScopedLogCapture log_;

 private:
  // A parameterised test's name holds a slash: one directory all the same.
  static std::string TestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
  }
};

}  // namespace varnhold
