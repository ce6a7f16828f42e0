// soundgen OUTPUT_DIR: writes every placeholder clip of the game as a WAV file into OUTPUT_DIR.
#include <cstdio>
#include <filesystem>
#include <cstdint>
#include <string>
#include <system_error>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/WavFile.h"

namespace {
constexpr int kSampleRate = 22050;
constexpr double kPeak = 0.85;

// FNV-1a: a seed that is the same on every platform and standard library.
std::uint32_t SeedOf(const std::string& name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(outputDir, error);
  if (error) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", outputDir.c_str(), error.message().c_str());
    return 1;
  }
  for (const auto& recipe : soundgen::Catalogue::All()) {
    // Seeded by name: each clip's noise is its own, and stable from build to build.
    soundgen::Synth synth(kSampleRate, recipe.lengthSeconds, SeedOf(recipe.name));
    recipe.build(synth);
    synth.Normalize(kPeak);
    const auto path = outputDir / (recipe.name + ".wav");
    if (!soundgen::WavFile::Write(path, synth.Samples(), kSampleRate)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
