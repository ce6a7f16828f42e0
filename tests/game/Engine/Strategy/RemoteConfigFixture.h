// Installs a configuration service holding one text under one key, for the lifetime of the scope.
#pragma once

#include <memory>
#include <string>

#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/res/Resources.h"

namespace Engine::Strategy::testing {

class ScopedRemoteText final {
 public:
  ScopedRemoteText(std::string_view key, std::string_view text) {
    Varnhold::Manager::ServiceLocator::Reset();
    auto config = std::make_unique<Varnhold::Manager::NullConfigManager>();
    config->SetDefaultString(std::string(key), std::string(text));
    Varnhold::Manager::ServiceLocator::Register<Varnhold::Manager::ConfigManager>(std::move(config));
  }
  ~ScopedRemoteText() { Varnhold::Manager::ServiceLocator::Reset(); }
  ScopedRemoteText(const ScopedRemoteText&) = delete;
  ScopedRemoteText& operator=(const ScopedRemoteText&) = delete;
};

// A shipped default text as it stands in the assets.
[[nodiscard]] inline std::string AssetText(std::string_view path) {
  return stage::Resources::LoadText(path).ValueOr("");
}

}  // namespace Engine::Strategy::testing
