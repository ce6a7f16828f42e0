// A service for a test's registry: made, started, and registered once its start has succeeded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <utility>

#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::Manager::Testing {

// The service made of `args`, now owned by the registry; a failed start fails the test.
template <typename T, typename... Args>
T& RegisterStarted(Args&&... args) {
  auto service = std::make_unique<T>(std::forward<Args>(args)...);
  EXPECT_TRUE(service->Initialize().Result()) << typeid(T).name();
  T& registered = *service;
  ServiceLocator::Register<T>(std::move(service));
  return registered;
}

}  // namespace Varnhold::Manager::Testing
