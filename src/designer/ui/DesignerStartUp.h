#pragma once
// The site designer's start: one copy at a time, the command line tested first (an empty one
// ends the program without touching anything), the unclean-exit check of the data folder and
// of website/, then the main window, loaded and shown maximised.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "designer/ui/WebDesign.h"
#include "platform/ui/SingleInstance.h"

namespace kr::designer::ui {

struct DesignerProgram {
  std::unique_ptr<platform::SingleInstance> instance;
  std::unique_ptr<WebDesign> window;
};

// Nothing when the program ends at once (empty command line, or another copy running, which
// is then brought to the front).
std::optional<DesignerProgram> startDesigner(const std::filesystem::path& programFolder, std::string_view commandLine);

}  // namespace kr::designer::ui
