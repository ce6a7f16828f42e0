// Scenes are C++ builders registered by name; loading a scene runs its builder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stage {

class Scene;

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneRegistry final {
 public:
  // Replaces a builder registered under the same name.
  static void Register(const std::string& name, SceneBuilder builder);
  static void Unregister(std::string_view name);
  [[nodiscard]] static bool Contains(std::string_view name);
  // Null when nothing is registered under the name.
  [[nodiscard]] static const SceneBuilder* Find(std::string_view name);
};

}  // namespace stage
