#pragma once
// Putting DOCUMENT, HTML and PROGRAM pages into website/. A document page is exported by the
// document editor between the two steps below; HTML and PROGRAM pages are copies of their
// files in the data folder.
#include <string_view>

namespace kr::designer {

struct SiteFolders;

// Before the export: the page's ".png" pictures of an earlier build go.
void prepareDocumentBuild(const SiteFolders& folders, std::string_view pageId);
// After the export to website/<id>.htm with its pictures in website/<id>_Images/: the
// pictures move next to the page, the folder goes, and the page refers to them by name alone
// and loses its base address. False when the exported page cannot be read or written.
bool finishDocumentBuild(const SiteFolders& folders, std::string_view pageId);
// Copies the page's ".htm", ".jpg", ".jpeg", ".gif" and ".png" files, in that order, from the
// data folder into website/; the number copied.
int copyHtmlPageFiles(const SiteFolders& folders, std::string_view pageId);

}  // namespace kr::designer
