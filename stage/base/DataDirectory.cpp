/*
 * Resolves one absolute, normalised directory path and can create it on disk. Locate only works
 * the path out and fails when no source supplies one; Ensure starts from that result and then
 * makes the levels that are missing. The override is the only state kept between calls and is
 * guarded by a mutex, while the environment is read again on each call that finds no override.
 */
#include "stage/base/DataDirectory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <fmt/format.h>

namespace stage {
namespace {

std::mutex gMutex;
std::filesystem::path gOverride;

// Unset and empty variables mean the same: not configured.
std::filesystem::path Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

void DataDirectory::SetOverride(std::filesystem::path directory) {
  std::lock_guard lock(gMutex);
  gOverride = std::move(directory);
}

Result<std::filesystem::path> DataDirectory::Locate() {
  std::filesystem::path directory;
  {
    // The lock covers only the copy, so the environment and path work below runs without holding
    // it.
    std::lock_guard lock(gMutex);
    directory = gOverride;
  }
  if (directory.empty()) directory = Environment("VARNHOLD_HOME");
  if (directory.empty()) {
    // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
    const std::filesystem::path xdg = Environment("XDG_DATA_HOME");
    if (xdg.is_absolute()) directory = xdg / "varnhold";
  }
  if (directory.empty()) {
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) {
      return Result<std::filesystem::path>::Fail(
          "no data directory: set --data-dir, VARNHOLD_HOME, XDG_DATA_HOME or HOME");
    }
    directory = home / ".local" / "share" / "varnhold";
  }
  std::error_code error;
  // A relative override, VARNHOLD_HOME or HOME is resolved against the current working directory,
  // so changing that directory between calls changes the result.
  std::filesystem::path absolute = std::filesystem::absolute(directory, error);
  if (error) {
    return Result<std::filesystem::path>::Fail(
        fmt::format("data directory {}: {}", directory.string(), error.message()));
  }
  return Result<std::filesystem::path>::Ok(absolute.lexically_normal());
}

Result<std::filesystem::path> DataDirectory::Ensure() {
  auto located = Locate();
  if (!located) return located;
  const std::filesystem::path& directory = located.Value();
  std::filesystem::path partial;
  for (const auto& part : directory) {
    partial /= part;
    // Skips the root and the empty last element that a trailing slash leaves: "/a/b/" yields "/",
    // "a", "b" and "".
    if (part.empty() || part == partial.root_path()) continue;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      return Result<std::filesystem::path>::Fail(
          fmt::format("cannot create data directory {}: {}", partial.string(), std::strerror(errno)));
    }
  }
  std::error_code error;
  // EEXIST is also reported when a plain file has the name, so the type needs this separate check.
  if (!std::filesystem::is_directory(directory, error)) {
    return Result<std::filesystem::path>::Fail(fmt::format("data directory {} is not a directory", directory.string()));
  }
  return located;
}

}  // namespace stage
