// One JSON Lines file of a stand-in, plus its latest records in memory for tests. Thread-safe.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace stage::sdk {

class JsonLinesSink final {
 public:
  // The memory keeps no more than this many of the latest records, so a long run does not grow;
  // the file keeps them all.
  static constexpr std::size_t kCapturedRecords = 1024;

  // The file `fileName` in `directory`; an empty directory keeps the records in memory only.
  JsonLinesSink(const std::filesystem::path& directory, std::string_view fileName);

  // Adds "t" (Unix ms of the calendar clock) in front of the record's members, appends one
  // compact line to the file and keeps the record (dropping the oldest kept one when full). A file that cannot be written is logged once;
  // the capture still holds the record.
  void Write(const nlohmann::ordered_json& record);

  [[nodiscard]] std::vector<nlohmann::ordered_json> Records() const;
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  void Clear();

  // Reads a JSON Lines file back; unreadable lines are skipped.
  [[nodiscard]] static std::vector<nlohmann::ordered_json> ReadFile(const std::filesystem::path& path);

 private:
  std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::deque<nlohmann::ordered_json> records_;
  bool reportedFailure_ = false;
};

}  // namespace stage::sdk
