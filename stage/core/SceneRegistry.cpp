/*
 * Holds scene builders by name in a single registry shared by the whole program, with each call
 * passed on to it.
 */
#include "stage/core/SceneRegistry.h"

#include "stage/core/NamedRegistry.h"

namespace stage {

namespace {

// A function-local static is built on the first call, so registering during static initialization
// works in whatever order files initialize.
NamedRegistry<SceneBuilder>& Builders() {
  static NamedRegistry<SceneBuilder> builders;
  return builders;
}

}  // namespace

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
  Builders().Register(name, std::move(builder));
}
void SceneRegistry::Unregister(std::string_view name) { Builders().Unregister(name); }
bool SceneRegistry::Contains(std::string_view name) { return Find(name) != nullptr; }
const SceneBuilder* SceneRegistry::Find(std::string_view name) { return Builders().Find(name); }

}  // namespace stage
