// Fonts found through fontconfig, opened with SDL2_ttf, and a per-glyph fallback chain so one
// string can mix Latin, Cyrillic and CJK: each code point is drawn by the first font in the chain
// that has it (the style's family, then DejaVu Sans, then the installed ja/ko/zh fonts).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace stage {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  // A fontconfig family name; empty means the default family.
  std::string font;
  int pixelSize = 16;
  // How the lines of a multi-line text sit against each other.
  TextAlign align = TextAlign::Left;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextMetrics {
  float widthPx = 0.0F;
  float heightPx = 0.0F;
  float lineHeightPx = 0.0F;
  int lines = 0;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes UTF-8; malformed bytes become U+FFFD rather than being dropped.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

class FontLibrary final {
 public:
  static constexpr const char* kDefaultFamily = "DejaVu Sans";

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  [[nodiscard]] bool Available(const TextStyle& style);
  [[nodiscard]] TextMetrics Measure(std::string_view text, const TextStyle& style);
  // Horizontal advance of one glyph, from the font of the chain that draws it.
  [[nodiscard]] float AdvancePx(char32_t codePoint, const TextStyle& style);
  [[nodiscard]] float LineHeightPx(const TextStyle& style);
  // White text on transparent pixels (tinted at draw time); null for empty text or without fonts.
  [[nodiscard]] SurfacePtr RenderWhite(std::string_view text, const TextStyle& style);
  // Font files of the chain, in fallback order (diagnostics and tests).
  [[nodiscard]] std::vector<std::string> ChainFiles(const std::string& family);
  // Position in the chain of the font that draws `codePoint`; -1 when none has it.
  [[nodiscard]] int ChainIndexFor(char32_t codePoint, const TextStyle& style);

 private:
  struct FontFile {
    std::string path;
    int index = 0;
    friend bool operator==(const FontFile&, const FontFile&) = default;
  };
  struct Run {
    TTF_Font* face = nullptr;
    std::string utf8;
  };
  struct Layout {
    std::vector<std::vector<Run>> lines;
    std::vector<int> lineWidths;
    int ascent = 0;
    int lineHeight = 0;
    int width = 0;
  };
  struct FaceCloser {
    void operator()(TTF_Font* font) const;
  };

  const std::vector<FontFile>& Chain(const std::string& family);
  std::vector<TTF_Font*> Faces(const TextStyle& style);
  TTF_Font* Face(const FontFile& file, int pixelSize);
  Layout LayOut(std::string_view text, const TextStyle& style);

  std::map<std::string, std::vector<FontFile>> chains_;
  std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FaceCloser>> faces_;
};

}  // namespace stage
