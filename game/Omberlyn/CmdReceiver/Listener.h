// The component on the receiver's hidden object: the Android side calls its "Notify" method, by
// the object's name, with each command text.
#pragma once

#include <functional>
#include <string>

#include "stage/core/Component.h"

namespace Omberlyn::Extension::CmdReceiver {

class Listener final : public stage::ComponentOf<Listener> {
 public:
  static constexpr const char* kMethod = "Notify";

  void Init(std::function<void(const std::string&)> onReceived) { onReceived_ = std::move(onReceived); }
  // Blank texts are ignored.
  void Notify(const std::string& message) const;

 protected:
  void OnCreate() override;

 private:
  std::function<void(const std::string&)> onReceived_;
};

}  // namespace Omberlyn::Extension::CmdReceiver
