/*
 * Forwards the six reads and writes of a data store to the one storage it owns, with no caching,
 * checking or conversion, so what happens on a missing key is decided by the storage alone.
 */
#include "Varnhold/Manager/Storage/DefaultDataManager.h"

#include <stdexcept>
#include <utility>

namespace Varnhold::Manager {

DefaultDataManager::DefaultDataManager(std::unique_ptr<IDataStorage> storage) : storage_(std::move(storage)) {
  // Tests the member because the parameter has already been moved from; refusing null here lets
  // the forwarders below dereference storage_ unchecked.
  if (!storage_) throw std::invalid_argument("A data store needs a storage");
}

std::int32_t DefaultDataManager::GetInt(const std::string& key, std::int32_t defaultValue) {
  return storage_->GetInt(key, defaultValue);
}

float DefaultDataManager::GetFloat(const std::string& key, float defaultValue) {
  return storage_->GetFloat(key, defaultValue);
}

std::string DefaultDataManager::GetString(const std::string& key, const std::string& defaultValue) {
  return storage_->GetString(key, defaultValue);
}

void DefaultDataManager::SetInt(const std::string& key, std::int32_t value) { storage_->SetInt(key, value); }

void DefaultDataManager::SetFloat(const std::string& key, float value) { storage_->SetFloat(key, value); }

void DefaultDataManager::SetString(const std::string& key, const std::string& value) { storage_->SetString(key, value); }

}  // namespace Varnhold::Manager
