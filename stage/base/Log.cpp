/*
 * Log::Write makes one record from the text and hands it to the registered sinks in the order they
 * were added. One mutex guards the sink list and the minimum level, and stays locked while the
 * sinks write. It is not recursive, so a sink must not call back into Log. The sinks send the
 * record as a line to stderr or a size-limited file, or keep it in memory.
 */
#include "stage/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace stage {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<ILogSink>> sinks;
  LogLevel minimum = LogLevel::Debug;
};

LogState& State() {
  static LogState state;
  return state;
}

std::string FormatLine(const LogRecord& record) {
  std::string line;
  // The longest frame, "[warning] " plus the newline, is 11 characters, so 12 avoids a second
  // allocation.
  line.reserve(record.text.size() + 12);
  line += '[';
  line += LogLevelName(record.level);
  line += "] ";
  line += record.text;
  line += '\n';
  return line;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Relies on LogLevel being declared from least to most severe; dropped texts are never copied.
  if (level < state.minimum) return;
  const LogRecord record{level, std::string(text)};
  for (const auto& sink : state.sinks) sink->Write(record);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.sinks, sink);
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.minimum = level;
}

LogLevel Log::MinimumLevel() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.minimum;
}

void ConsoleLogSink::Write(const LogRecord& record) {
  const std::string line = FormatLine(record);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

FileLogSink::FileLogSink(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
  Open();
}

FileLogSink::~FileLogSink() {
  if (file_ != nullptr) std::fclose(file_);
}

void FileLogSink::Open() {
  // Append mode keeps lines from earlier runs, so their size counts towards the limit too.
  file_ = std::fopen(path_.c_str(), "ab");
  std::error_code error;
  const auto size = std::filesystem::file_size(path_, error);
  written_ = error ? 0 : static_cast<std::size_t>(size);
}

void FileLogSink::Write(const LogRecord& record) {
  if (file_ == nullptr) return;
  const std::string line = FormatLine(record);
  // With maxBytes 100 and 95 bytes written, a 10-byte line would reach 105, so the file is rotated
  // first. An empty file is never rotated, so a line longer than the limit still gets written.
  if (written_ + line.size() > maxBytes_ && written_ > 0) {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    std::filesystem::rename(path_, path_ + ".1", error);
    Open();
    if (file_ == nullptr) return;
  }
  std::fwrite(line.data(), 1, line.size(), file_);
  // Flushing after each line hands it to the system, so a later crash of the process does not lose
  // it.
  std::fflush(file_);
  written_ += line.size();
}

void CaptureLogSink::Write(const LogRecord& record) {
  // The log's lock covers only writes made through Log; readers call this sink directly, so it
  // needs its own.
  std::lock_guard lock(mutex_);
  records_.push_back(record);
}

std::vector<LogRecord> CaptureLogSink::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

bool CaptureLogSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

std::size_t CaptureLogSink::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(), [&](const LogRecord& record) {
    return record.text.find(fragment) != std::string::npos;
  }));
}

void CaptureLogSink::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) { Log::AddSink(sink_); }

ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace stage
