/*
 * Builds object trees by running registered builders on a detached root. Build looks up the
 * builder and returns an owned tree, or null after logging the error. Instantiate places such a
 * tree in a scene or under a parent, while Load asks the engine for its prototype of the path.
 */
#include "stage/core/Templates.h"

#include <exception>

#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/NamedRegistry.h"

namespace stage {

namespace {

NamedRegistry<TemplateBuilder>& Builders() {
  static NamedRegistry<TemplateBuilder> builders;
  return builders;
}

const TemplateBuilder* FindBuilder(std::string_view path) {
  const TemplateBuilder* builder = Builders().Find(path);
  if (builder == nullptr) Log::Error("Template '" + std::string(path) + "' is not registered");
  return builder;
}

// For example, "ui/bars/Health" gives "Health"; a path with no slash is used whole.
std::string RootName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Templates::Register(const std::string& path, TemplateBuilder builder) {
  Builders().Register(path, std::move(builder));
}
void Templates::Unregister(std::string_view path) { Builders().Unregister(path); }
bool Templates::Contains(std::string_view path) { return Builders().Find(path) != nullptr; }

std::unique_ptr<Object> Templates::Build(std::string_view path) {
  const TemplateBuilder* found = FindBuilder(path);
  if (found == nullptr) return nullptr;
  // A copy: the builder may register templates itself.
  const TemplateBuilder builder = *found;
  auto root = Object::MakeDetached(RootName(path));
  try {
    builder(*root);
  } catch (const std::exception& error) {
    Log::Error("Building template '" + std::string(path) + "' failed: " + error.what());
    // The half-built root is destroyed on return, so callers get a complete tree or nothing.
    return nullptr;
  }
  return root;
}

Handle<Object> Templates::Instantiate(std::string_view path, Object* parent) {
  auto root = Build(path);
  if (root == nullptr) return {};
  return &Object::Place(std::move(root), parent);
}

const Object* Templates::Load(std::string_view path) { return Engine::Current().Prototype(path); }

}  // namespace stage
