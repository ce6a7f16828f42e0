#include "stage/audio/ClipLoader.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "AudioTestKit.h"
#include "stage/task/TaskScheduler.h"

namespace stage {
namespace {

TEST(ClipLoader, DecodesOnItsThreadAndDeliversOnTheMainOne) {
  const auto mainThread = std::this_thread::get_id();
  // Written on the loader's thread without a lock, so it may be read only after WaitIdle. It is
  // declared before the loader so that it also outlives it.
  std::vector<std::thread::id> decodedOn;
  ClipLoader loader([&](const std::string& name, const std::filesystem::path&) {
    decodedOn.push_back(std::this_thread::get_id());
    return testing::MakeClip(name, 0.25);
  });

  std::vector<Task<AudioClip>> loads;
  std::vector<std::string> delivered;
  for (int i = 1; i <= 6; ++i) {
    loads.push_back(loader.Load("SFX_Buy_" + std::to_string(i), "unused.wav"));
    loads.back().OnCompleted([&delivered, mainThread, task = loads.back()] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      delivered.push_back(task.Result().Name());
    });
  }
  loader.WaitIdle();
  ASSERT_EQ(decodedOn.size(), 6U);
  for (const auto& thread : decodedOn) EXPECT_NE(thread, mainThread);
  EXPECT_TRUE(delivered.empty()) << "results travel through the main thread's queue";

  TaskScheduler::Main().DrainPosted();
  for (const auto& load : loads) EXPECT_TRUE(load.IsDone());
  ASSERT_EQ(delivered.size(), 6U);
  EXPECT_EQ(delivered.front(), "Audio/SFX_Buy_1");
  EXPECT_EQ(delivered.back(), "Audio/SFX_Buy_6");
}

TEST(ClipLoader, MissingClipLoadsCompleteAtOnceAsEmpty) {
  testing::RecordingAudio audio;
  const Task<AudioClip> load = AudioClip::LoadAsync("Audio/DoesNotExist");
  // Done without a drain, because a path with no file never goes through the loader's thread.
  ASSERT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Result().Empty());
  EXPECT_TRUE(audio.Recorder().Calls(AudioCallKind::Load).empty()) << "nothing to decode";
}

}  // namespace
}  // namespace stage
