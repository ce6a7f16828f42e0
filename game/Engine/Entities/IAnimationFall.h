// A soldier that can be knocked down: it plays its fall before the blow lands (the laser ray).
#pragma once

namespace Engine::Entities {

class IAnimationFall {
 public:
  virtual ~IAnimationFall() = default;
  virtual void AnimationFall() = 0;

 protected:
  IAnimationFall() = default;
  IAnimationFall(const IAnimationFall&) = default;
  IAnimationFall& operator=(const IAnimationFall&) = default;
};

}  // namespace Engine::Entities
