/*
 * Forwards events to the attribution vendor, whose start happens inside the first Initialize call
 * and completes at once. TrackConversion depends on that start and on the name list.
 */
#include "Varnhold/Manager/Analytics/TrailmarkManager.h"

#include <algorithm>
#include <utility>

#include "stage/sdk/StandIns.h"

namespace Varnhold::Manager {

TrailmarkManager::TrailmarkManager(std::string devKey) : devKey_(std::move(devKey)) {}

stage::Task<bool> TrailmarkManager::Initialize() {
  if (!_initializationTask.Valid()) {
    auto& vendor = stage::sdk::StandIns::Attribution();
    vendor.Init(devKey_, "");
    vendor.Start();
    // Set together with the kept task, so the vendor start and the opening of TrackConversion
    // happen once.
    _initialized = true;
    _initializationTask = stage::Task<bool>::FromResult(true);
  }
  return _initializationTask;
}

void TrailmarkManager::TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) {
  stage::sdk::TextParameters values;
  for (const auto& [key, parameter] : parameters) {
    values.emplace_back(key, parameter.IsString() ? parameter.GetStringValue() : std::to_string(parameter.GetIntValue()));
  }
  stage::sdk::StandIns::Attribution().SendEvent(action, values);
}

void TrailmarkManager::TrackConversion(const std::string& eventName) {
  // Names must match an entry exactly: conversion_complete_level_5 is sent,
  // conversion_complete_level_2 is dropped.
  if (!_initialized || std::find(_trackEvents.begin(), _trackEvents.end(), eventName) == _trackEvents.end()) return;
  stage::sdk::StandIns::Attribution().SendEvent(eventName, {});
}

}  // namespace Varnhold::Manager
