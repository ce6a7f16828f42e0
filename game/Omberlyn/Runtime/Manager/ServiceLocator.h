// The library's own registry of services, keyed by the service name each service interface
// declares (a `ServiceName` constant and a `ServiceType` alias on the interface). A concrete
// service inherits both from its interface, so providing it registers it under that name.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace Omberlyn {

template <typename T>
concept MarkedService = requires {
  { T::ServiceName } -> std::convertible_to<std::string_view>;
  typename T::ServiceType;
};

class ServiceLocator final {
 public:
  // The process-wide locator; the library's builders make private ones instead.
  [[nodiscard]] static ServiceLocator& Instance();

  // The last provider of a name wins.
  template <typename T>
  void Provide(std::shared_ptr<T> service) {
    const std::string name = ServiceNameOf<T>();
    if (!service) throw std::invalid_argument("A provided service must not be null: " + name);
    if constexpr (MarkedService<T>) {
      services_.insert_or_assign(name, std::shared_ptr<typename T::ServiceType>(std::move(service)));
    }
  }

  // Fails with "Cannot find the requested service: " + name when nothing is provided under T's
  // name, and with std::bad_cast when the provided service is not a T.
  template <typename T>
  [[nodiscard]] std::shared_ptr<T> Resolve() const {
    const std::string name = ServiceNameOf<T>();
    const auto it = services_.find(name);
    if (it == services_.end()) throw std::out_of_range("Cannot find the requested service: " + name);
    if constexpr (MarkedService<T>) {
      const auto stored = std::any_cast<std::shared_ptr<typename T::ServiceType>>(it->second);
      if (!stored) return nullptr;
      auto service = std::dynamic_pointer_cast<T>(stored);
      if (!service) throw std::bad_cast();
      return service;
    } else {
      return nullptr;
    }
  }

 private:
  template <typename T>
  [[nodiscard]] static std::string ServiceNameOf() {
    if constexpr (MarkedService<T>) {
      return std::string(T::ServiceName);
    } else {
      throw std::invalid_argument("The requested service is not registered: " + SimpleTypeName(typeid(T)));
    }
  }

  // The type's name without its namespace.
  [[nodiscard]] static std::string SimpleTypeName(const std::type_info& type);

  std::unordered_map<std::string, std::any> services_;
};

}  // namespace Omberlyn
