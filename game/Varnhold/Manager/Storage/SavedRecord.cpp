/*
 * Reads a service's record as a JSON object, or returns nullopt so that the service uses its
 * first-run values, and writes the record back whole. Read sends both kinds of damaged text
 * through StartAfresh, which copies the text aside first. Dates are converted separately, as text.
 */
#include "Varnhold/Manager/Storage/SavedRecord.h"

namespace Varnhold::Manager {

namespace {

std::nullopt_t StartAfresh(DataManager& store, const std::string& key, const std::string& text,
                           const std::string& reason) {
  const std::string backupKey = key + std::string(SavedRecord::kBackupSuffix);
  // The copy is made now because the next Write under the main key replaces the damaged text. A
  // later damaged text under the same key overwrites this copy.
  store.SetString(backupKey, text);
  stage::Log::Error("The saved record \"" + key + "\" " + reason + " and starts afresh; its text is kept under \"" +
                    backupKey + "\"");
  return std::nullopt;
}

}  // namespace

std::optional<stage::Json> SavedRecord::Read(DataManager& store, const std::string& key) {
  const std::string text = store.GetString(key, std::string(kFirstRun));
  if (text == kFirstRun) return std::nullopt;
  auto parsed = stage::ParseJson(text);
  if (!parsed) return StartAfresh(store, key, text, "cannot be read (" + parsed.Error() + ")");
  // Text such as [] or 5 is valid JSON but has no named members.
  if (!parsed.Value().is_object()) return StartAfresh(store, key, text, "is not a JSON object");
  return std::move(parsed).Value();
}

void SavedRecord::Write(DataManager& store, const std::string& key, const stage::Json& record) {
  store.SetString(key, stage::DumpCompact(record));
}

std::string SavedRecord::DateText(const stage::DateTime& dateTime) { return dateTime.ToBinaryText(); }

std::optional<stage::DateTime> SavedRecord::ReadDate(std::string_view text, std::string_view member) {
  if (text.empty()) return std::nullopt;
  auto decoded = stage::DateTime::FromBinaryText(text);
  if (!decoded) {
    stage::Log::Error("The saved date \"" + std::string(member) + "\" cannot be read: " + decoded.Error());
    return std::nullopt;
  }
  return decoded.Value();
}

}  // namespace Varnhold::Manager
