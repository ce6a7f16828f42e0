#include "Omberlyn/Runtime/Manager/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Omberlyn {

// Created on the first call; the language guarantees a single construction even when threads race
// here.
ServiceLocator& ServiceLocator::Instance() {
  static ServiceLocator instance;
  return instance;
}

std::string ServiceLocator::SimpleTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // Falls back to the raw name when demangling fails.
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);  // NOLINT: the demangler's buffer comes from malloc
  // Cuts after the last "::", so "Omberlyn::IDataManager" gives "IDataManager".
  const auto separator = name.rfind("::");
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace Omberlyn
