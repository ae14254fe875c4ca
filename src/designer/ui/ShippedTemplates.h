#pragma once
// The template pages and files the designer ships (src/designer/templates, compiled in):
// laid into the data folder's templates/ where they are missing, so a page the user changed
// there stays as it is.
#include <filesystem>

namespace kr::designer::ui {

// The number of files written.
int layShippedTemplates(const std::filesystem::path& templatesFolder);

}  // namespace kr::designer::ui
