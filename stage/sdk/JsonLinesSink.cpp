/*
 * Stamps records with the time, keeps the latest in memory and appends each to a file when a
 * directory was given. One mutex covers the captured records and the file append.
 */
#include "stage/sdk/JsonLinesSink.h"

#include <fstream>
#include <string>

#include "stage/base/Clock.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace stage::sdk {

JsonLinesSink::JsonLinesSink(const std::filesystem::path& directory, std::string_view fileName)
    : path_(directory.empty() ? std::filesystem::path() : directory / fileName) {}

void JsonLinesSink::Write(const nlohmann::ordered_json& record) {
  nlohmann::ordered_json stamped = {{"t", Clocks::Calendar().UnixMs()}};
  // "t" stays first because ordered_json keeps insertion order; a record with its own "t" replaces
  // the stamp's value.
  for (const auto& [key, value] : record.items()) stamped[key] = value;
  const std::string line = DumpCompact(stamped) + "\n";

  std::lock_guard lock(mutex_);
  // Makes room first: with 1024 records held, the next one pushes out the oldest.
  if (records_.size() == kCapturedRecords) records_.pop_front();
  records_.push_back(stamped);
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  std::ofstream file(path_, std::ios::app | std::ios::binary);
  file << line;
  // The flag is never reset, so later failures of this sink stay silent.
  if (!file && !reportedFailure_) {
    reportedFailure_ = true;
    Log::Error("[StandIn] Cannot write " + path_.string());
  }
}

std::vector<nlohmann::ordered_json> JsonLinesSink::Records() const {
  std::lock_guard lock(mutex_);
  return {records_.begin(), records_.end()};
}

void JsonLinesSink::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

std::vector<nlohmann::ordered_json> JsonLinesSink::ReadFile(const std::filesystem::path& path) {
  std::vector<nlohmann::ordered_json> records;
  std::ifstream file(path, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    // With exceptions off, a bad line yields a discarded value. A file that cannot be opened gives
    // an empty list.
    auto record = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!record.is_discarded()) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace stage::sdk
