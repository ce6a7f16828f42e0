/*
 * Builds a whole WAV image in memory, a 44-byte header followed by the samples, then hands it to
 * the disk in one write. The Put helpers only append, so the order of their calls is the file
 * layout.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace soundgen {

namespace {
// Shifting takes the lowest byte first whatever the host's byte order: 22050 (0x5622) in 4 bytes
// becomes 22 56 00 00.
void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}
// The fifth array element is the terminator, which is not copied.
void PutTag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out its own 8-byte tag and size field, hence 36 rather than 44.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample, 4);
  PutLittleEndian(bytes, kBytesPerSample, 2);
  PutLittleEndian(bytes, 16, 2);
  PutTag(bytes, "data");
  PutLittleEndian(bytes, dataBytes, 4);
  for (const float sample : samples) {
    // Clamping first keeps the product within 16 bits: 1.7 gives 32767, -1.0 gives -32767.
    const auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
    PutLittleEndian(bytes, static_cast<std::uint16_t>(pcm), 2);
  }

  // Written beside the target and renamed, so an interrupted build never leaves a truncated clip.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace soundgen
