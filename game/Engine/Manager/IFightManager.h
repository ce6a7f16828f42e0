// The matches of one fight state (prepare or fight) as the fighting activity drives them.
#pragma once

namespace Engine::Manager {

class IFightManager {
 public:
  virtual ~IFightManager() = default;

  virtual void ProcessFighting() = 0;
};

}  // namespace Engine::Manager
