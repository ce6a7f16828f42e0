// skelgen OUTPUT_DIR: writes the placeholder skeleton of every unit kind and animated object as
// "<name>.json" into OUTPUT_DIR, each checked with the runtime's loader first.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/skelgen/Catalogue.h"
#include "tools/skelgen/SkeletonWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: skelgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(outputDir, error);
  if (error) {
    std::fprintf(stderr, "skelgen: cannot create %s: %s\n", outputDir.c_str(), error.message().c_str());
    return 1;
  }
  for (const skelgen::SkeletonSpec& entry : skelgen::Catalogue::All()) {
    const skelgen::Json skeleton = skelgen::SkeletonWriter::Build(entry);
    if (const std::string problem = skelgen::SkeletonWriter::Check(entry, skeleton); !problem.empty()) {
      std::fprintf(stderr, "skelgen: %s\n", problem.c_str());
      return 1;
    }
    std::string writeError;
    if (!skelgen::SkeletonWriter::Write(outputDir / (entry.name + ".json"), skeleton, writeError)) {
      std::fprintf(stderr, "skelgen: %s\n", writeError.c_str());
      return 1;
    }
  }
  return 0;
}
