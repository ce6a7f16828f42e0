// A component that offers task methods to the behaviour tree of its object.
#pragma once

namespace stage {

class TreeTaskRegistry;

class ITreeTaskProvider {
 public:
  virtual ~ITreeTaskProvider() = default;
  // Adds this component's tasks; called once per tree built for the object.
  virtual void RegisterTasks(TreeTaskRegistry& registry) = 0;
};

}  // namespace stage
