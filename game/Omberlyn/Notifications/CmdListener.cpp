/*
 * Schedules a notification described by the text of one command. The text is split at each '-'
 * into type, kind, two numbers, title, message and background, and the later parts may be left
 * out. Blank text schedules a basic day record with the test title and message. Errors thrown
 * while a text is read or scheduled end in the log.
 */
#include "Omberlyn/Notifications/CmdListener.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Omberlyn/CmdReceiver/DefaultShellCmdReceiver.h"
#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "Omberlyn/Runtime/Manager/TextChecks.h"

namespace Omberlyn::Notifications {
namespace {

constexpr int kBasicId = 998;
constexpr int kBannerId = 999;
constexpr const char* kTestMessage = "👏This is a test message👏";

// Gives at least one part, so parts[0] exists even for "". Empty parts are kept: "a--b" gives "a",
// "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The whole part as a decimal int, else std::invalid_argument naming it.
int ReadInt(const std::string& part) {
  int value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  // from_chars stops at the first character that does not fit, so the end is checked too;
  // otherwise "12x" would pass as 12.
  if (error != std::errc() || end != part.data() + part.size()) {
    throw std::invalid_argument("test-notification: '" + part + "' is not a whole number");
  }
  return value;
}

// The two characters backslash and n become a line break.
std::string WithLineBreaks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    // A backslash at the very end has no partner and is copied as it is.
    const bool lineBreak = text[index] == '\\' && index + 1 < text.size() && text[index + 1] == 'n';
    result += lineBreak ? '\n' : text[index];
    if (lineBreak) ++index;
  }
  return result;
}

}  // namespace

CmdListener::CmdListener(IShellMobileNotification& notification, bool enableLog, std::string productName)
    : cmdReceiver_(std::make_unique<Extension::CmdReceiver::DefaultShellCmdReceiver>(enableLog)),
      notification_(notification),
      testTitle_("👍" + productName + "👍") {
  cmdReceiver_->AddHandler(kCommand, [this](const std::string& data) { OnTestNotification(data); });
}

CmdListener::~CmdListener() { Dispose(); }

void CmdListener::Dispose() { cmdReceiver_->Dispose(); }

void CmdListener::OnTestNotification(const std::string& data) {
  if (Internal::IsBlank(data)) {
    notification_.Schedule(ScheduleDataDay(kBasicId, testTitle_, kTestMessage));
    return;
  }
  FastLog::Info(data);
  try {
    // "basic-time-10-60-Hi" gives id 998, AddDelay(10), AddRepeat(60), the title "Hi" and the test
    // message. The separator cannot be escaped, so "basic-time--5" has an empty third part and
    // fails in ReadInt.
    const auto parts = Split(data, '-');
    const auto part = [&parts](std::size_t index) -> std::optional<std::string> {
      return index < parts.size() ? std::optional<std::string>(parts[index]) : std::nullopt;
    };
    const bool banner = parts[0] == "banner";
    const int id = banner ? kBannerId : parts[0] == "basic" ? kBasicId : -1;
    const std::string kind = part(1).value_or("");
    // Another kind, or none, ends here without a log entry.
    if (kind != "time" && kind != "day") return;
    if (!part(2)) throw std::invalid_argument("test-notification needs a third part: " + data);
    const int first = ReadInt(*part(2));
    const int second = part(3) ? ReadInt(*part(3)) : 0;
    // An empty part counts as given, so "basic-time-5-0--Hi" has an empty title, not the test
    // title.
    const std::string title = part(4) ? WithLineBreaks(*part(4)) : testTitle_;
    const std::string message = part(5) ? WithLineBreaks(*part(5)) : kTestMessage;
    // Read only for a banner; in a basic command the seventh part is ignored, whatever it holds.
    const int background = banner && part(6) ? ReadInt(*part(6)) : 0;
    // An unknown type has id -1 and is dropped only after its numbers were read, so a bad number
    // in it is still logged.
    if (id <= 0) return;
    if (kind == "time") {
      ScheduleDataTime record(id, title, message);
      record.AddDelay(first).AddRepeat(second);
      if (banner) record.AddBackground(background);
      notification_.Schedule(record);
    } else {
      ScheduleDataDay record(id, title, message);
      record.AddTime(first, second);
      if (banner) record.AddBackground(background);
      notification_.Schedule(record);
    }
  } catch (const std::exception& error) {
    FastLog::Error(error.what());
  }
}

}  // namespace Omberlyn::Notifications
