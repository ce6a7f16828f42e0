// The device's Android build-version values ("android.os.Build$VERSION").
#pragma once

namespace Omberlyn::Internal {

class AndroidVersion final {
 public:
  AndroidVersion() = delete;

  // The API level ("SDK_INT", such as 33); the stand-in's "android_sdk_level" setting.
  [[nodiscard]] static int SDKInt();
};

}  // namespace Omberlyn::Internal
