// Translated texts by key, one JSON table per language under the asset root ("locale/<code>.json",
// an object of key -> text). An unknown language falls back to "en"; a missing key reads as the key
// itself and is logged once.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "stage/base/Event.h"
#include "stage/base/Format.h"
#include "stage/base/Result.h"

namespace stage {

class Localization final {
 public:
  static constexpr std::string_view kDefaultLocale = "en";
  static constexpr std::array<std::string_view, 12> kLocales{"de", "en", "fr", "id", "it", "ja",
                                                             "ko", "pt", "ru", "tr", "vi", "zh"};

  // The text of a language's table; the default reads "locale/<code>.json" from the resources.
  using TableSource = std::function<Result<std::string>(std::string_view code)>;

  // Starts in "en".
  explicit Localization(TableSource source = {});

  // The process's localisation, used by the game's texts.
  [[nodiscard]] static Localization& Main();

  [[nodiscard]] static bool IsSupported(std::string_view code);
  // A language's own name, the same in every locale, for the language picker and the menu
  // ("Deutsch", "日本語"; "Bahasa\nIndonesia" on two lines). Empty for an unsupported code.
  [[nodiscard]] static std::string_view NativeName(std::string_view code);

  // Loads the language's table and makes it current. An unsupported code, or a table that cannot
  // be read, selects "en" with a log line. LocaleChanged is raised when the language changed.
  void SetLocale(std::string_view code);
  [[nodiscard]] const std::string& Locale() const { return locale_; }

  [[nodiscard]] std::string Translate(std::string_view key);
  // The translation as a composite text ("Level {0}"); placeholders that cannot be filled stay.
  template <typename... Args>
  [[nodiscard]] std::string Translate(std::string_view key, const Args&... args) {
    return Format(Translate(key), args...);
  }
  [[nodiscard]] bool Has(std::string_view key) const;

  Event<const std::string&> LocaleChanged;

 private:
  using Table = std::unordered_map<std::string, std::string>;
  [[nodiscard]] Result<Table> LoadTable(std::string_view code) const;

  TableSource source_;
  std::string locale_;
  Table table_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace stage
