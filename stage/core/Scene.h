// One loaded scene: its name and its root objects in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace stage {

class Object;

class Scene final {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  // A new root object of this scene (see Object::Create).
  Object& CreateObject(std::string name);
  [[nodiscard]] std::size_t RootCount() const { return roots_.size(); }
  [[nodiscard]] Object& RootAt(std::size_t index) const { return *roots_.at(index); }
  // False while its builder runs: hooks of what it builds wait until the scene is complete.
  [[nodiscard]] bool IsLive() const { return live_; }

 private:
  friend class Object;
  friend class Transform;
  friend class SceneManager;
  friend class Engine;

  Object& AdoptRoot(std::unique_ptr<Object> root, std::size_t index);
  std::unique_ptr<Object> TakeRoot(const Object& root);
  [[nodiscard]] std::size_t IndexOf(const Object& root) const;
  void MoveRoot(const Object& root, std::size_t index);

  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  bool live_ = true;
};

}  // namespace stage
