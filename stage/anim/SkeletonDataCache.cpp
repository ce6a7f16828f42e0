/*
 * Loads skeletons by path and keeps each parsed result in a map, so later calls share the same
 * object. Load tries the map, then the resource root, then the generated folder, and stores an
 * entry only after a successful parse. The map and the folder path are function-local statics
 * shared by the whole program, built on first use. Changing the folder empties the map.
 */
#include "stage/anim/SkeletonDataCache.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "stage/res/Resources.h"

namespace stage {

namespace {

std::filesystem::path& GeneratedRootStorage() {
#ifdef VARNHOLD_GENERATED_SKELETON_DIR
  static std::filesystem::path root = VARNHOLD_GENERATED_SKELETON_DIR;
#else
  // An empty path stands for no folder, which ReadGenerated checks for first.
  static std::filesystem::path root;
#endif
  return root;
}

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Entries() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> entries;
  return entries;
}

Result<std::string> ReadGenerated(std::string_view path) {
  const std::filesystem::path& root = GeneratedRootStorage();
  if (root.empty()) return Result<std::string>::Fail("no generated skeleton folder");
  if (!path.starts_with(SkeletonDataCache::kPrefix)) {
    return Result<std::string>::Fail(fmt::format("only \"{}\" paths are generated", SkeletonDataCache::kPrefix));
  }
  path.remove_prefix(std::string_view(SkeletonDataCache::kPrefix).size());
  // The prefix is cut off above, so "Skeletons/Sword" is tried as "Sword" and then "Sword.json"
  // under the root.
  for (const std::string_view extension : {"", ".json"}) {
    const std::filesystem::path file = root / (std::string(path) + std::string(extension));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) return Result<std::string>::Fail(fmt::format("cannot read {}", file.string()));
    return Result<std::string>::Ok(text.str());
  }
  return Result<std::string>::Fail(fmt::format("not found under {}", root.string()));
}

}  // namespace

Result<std::shared_ptr<const SkeletonData>> SkeletonDataCache::Load(std::string_view path) {
  using LoadResult = Result<std::shared_ptr<const SkeletonData>>;
  // Cached paths skip the check below because they passed it when first loaded.
  if (const auto found = Entries().find(path); found != Entries().end()) return LoadResult::Ok(found->second);
  // The path comes from data: refuse anything that could leave either folder.
  if (const Status checked = Resources::CheckPath(path); !checked) {
    return LoadResult::Fail(fmt::format("skeleton \"{}\": {}", path, checked.Error()));
  }
  Result<std::string> text = Resources::LoadText(path);
  if (!text) {
    Result<std::string> generated = ReadGenerated(path);
    if (!generated) {
      return LoadResult::Fail(fmt::format("skeleton \"{}\": {}; {}", path, text.Error(), generated.Error()));
    }
    text = std::move(generated);
  }
  // A resource text that fails to parse is reported as it is; the generated folder is tried only
  // when LoadText fails.
  LoadResult data = SkeletonData::Parse(std::string_view(text.Value()), std::string(path));
  if (data) Entries().insert_or_assign(std::string(path), data.Value());
  return data;
}

void SkeletonDataCache::SetGeneratedRoot(std::filesystem::path root) {
  GeneratedRootStorage() = std::move(root);
  // Entries read from the old folder would otherwise still be returned.
  Clear();
}

const std::filesystem::path& SkeletonDataCache::GeneratedRoot() { return GeneratedRootStorage(); }

// Only the cache's references go; a skeleton still holding its data keeps it alive.
void SkeletonDataCache::Clear() { Entries().clear(); }

}  // namespace stage
