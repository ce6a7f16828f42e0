// Templates are C++ builders registered by resource path; instantiating a path runs its builder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace stage {

// Fills the root (named after the path's last segment) with components and children.
using TemplateBuilder = std::function<void(Object& root)>;

class Templates final {
 public:
  // Replaces a builder registered under the same path.
  static void Register(const std::string& path, TemplateBuilder builder);
  static void Unregister(std::string_view path);
  [[nodiscard]] static bool Contains(std::string_view path);

  // Builds a new object under parent (or in the active scene); its created hooks have run when
  // this returns. An unknown path is logged and gives an empty handle.
  static Handle<Object> Instantiate(std::string_view path, Object* parent = nullptr);
  // The template object itself, built once per engine and never brought to life: no hooks run on
  // it. Read its components, or copy it with Object::Instantiate. Null (logged) when unknown.
  [[nodiscard]] static const Object* Load(std::string_view path);

 private:
  friend class Engine;
  // A detached tree from the path's builder; null (logged) when unknown or when the builder throws.
  [[nodiscard]] static std::unique_ptr<Object> Build(std::string_view path);
};

}  // namespace stage
