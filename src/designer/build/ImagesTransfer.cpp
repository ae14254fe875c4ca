/*
 * Copies the pictures a page text refers to into the data folder and rewrites the text to name the
 * copies. The text is scanned once per extension; each hit is widened back to the nearest double
 * quote, turned into a local path, checked for size and copied. Only a successful copy changes the
 * text. The scan position is carried through each replacement, because a new name holds the same
 * extension and would otherwise be found again.
 */
#include "designer/build/ImagesTransfer.h"

#include <array>
#include <optional>
#include <system_error>
#include <vector>

#include "designer/build/HtmlText.h"
#include "designer/store/PageId.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 4> kPictureExtensions{".jpg", ".jpeg", ".gif", ".png"};

// Only "%20" is decoded; other escapes stay as written. "pics\my%20dog.jpg" becomes "pics/my
// dog.jpg".
std::string localPath(std::string_view reference) {
  std::string path;
  path.reserve(reference.size());
  for (std::size_t i = 0; i < reference.size(); ++i) {
    if (reference[i] == '\\') {
      path += '/';
    } else if (reference.substr(i, 3) == "%20") {
      path += ' ';
      i += 2;
    } else {
      path += reference[i];
    }
  }
  return path;
}

// True when the picture may be copied: missing, empty or at most 200 KB (rounded); otherwise
// the user is told.
bool smallEnough(const fs::path& picture) {
  // A size that cannot be read counts as allowed, so a missing file raises no notice here and the
  // outcome is left to the copy.
  std::error_code error;
  const std::uintmax_t bytes = fs::file_size(picture, error);
  if (error) return true;
  const long kb = platform::CLng(static_cast<double>(bytes) / 1024.0);
  if (kb == 0 || kb <= kLargestPictureKB) return true;
  platform::showMessage("A graphic in this page (" + picture.string() + ") (" + std::to_string(kb) +
                            "KB in size) is too big to load. Graphics must be smaller than " +
                            std::to_string(kLargestPictureKB) + "KB and cannot be uploaded to your site.",
                        "Graphic too big", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  return false;
}

// Replaces every occurrence of `from` by `to`; gives where `tracked` (a position in the old
// text) is in the new one.
std::size_t replaceAll(std::string& text, std::string_view from, std::string_view to, std::size_t tracked) {
  // `from` must not be empty, since the search advances by its length. Only occurrences before
  // `tracked` shift the result; one starting exactly there leaves it in place.
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t moved = tracked;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) {
    out.append(text, copied, at - copied).append(to);
    copied = at + from.size();
    if (at < tracked) moved = moved - from.size() + to.size();
  }
  out.append(text, copied);
  text = std::move(out);
  return moved;
}

}  // namespace

std::string ImagesTransferinHTML(std::string text, const fs::path& importFolder, std::string_view pageFileName,
                                 const fs::path& dataFolder) {
  if (!isPageId(pageFileName)) return text;
  for (std::string_view extension : kPictureExtensions) {
    long counter = 0;
    for (std::size_t from = 0;;) {
      const std::size_t found = findNoCase(text, extension, from);
      if (found == std::string::npos) break;
      // A hit at position 0 has nothing before it, and found - 1 would wrap around.
      const std::size_t quote = found == 0 ? std::string::npos : text.rfind('"', found - 1);
      if (quote == std::string::npos) return text;
      const std::string reference = text.substr(quote + 1, found + extension.size() - quote - 1);
      // Takes in both quotes: in <img src="a.jpg"> the reference is a.jpg and this is "a.jpg" with
      // its quotes, so the new name goes in unquoted.
      const std::string quoted = text.substr(quote, found + extension.size() + 1 - quote);

      std::vector<fs::path> candidates{importFolder / localPath(reference)};
      const fs::path alone(localPath(reference));
      if (alone.is_absolute()) candidates.push_back(alone);

      const std::string newName =
          std::string(pageFileName) + platform::Format(static_cast<double>(++counter), "0000") + std::string(extension);
      bool copied = false;
      std::vector<bool> allowed;
      for (const fs::path& candidate : candidates) allowed.push_back(smallEnough(candidate));
      for (std::size_t i = 0; i < candidates.size() && !copied; ++i)
        copied = allowed[i] && shared::CopyFile(candidates[i], dataFolder / newName);
      if (copied) {
        from = replaceAll(text, quoted, newName, quote) + newName.size();
      } else {
        // Gives the number back, so the copies stay numbered without gaps.
        --counter;
        // Steps past the reference that was kept; without this the same hit would be found
        // forever.
        from = quote + quoted.size();
      }
    }
  }
  return text;
}

}  // namespace kr::designer
