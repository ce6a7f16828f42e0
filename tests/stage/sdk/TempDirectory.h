// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace stage::sdk::test {

class TempDirectory final {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnhold-sdk-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDirectory() {
    std::error_code error;
    // The error_code overload reports failure without throwing, since an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(path_, error);
  }
  // A copy would remove the directory while the other object still uses it.
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  void WriteFile(const std::string& name, std::string_view text) const {
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file << text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace stage::sdk::test
