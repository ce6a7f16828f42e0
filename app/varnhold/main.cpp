// The game executable. Wiring only: options, logging, the engine loop.
#include "stage/base/Log.h"

int main() {
  stage::Log::AddSink(std::make_shared<stage::ConsoleLogSink>());
  stage::Log::Info("Varnhold " VARNHOLD_VERSION_NAME);
  return 0;
}
