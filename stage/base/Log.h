// Process-wide logging: levels, pluggable sinks, thread-safe. Texts are written exactly as given;
// nothing here ever treats a message as a format string.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class LogLevel { Debug, Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

struct LogRecord {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class ILogSink {
 public:
  virtual ~ILogSink() = default;
  // Called with the log's lock held, one record at a time, from whichever thread logged.
  virtual void Write(const LogRecord& record) = 0;
};

class Log final {
 public:
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(std::shared_ptr<ILogSink> sink);
  static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
  static void SetMinimumLevel(LogLevel level);
  [[nodiscard]] static LogLevel MinimumLevel();
};

// Writes "[level] text" lines to standard error.
class ConsoleLogSink final : public ILogSink {
 public:
  void Write(const LogRecord& record) override;
};

// Appends lines to a file; when the file passes maxBytes it is renamed to "<path>.1" (replacing
// the previous one) and a new file is started, so logs never grow without bound.
class FileLogSink final : public ILogSink {
 public:
  FileLogSink(std::string path, std::size_t maxBytes);
  ~FileLogSink() override;
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;
  void Write(const LogRecord& record) override;

 private:
  void Open();
  std::string path_;
  std::size_t maxBytes_;
  std::size_t written_ = 0;
  std::FILE* file_ = nullptr;
};

// Keeps every record in memory, for tests.
class CaptureLogSink final : public ILogSink {
 public:
  void Write(const LogRecord& record) override;
  [[nodiscard]] std::vector<LogRecord> Records() const;
  [[nodiscard]] bool Contains(std::string_view fragment) const;
  [[nodiscard]] std::size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
};

// Installs a capture sink for the lifetime of the scope (a test's log view).
class ScopedLogCapture final {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  [[nodiscard]] CaptureLogSink& Sink() { return *sink_; }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
};

}  // namespace stage
