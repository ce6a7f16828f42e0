/*
 * Writes one tracked event as a single journal line, with its parameters appended in the order
 * they are iterated.
 */
#include "DialogRecorders.h"

namespace Varnhold::Dialog::Testing {

void RecordingAnalytics::TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) {
  std::string line = action;
  for (const auto& [name, value] : parameters) line += " " + name + "=" + value.GetStringValue();
  journal_.push_back(line);
}

}  // namespace Varnhold::Dialog::Testing
