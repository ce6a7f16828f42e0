/*
 * Holds one language's key-to-text table at a time and answers lookups from it. SetLocale picks
 * the language, LoadTable gets its JSON text from the source and parses it, and the result
 * replaces table and locale before listeners hear of the change. A failed load still leaves a
 * usable object, at worst with an empty table, from which Translate hands back the keys.
 */
#include "stage/locale/Localization.h"

#include <algorithm>
#include <utility>

#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace stage {

namespace {
Result<std::string> ReadTableResource(std::string_view code) {
  return Resources::LoadText("locale/" + std::string(code) + ".json");
}
}  // namespace

Localization::Localization(TableSource source)
    : source_(source ? std::move(source) : TableSource(ReadTableResource)) {
  SetLocale(kDefaultLocale);
}

Localization& Localization::Main() {
  static Localization main;
  return main;
}

// Codes must match exactly, including case, so "EN" or "en-US" counts as unsupported.
bool Localization::IsSupported(std::string_view code) {
  return std::find(kLocales.begin(), kLocales.end(), code) != kLocales.end();
}

std::string_view Localization::NativeName(std::string_view code) {
  // Sized by kLocales: a surplus entry does not compile, but a forgotten one only leaves a blank
  // pair, so a new language needs its entry here as well.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, kLocales.size()> kNames{{
      {"de", "Deutsch"},
      {"en", "English"},
      {"fr", "Français"},
      {"id", "Bahasa\nIndonesia"},
      {"it", "Italiano"},
      {"ja", "日本語"},
      {"ko", "한국어"},
      {"pt", "Português"},
      {"ru", "Русский"},
      {"tr", "Türkçe"},
      {"vi", "Tiếng Việt"},
      {"zh", "简体中文"},
  }};
  const auto found = std::find_if(kNames.begin(), kNames.end(), [code](const auto& entry) { return entry.first == code; });
  return found != kNames.end() ? found->second : std::string_view();
}

Result<Localization::Table> Localization::LoadTable(std::string_view code) const {
  auto text = source_(code);
  if (!text) return Result<Table>::FailFrom(text);
  auto json = ParseJson(text.Value());
  if (!json) return Result<Table>::FailFrom(json);
  if (!json.Value().is_object()) return Result<Table>::Fail("the table is not a JSON object");
  Table table;
  for (const auto& [key, value] : json.Value().items()) {
    // A value of another type costs only its own key; the rest of the table still loads.
    if (value.is_string()) {
      table.emplace(key, value.get<std::string>());
    } else {
      Log::Warning("Locale " + std::string(code) + ": the text of \"" + key + "\" is not a string");
    }
  }
  return Result<Table>::Ok(std::move(table));
}

void Localization::SetLocale(std::string_view code) {
  std::string chosen(code);
  if (!IsSupported(chosen)) {
    Log::Warning("Unknown locale \"" + chosen + "\", using " + std::string(kDefaultLocale));
    chosen = kDefaultLocale;
  }
  auto table = LoadTable(chosen);
  if (!table && chosen != kDefaultLocale) {
    Log::Warning("Locale " + chosen + " could not be read (" + table.Error() + "), using " + std::string(kDefaultLocale));
    chosen = kDefaultLocale;
    table = LoadTable(chosen);
  }
  if (!table) Log::Error("Locale " + chosen + " could not be read: " + table.Error());
  table_ = table ? std::move(table).Value() : Table{};
  // Compared after any fallback: with "en" current, an unreadable "fr" reloads "en" and raises
  // nothing.
  const bool changed = chosen != locale_;
  locale_ = std::move(chosen);
  if (changed) LocaleChanged.Raise(locale_);
}

std::string Localization::Translate(std::string_view key) {
  const std::string wanted(key);
  if (const auto found = table_.find(wanted); found != table_.end()) return found->second;
  // The set is kept across locale changes, so a key is logged once per object, under the locale
  // where it was first missed.
  if (reportedMissing_.insert(wanted).second) Log::Warning("No translation for \"" + wanted + "\" in " + locale_);
  return wanted;
}

bool Localization::Has(std::string_view key) const { return table_.contains(std::string(key)); }

}  // namespace stage
