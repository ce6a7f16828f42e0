// The clips the sound generator writes during the build, read back the ways the game reads them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSystem.h"
#include "stage/audio/NullAudioBackend.h"
#include "stage/audio/SdlMixerBackend.h"
#include "stage/res/Resources.h"
#include "stage/task/TaskScheduler.h"

namespace stage {
namespace {

#ifdef VARNHOLD_GENERATED_AUDIO_DIR
// The build passes this directory in; without it, the tests that need generated clips are left out
// and a skipped one takes their place.
const std::filesystem::path kGeneratedDir = VARNHOLD_GENERATED_AUDIO_DIR;

// Every clip name the game's audio table asks for, several-clip ids expanded.
std::vector<std::string> GameClipNames() {
  std::vector<std::string> names{"Music_main_menu", "Music_mode_dual", "Music_mode_defense", "Music_attack",
                                 "Music_reforce", "UISFX_Tap", "UISFX_Tap_Error", "SFX_Buy_Item", "SFX_Upgrade",
                                 "SFX_Evolve", "SFX_Sword_Charge", "SFX_Summon_Minion", "SFX_Fireball_Explotion",
                                 "SFX_Destroy_Statue", "SFX_laser_loop", "UISFX_popup_1", "UISFX_popup_2", "victory",
                                 "UISFX_Lose_popup", "soundCoinFly", "sfx_medieval_market_ambient"};
  // Adds one name per digit, so "SFX_Hit_By_Arrow_" with "12" gives the names ending in 1 and 2.
  const auto expand = [&](const std::string& prefix, const std::string& digits) {
    for (const char digit : digits) names.push_back(prefix + digit);
  };
  expand("sfx_music_mainmenu_", "123");
  expand("SFX_Buy_", "123456");
  expand("SFX_Defense_", "1234");
  expand("SFX_DropGold_", "123");
  expand("SFX_Miner_", "123");
  expand("SFX_attack_", "23456789");
  expand("SFX_Hit_By_Arrow_", "12");
  expand("SFX_Giant_Hit_Tower_", "123");
  expand("SFX_Break_Tower_", "1234");
  return names;
}

// SDL's dummy driver mixes into nothing, so the real backend runs without a sound card.
std::unique_ptr<SdlMixerBackend> OpenDummyDevice() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL chooses its audio driver from the environment when it opens, so the variable has to be set
  // before this call.
  return SdlMixerBackend::Open();
}

TEST(GeneratedClips, EveryGameClipDecodesWithSdlMixer) {
  auto device = OpenDummyDevice();
  ASSERT_NE(device, nullptr);
  const auto names = GameClipNames();
  // 21 names written out plus 36 expanded ones. Adding or removing a clip above means changing
  // this count too.
  EXPECT_EQ(names.size(), 57U);
  for (const auto& name : names) {
    const auto clip = device->LoadClip(kGeneratedDir / (name + ".wav"));
    // Stops the test on failure, since the next line reads a value that a failed load does not
    // have.
    ASSERT_TRUE(clip.HasValue()) << name << ": " << clip.Error();
    EXPECT_GT(clip.Value()->LengthSeconds(), 0.05) << name;
  }
}

TEST(GeneratedClips, TheDeviceMixerPlaysOnGrownChannels) {
  auto device = OpenDummyDevice();
  ASSERT_NE(device, nullptr);
  const auto laser = device->LoadClip(kGeneratedDir / "SFX_laser_loop.wav");
  ASSERT_TRUE(laser.HasValue()) << laser.Error();
  EXPECT_NEAR(laser.Value()->LengthSeconds(), 1.0, 1e-3);
  // Channel 37 below exists only if this growth worked.
  device->EnsureChannels(40);
  ASSERT_GE(device->ChannelCount(), 40);
  device->SetVolume(37, 0.5F);
  device->SetPanning(37, 1.0F, 0.25F);
  device->Play(37, laser.Value(), true);
  EXPECT_TRUE(device->IsBusy(37));
  device->Pause(37);
  // A paused channel still counts as busy, so it is not free for another sound; it takes Stop to
  // release it.
  EXPECT_TRUE(device->IsBusy(37));
  device->Resume(37);
  device->Stop(37);
  EXPECT_FALSE(device->IsBusy(37));
  EXPECT_FALSE(device->LoadClip(kGeneratedDir / "Nothing.wav").HasValue());
}

TEST(GeneratedClips, ResourcePathsFindThemWithTheirLengths) {
  // The null backend opens no device, yet clips still have to be found and report their real
  // lengths.
  ScopedAudioSystem audio(std::make_unique<NullAudioBackend>());
  const AudioClip tap = AudioClip::Load("Audio/UISFX_Tap");
  ASSERT_FALSE(tap.Empty());
  EXPECT_EQ(tap.Name(), "Audio/UISFX_Tap");
  EXPECT_NEAR(tap.LengthSeconds(), 0.08, 1e-3);
  // Music loops are whole bars: 8 bars of 4 beats at 96 beats per minute.
  EXPECT_NEAR(AudioClip::Load("Audio/Music_main_menu").LengthSeconds(), 20.0, 1e-3);

  std::vector<Task<AudioClip>> loads;
  for (const auto& name : GameClipNames()) loads.push_back(AudioClip::LoadAsync("Audio/" + name));
  // Waiting finishes the decoding, but the tasks complete only when the main queue is drained.
  // Both steps are needed, in this order, before IsDone is checked.
  audio.System().WaitForLoads();
  TaskScheduler::Main().DrainPosted();
  for (const auto& load : loads) {
    ASSERT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Result().Empty()) << load.Result().Name();
  }
}
// An asset folder installed with its generated clips beside it needs no build tree.
TEST(GeneratedClips, AnInstalledAssetFolderNeedsNoBuildTree) {
  const auto installed = std::filesystem::temp_directory_path() / ("varnhold-installed-" + std::to_string(::getpid()));
  std::filesystem::create_directories(installed / "generated/Audio");
  // Overwriting lets the copy succeed even if an earlier run with the same process id left its
  // folder behind.
  std::filesystem::copy_file(kGeneratedDir / "UISFX_Tap.wav", installed / "generated/Audio/UISFX_Tap.wav",
                             std::filesystem::copy_options::overwrite_existing);
  // The generated root is shared by the process, so it is saved here and put back at the end. It
  // is cleared in between so that the build's own directory cannot satisfy a load.
  const auto buildRoot = AudioSystem::GeneratedRoot();
  AudioSystem::SetGeneratedRoot({});
  Resources::SetRoot(installed);
  ScopedAudioSystem audio(std::make_unique<NullAudioBackend>());
  EXPECT_FALSE(AudioClip::Load("Audio/UISFX_Tap").Empty());
  // This clip was not copied into the installed folder, so finding it would mean that the load
  // still reached the build's directory.
  EXPECT_TRUE(AudioClip::Load("Audio/UISFX_Tap_Error").Empty());
  Resources::SetRoot({});
  AudioSystem::SetGeneratedRoot(buildRoot);
  std::filesystem::remove_all(installed);
}
#else
// Registered under the name of a real test, so a build without the generator reports a skip
// instead of silently having no such test.
TEST(GeneratedClips, EveryGameClipDecodesWithSdlMixer) {
  GTEST_SKIP() << "the build did not say where the sound generator writes (tools/ not configured)";
}
#endif

}  // namespace
}  // namespace stage
