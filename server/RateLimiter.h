// A token bucket: a steady rate with room for short bursts (the harness's 40 spawns at once).
#pragma once

#include <algorithm>

namespace server {

class RateLimiter final {
 public:
  RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst) {}

  // Takes one token at `nowSeconds`; false when the bucket is empty.
  [[nodiscard]] bool Take(double nowSeconds) {
    if (lastSeconds_ >= 0.0) {
      tokens_ = std::min(burst_, tokens_ + (nowSeconds - lastSeconds_) * perSecond_);
    }
    lastSeconds_ = nowSeconds;
    if (tokens_ < 1.0) {
      return false;
    }
    tokens_ -= 1.0;
    return true;
  }

 private:
  double perSecond_;
  double burst_;
  double tokens_;
  double lastSeconds_ = -1.0;
};

}  // namespace server
