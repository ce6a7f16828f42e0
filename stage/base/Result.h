// A value or the text of an ordinary failure (a missing file, bad input). Failures are values,
// never exceptions: callers test the result and read Error() to log or show it.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace stage {

template <typename T>
class Result final {
 public:
  [[nodiscard]] static Result Ok(T value) { return Result(std::move(value)); }
  [[nodiscard]] static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

  // A failure of another result type carries over unchanged.
  template <typename U>
  [[nodiscard]] static Result FailFrom(const Result<U>& other) {
    return Fail(other.Error());
  }

  [[nodiscard]] explicit operator bool() const { return value_.has_value(); }
  [[nodiscard]] bool HasValue() const { return value_.has_value(); }

  // Reading the value of a failure is a programming error; optional's check makes it a throw.
  [[nodiscard]] const T& Value() const& { return value_.value(); }
  [[nodiscard]] T& Value() & { return value_.value(); }
  [[nodiscard]] T&& Value() && { return std::move(value_.value()); }
  [[nodiscard]] T ValueOr(T fallback) const& { return value_.has_value() ? *value_ : std::move(fallback); }

  [[nodiscard]] const std::string& Error() const { return error_; }

 private:
  explicit Result(T value) : value_(std::move(value)) {}
  Result(std::nullopt_t, std::string error) : error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

template <>
class Result<void> final {
 public:
  [[nodiscard]] static Result Ok() { return Result(true, {}); }
  [[nodiscard]] static Result Fail(std::string error) { return Result(false, std::move(error)); }
  template <typename U>
  [[nodiscard]] static Result FailFrom(const Result<U>& other) {
    return Fail(other.Error());
  }

  [[nodiscard]] explicit operator bool() const { return ok_; }
  [[nodiscard]] bool HasValue() const { return ok_; }
  [[nodiscard]] const std::string& Error() const { return error_; }

 private:
  Result(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}

  bool ok_;
  std::string error_;
};

using Status = Result<void>;

}  // namespace stage
