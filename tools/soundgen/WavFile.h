// Writes mono 16-bit PCM RIFF/WAVE files.
#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

class WavFile final {
 public:
  // Returns false (and leaves no partial file) when the file cannot be written.
  [[nodiscard]] static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace soundgen
