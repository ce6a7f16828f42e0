// One JSON Lines file of a stand-in, plus the same records in memory for tests. Thread-safe.
#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace stage::sdk {

class JsonLinesSink final {
 public:
  // The file `fileName` in `directory`; an empty directory keeps the records in memory only.
  JsonLinesSink(const std::filesystem::path& directory, std::string_view fileName);

  // Adds "t" (Unix ms of the calendar clock) in front of the record's members, appends one
  // compact line to the file and keeps the record. A file that cannot be written is logged once;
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
  std::vector<nlohmann::ordered_json> records_;
  bool reportedFailure_ = false;
};

}  // namespace stage::sdk
