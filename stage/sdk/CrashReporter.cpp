/*
 * Stores each breadcrumb text as one record in a JSON Lines sink.
 */
#include "stage/sdk/CrashReporter.h"

namespace stage::sdk {

CrashReporter::CrashReporter(const std::filesystem::path& directory)
    : sink_(directory, "crash_breadcrumbs.jsonl") {}

void CrashReporter::Log(std::string_view text) { sink_.Write({{"text", text}}); }

}  // namespace stage::sdk
