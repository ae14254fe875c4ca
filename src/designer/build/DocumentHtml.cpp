/*
 * Edits exported HTML in place by searching for tags without regard to case, not by parsing it.
 */
#include "designer/build/DocumentHtml.h"

#include "designer/build/HtmlText.h"

namespace kr::designer {

void removeBaseAddress(std::string& html) {
  const std::size_t base = findNoCase(html, "<base href=");
  if (base == std::string::npos) return;
  // A tag without its ">" is left alone.
  const std::size_t end = html.find('>', base);
  if (end != std::string::npos) html.erase(base, end - base + 1);
}

void stripPictureFolders(std::string& html) {
  std::string out;
  out.reserve(html.size());
  std::size_t copied = 0;
  for (std::size_t img = findNoCase(html, "<IMG "); img != std::string::npos;
       img = findNoCase(html, "<IMG ", img + 1)) {
    const std::size_t tagEnd = html.find('>', img);
    if (tagEnd == std::string::npos) break;
    const std::size_t src = findNoCase(html, "SRC=\"", img);
    if (src == std::string::npos || src > tagEnd) continue;
    // Points at the opening quote, four characters after the S.
    const std::size_t open = src + 4;
    const std::size_t close = html.find('"', open + 1);
    if (close == std::string::npos || close > tagEnd) continue;
    const std::size_t slash = html.rfind('/', close);
    // rfind can run back past the attribute, so a slash at or before the opening quote means there
    // is no folder.
    if (slash == std::string::npos || slash <= open) continue;
    // Copies up to and including the opening quote; copying later resumes after the last slash,
    // which skips the folder.
    out.append(html, copied, open + 1 - copied);
    copied = slash + 1;
  }
  // Zero means no source was changed.
  if (copied == 0) return;
  out.append(html, copied);
  html = std::move(out);
}

void tidyDocumentHtml(std::string& html) {
  removeBaseAddress(html);
  stripPictureFolders(html);
}

}  // namespace kr::designer
