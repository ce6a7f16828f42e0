/*
 * Finds asset files from relative paths. A path is first checked as text, then joined to the root
 * and tried as given and with each extension, and a match counts just when its real location lies
 * under the root. LoadText builds on this and reads the whole file. Failures come back as results
 * carrying a message.
 */
#include "stage/res/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fmt/format.h>

namespace stage {
namespace {

// Guards gRoot, which SetRoot may change while another thread resolves a path.
std::mutex gMutex;
std::filesystem::path gRoot;

constexpr std::array<std::string_view, 2> kTextExtensions{".json", ".txt"};
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The error_code overload turns a failed query into false instead of an exception.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Guards against links inside the asset tree that point out of it.
bool StaysInside(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::error_code error;
  // Canonical paths have links resolved; a path that cannot be resolved counts as outside.
  const auto canonicalRoot = std::filesystem::canonical(root, error);
  if (error) return false;
  const auto canonicalFile = std::filesystem::canonical(file, error);
  if (error) return false;
  // Compared by path component, not by character, so /data/assets2 is not taken to be inside
  // /data/assets.
  const auto [rootEnd, fileEnd] =
      std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(), canonicalFile.end());
  return rootEnd == canonicalRoot.end();
}

}  // namespace

std::filesystem::path Resources::Root() {
  {
    std::lock_guard lock(gMutex);
    if (!gRoot.empty()) return gRoot;
  }
  // Read again on each call without an override; an empty variable counts as unset.
  const char* fromEnvironment = std::getenv("VARNHOLD_ASSETS");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return VARNHOLD_ASSET_DIR;
}

void Resources::SetRoot(std::filesystem::path root) {
  std::lock_guard lock(gMutex);
  gRoot = std::move(root);
}

Status Resources::CheckPath(std::string_view path) {
  const auto refuse = [path](std::string_view why) {
    return Status::Fail(fmt::format("resource path refused ({}): \"{}\"", why, path));
  };
  if (path.empty()) return Status::Fail("resource path refused (empty)");
  if (path.find('\0') != std::string_view::npos) return refuse("NUL byte");
  if (path.find('\\') != std::string_view::npos) return refuse("backslash");
  if (path.front() == '/') return refuse("absolute");
  std::size_t start = 0;
  // The bound includes path.size() so that a trailing slash is caught: "a/" has a last, empty
  // segment starting at 2 and is refused. A single "." segment passes.
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return refuse("empty segment");
    if (segment == "..") return refuse("parent segment");
    start = end + 1;
  }
  return Status::Ok();
}

Result<std::filesystem::path> Resources::Resolve(std::string_view path, std::span<const std::string_view> extensions) {
  return ResolveIn(Root(), path, extensions);
}

Result<std::filesystem::path> Resources::ResolveIn(const std::filesystem::path& root, std::string_view path,
                                                   std::span<const std::string_view> extensions) {
  if (auto check = CheckPath(path); !check) return Result<std::filesystem::path>::FailFrom(check);
  const std::filesystem::path base = root / std::string(path);
  std::string tried = base.string();
  // A directory of that name is not a match, so the extensions still get their turn.
  if (IsRegularFile(base) && StaysInside(root, base)) return Result<std::filesystem::path>::Ok(base);
  for (const std::string_view extension : extensions) {
    std::filesystem::path candidate = base;
    // Appends rather than replaces: "icon.v2" with ".png" becomes "icon.v2.png".
    candidate += std::string(extension);
    if (IsRegularFile(candidate) && StaysInside(root, candidate)) return Result<std::filesystem::path>::Ok(candidate);
    tried += fmt::format(", {}", extension);
  }
  return Result<std::filesystem::path>::Fail(fmt::format("resource not found: \"{}\" (tried {})", path, tried));
}

Result<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) {
  // The span views the caller's list, which lives until this call returns.
  return Resolve(path, std::span<const std::string_view>(extensions.begin(), extensions.size()));
}

Result<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Resolve(path, kTextExtensions);
  if (!file) return Result<std::string>::FailFrom(file);
  std::ifstream stream(file.Value(), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // Checked after reading, so a file that failed to open and one that broke off midway give the
  // same error. An empty file succeeds with empty text.
  if (stream.bad() || !stream.is_open()) {
    return Result<std::string>::Fail(fmt::format("resource unreadable: {}", file.Value().string()));
  }
  if (text.starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
  return Result<std::string>::Ok(std::move(text));
}

}  // namespace stage
