/*
 * Resolves a family name to an ordered chain of font files, opens them at the requested size, and
 * lays text out as lines of runs, each run drawn by one face. Measure and RenderWhite both go
 * through LayOut, so a measured size matches the rendered surface. Chains are cached by family and
 * faces by file, index and size, both for the library's lifetime. The face pointers passed around
 * are borrowed from that cache. SDL_ttf must be initialised before the first face is opened and
 * stay so until the library is destroyed.
 */
#include "stage/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>

#include "stage/base/Log.h"

namespace stage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

// Expects a code point up to 0x10FFFF, which DecodeUtf8 ensures. U+20AC takes the three-byte
// branch and becomes E2 82 AC: the top 4 bits go in the lead byte, then 6 bits in each following
// byte.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// `lang`, when given, must really be covered by the match: fontconfig always returns some font.
std::optional<std::pair<std::string, int>> MatchFont(PatternPtr pattern, const char* lang) {
  if (!pattern) return std::nullopt;
  // Both substitutions must come before FcFontMatch: they apply the user's configuration and fill
  // in the properties the pattern leaves unset.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
  if (lang != nullptr) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(match.get(), FC_LANG, 0, &langs) != FcResultMatch ||
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) == FcLangDifferentLang) {
      return std::nullopt;
    }
  }
  // Stays 0 if the pattern has no index; collection files hold several faces and need it to pick
  // one.
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The path belongs to `match`, so it is copied into a string before the pattern is destroyed.
  return std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig 2.14 loses a few bytes while parsing its XML configuration, once per process; that
// is not ours to fix, and the leak checker would fail every program that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void FontLibrary::FaceCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point uses at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      c = lead & 0x07;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
      out += kReplacement;
      break;
    }
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // Surrogates and values above 0x10FFFF are refused even when their bytes are well formed. Only
    // the lead byte is skipped, so decoding resumes at the very next one: C3 41 42 gives U+FFFD,
    // then A and B.
    if (!valid || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += kReplacement;
      ++i;
      continue;
    }
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

FontLibrary::FontLibrary() {
  if (FcInit() == FcFalse) Log::Error("fontconfig could not start; text will not be drawn");
}

FontLibrary::~FontLibrary() = default;

// The empty name is resolved before the lookup, so it shares an entry with the default family. The
// returned reference stays valid as later families are added, because map nodes do not move. An
// empty chain is cached as well, so its error is logged once per name.
const std::vector<FontLibrary::FontFile>& FontLibrary::Chain(const std::string& family) {
  const std::string name = family.empty() ? kDefaultFamily : family;
  if (const auto found = chains_.find(name); found != chains_.end()) return found->second;
  std::vector<FontFile> chain;
  const auto add = [&chain](std::optional<std::pair<std::string, int>> match) {
    if (!match) return;
    FontFile file{std::move(match->first), match->second};
    // Different queries can match the same file, as when the requested family is already the
    // default; a repeat would only add useless glyph lookups.
    if (std::find(chain.begin(), chain.end(), file) == chain.end()) chain.push_back(std::move(file));
  };
  const auto byFamily = [](const std::string& familyName) {
    return PatternPtr(FcNameParse(reinterpret_cast<const FcChar8*>(familyName.c_str())));
  };
  add(MatchFont(byFamily(name), nullptr));
  add(MatchFont(byFamily(kDefaultFamily), nullptr));
  // The order matters for characters these languages share: the first font that has the glyph
  // draws it.
  for (const char* lang : {"ja", "ko", "zh-cn"}) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    add(MatchFont(std::move(pattern), lang));
  }
  if (chain.empty()) Log::Error("No font found for \"" + name + "\"; text will not be drawn");
  return chains_.emplace(name, std::move(chain)).first->second;
}

TTF_Font* FontLibrary::Face(const FontFile& file, int pixelSize) {
  auto key = std::make_tuple(file.path, file.index, pixelSize);
  if (const auto found = faces_.find(key); found != faces_.end()) return found->second.get();
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (font == nullptr) Log::Error("Could not open font " + file.path + ": " + TTF_GetError());
  // A failed open is cached as null, so it is neither retried nor logged again for this key.
  return faces_.emplace(std::move(key), std::unique_ptr<TTF_Font, FaceCloser>(font)).first->second.get();
}

std::vector<TTF_Font*> FontLibrary::Faces(const TextStyle& style) {
  // A size of 0 opens at 1 and a size of 900 at 512, which also limits how many sizes the cache
  // can hold.
  const int pixelSize = std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize);
  std::vector<TTF_Font*> faces;
  for (const FontFile& file : Chain(style.font)) {
    if (TTF_Font* face = Face(file, pixelSize)) faces.push_back(face);
  }
  return faces;
}

bool FontLibrary::Available(const TextStyle& style) { return !Faces(style).empty(); }

int FontLibrary::ChainIndexFor(char32_t codePoint, const TextStyle& style) {
  const std::vector<TTF_Font*> faces = Faces(style);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (TTF_GlyphIsProvided32(faces[i], codePoint) != 0) return static_cast<int>(i);
  }
  return -1;
}

// Without fonts the layout has no lines at all; with fonts even empty text has one line, and a
// trailing newline adds another empty one.
FontLibrary::Layout FontLibrary::LayOut(std::string_view text, const TextStyle& style) {
  Layout layout;
  const std::vector<TTF_Font*> faces = Faces(style);
  if (faces.empty()) return layout;
  const auto faceFor = [&faces](char32_t c) {
    for (TTF_Font* face : faces) {
      if (TTF_GlyphIsProvided32(face, c) != 0) return face;
    }
    // No font has the glyph, so the first face draws its missing-glyph shape.
    return faces.front();
  };
  // Starts with the first face so that empty text still gets a line height, which LineHeightPx
  // relies on.
  std::vector<TTF_Font*> used{faces.front()};
  layout.lines.emplace_back();
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == U'\n') {
      layout.lines.emplace_back();
      continue;
    }
    if (c == U'\r') continue;
    TTF_Font* face = faceFor(c);
    auto& line = layout.lines.back();
    // Neighbouring characters with the same face share a run, so SDL_ttf measures and draws them
    // together; a change of face starts a new run.
    if (line.empty() || line.back().face != face) line.push_back(Run{face, {}});
    AppendUtf8(line.back().utf8, c);
    if (std::find(used.begin(), used.end(), face) == used.end()) used.push_back(face);
  }
  int descent = 0;
  for (TTF_Font* face : used) {
    layout.ascent = std::max(layout.ascent, TTF_FontAscent(face));
    // SDL_ttf reports descent as negative below the baseline. Faces with ascents 15 and 18 and
    // descents -4 and -6 give 18 + 6 = 24, raised to the first face's line skip if that is larger.
    descent = std::max(descent, -TTF_FontDescent(face));
  }
  layout.lineHeight = std::max(layout.ascent + descent, TTF_FontLineSkip(faces.front()));
  for (const auto& line : layout.lines) {
    int width = 0;
    for (const Run& run : line) {
      int runWidth = 0;
      TTF_SizeUTF8(run.face, run.utf8.c_str(), &runWidth, nullptr);
      width += runWidth;
    }
    layout.lineWidths.push_back(width);
    layout.width = std::max(layout.width, width);
  }
  return layout;
}

TextMetrics FontLibrary::Measure(std::string_view text, const TextStyle& style) {
  const Layout layout = LayOut(text, style);
  const int lines = static_cast<int>(layout.lines.size());
  return {static_cast<float>(layout.width), static_cast<float>(layout.lineHeight * lines),
          static_cast<float>(layout.lineHeight), lines};
}

float FontLibrary::AdvancePx(char32_t codePoint, const TextStyle& style) {
  const std::vector<TTF_Font*> faces = Faces(style);
  for (TTF_Font* face : faces) {
    int advance = 0;
    // A face that has the glyph but fails to report metrics is passed over for the next one.
    if (TTF_GlyphIsProvided32(face, codePoint) != 0 &&
        TTF_GlyphMetrics32(face, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      return static_cast<float>(advance);
    }
  }
  return 0.0F;
}

float FontLibrary::LineHeightPx(const TextStyle& style) { return Measure("", style).lineHeightPx; }

SurfacePtr FontLibrary::RenderWhite(std::string_view text, const TextStyle& style) {
  const Layout layout = LayOut(text, style);
  // Text made only of line breaks has zero width and so also yields null.
  if (layout.width <= 0 || layout.lineHeight <= 0) return nullptr;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(
      0, layout.width, layout.lineHeight * static_cast<int>(layout.lines.size()), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!target) return nullptr;
  SDL_FillRect(target.get(), nullptr, 0);
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t row = 0; row < layout.lines.size(); ++row) {
    const int slack = layout.width - layout.lineWidths[row];
    // With a width of 100 and a line of 60, the slack is 40: the line starts at 0, 20 or 40 for
    // left, center or right.
    int x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? slack / 2 : slack;
    const int top = static_cast<int>(row) * layout.lineHeight;
    for (const Run& run : layout.lines[row]) {
      int runWidth = 0;
      TTF_SizeUTF8(run.face, run.utf8.c_str(), &runWidth, nullptr);
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.face, run.utf8.c_str(), white)) {
        // Runs never overlap, so copying (not blending) keeps the glyphs' own coverage as alpha.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        // Puts all runs on one baseline: with a layout ascent of 18, a face whose ascent is 15 is
        // drawn 3 pixels lower.
        SDL_Rect at{x, top + layout.ascent - TTF_FontAscent(run.face), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, target.get(), &at);
        SDL_FreeSurface(glyphs);
      }
      // Advances even if the run could not be rendered, so later runs keep their measured places.
      x += runWidth;
    }
  }
  return target;
}

std::vector<std::string> FontLibrary::ChainFiles(const std::string& family) {
  std::vector<std::string> files;
  for (const FontFile& file : Chain(family)) files.push_back(file.path);
  return files;
}

}  // namespace stage
