/*
 * Checks where the data directory is looked for and how it is created. The override wins over
 * VARNHOLD_HOME, then comes XDG_DATA_HOME, then HOME. These sources belong to the whole process,
 * so the fixture empties the environment before each test and restores it afterwards.
 */
#include "stage/base/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "stage/base/TempDirectory.h"

namespace stage {
namespace {

// Sets or clears the environment variables for one test and puts them back afterwards.
class DataDirectoryTest : public ::testing::Test {
 protected:
  // Clearing after saving gives each test a start with no configured place. The optional keeps a
  // variable that was unset apart from one that was set to an empty text.
  DataDirectoryTest() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  ~DataDirectoryTest() override {
    // An empty path removes the override, which would otherwise outlive the fixture and decide the
    // next test's result.
    DataDirectory::SetOverride({});
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
  }

  static void Set(const char* name, const std::filesystem::path& value) { ::setenv(name, value.c_str(), 1); }
  // A failure is recorded without ending the test, and the empty path returned then fails the
  // caller's comparison too.
  static std::filesystem::path Located() {
    const auto located = DataDirectory::Locate();
    EXPECT_TRUE(located) << located.Error();
    return located ? located.Value() : std::filesystem::path();
  }

  static constexpr const char* kNames[] = {"VARNHOLD_HOME", "XDG_DATA_HOME", "HOME"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
  test::TempDirectory temp_;
};

TEST_F(DataDirectoryTest, ChoosesTheFirstConfiguredPlace) {
  const auto& root = temp_.Path();
  Set("HOME", root / "home");
  EXPECT_EQ(Located(), root / "home/.local/share/varnhold");
  Set("XDG_DATA_HOME", "relative/is/ignored");
  EXPECT_EQ(Located(), root / "home/.local/share/varnhold");
  Set("XDG_DATA_HOME", root / "xdg");
  EXPECT_EQ(Located(), root / "xdg/varnhold");
  // This variable names the directory itself, so no "varnhold" is appended as it is for the other
  // two.
  Set("VARNHOLD_HOME", root / "vh");
  EXPECT_EQ(Located(), root / "vh");
  DataDirectory::SetOverride(root / "cli");
  EXPECT_EQ(Located(), root / "cli");
  // An empty variable counts as unset, so with the override gone the search moves on to
  // XDG_DATA_HOME.
  Set("VARNHOLD_HOME", "");
  DataDirectory::SetOverride({});
  EXPECT_EQ(Located(), root / "xdg/varnhold");
}

TEST_F(DataDirectoryTest, NoPlaceAtAllIsAnError) {
  const auto located = DataDirectory::Locate();
  EXPECT_FALSE(located);
  EXPECT_NE(located.Error().find("HOME"), std::string::npos);
}

TEST_F(DataDirectoryTest, EnsureCreatesOwnerOnlyDirectories) {
  Set("XDG_DATA_HOME", temp_.Path() / "a/b");
  const auto ensured = DataDirectory::Ensure();
  ASSERT_TRUE(ensured) << ensured.Error();
  EXPECT_EQ(ensured.Value(), temp_.Path() / "a/b/varnhold");
  // The missing parent must be private as well, not just the last directory. The mask drops the
  // file type bits from the mode.
  for (const auto& created : {temp_.Path() / "a", temp_.Path() / "a/b/varnhold"}) {
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U) << created;
  }
  // A directory that already exists is a success, so Ensure can be called repeatedly.
  EXPECT_TRUE(DataDirectory::Ensure());
}

TEST_F(DataDirectoryTest, EnsureReportsAFileInTheWay) {
  std::ofstream(temp_.Path() / "blocker") << "x";
  DataDirectory::SetOverride(temp_.Path() / "blocker");
  EXPECT_FALSE(DataDirectory::Ensure());
  // Here the file stands where a parent directory is needed, while above it was the target itself.
  DataDirectory::SetOverride(temp_.Path() / "blocker/inside");
  EXPECT_FALSE(DataDirectory::Ensure());
}

}  // namespace
}  // namespace stage
