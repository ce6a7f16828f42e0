// Reference-counted start-up of SDL, SDL2_ttf and SDL2_image, so several renderers (and tests
// that make many) share one initialisation and the last one out shuts the libraries down.
#pragma once

namespace stage {

class SdlLibraries final {
 public:
  // `video` also starts SDL's video subsystem (a window); events and fonts are always started.
  explicit SdlLibraries(bool video);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  [[nodiscard]] bool Ok() const { return ok_; }
  [[nodiscard]] bool Video() const { return video_; }

  // True when a real display can be opened: not a dummy/offscreen driver and at least one screen.
  [[nodiscard]] static bool DisplayAvailable();

 private:
  bool ok_ = false;
  bool video_ = false;
};

}  // namespace stage
