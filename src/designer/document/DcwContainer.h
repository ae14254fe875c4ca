#pragma once
// The page file of a document page, "<page id>.dcw" (a ".txm" file is the same): a zip
// archive with fixed entry names
//
//   manifest.xml           <dcw format="3" version="1">
//                            <page width="12240" height="15840" left="1440" top="1440"
//                                  right="1440" bottom="1440"/></dcw>   (twips)
//   document.xml           styles, paragraphs, tables, fields (DocumentXml.h)
//   pictures/<n>.<type>    the pictures, n from 1 in the order of document.xml
//
// A file of a later version than kDcwVersion is refused and never written over. Reading
// takes only these entries, each within its size limit.
#include <filesystem>
#include <string>

#include "designer/document/RichDocument.h"

namespace kr::designer {

inline constexpr int kDcwFormat = 3;
inline constexpr int kDcwVersion = 1;

enum class DcwStatus { Ok, Missing, Damaged, Newer };

struct DcwRead {
  DcwStatus status = DcwStatus::Missing;
  RichDocument document;
};

DcwRead readDcw(const std::filesystem::path& file);

enum class DcwWrite { Ok, Failed, NewerKept };
// Replaces the file whole; a file of a later version is left as it is (NewerKept).
DcwWrite writeDcw(const std::filesystem::path& file, const RichDocument& document);

// The empty document "blank.dcw" that a new document page starts from, written into the
// templates folder when it is not there. False when it could not be written.
bool writeBlankTemplate(const std::filesystem::path& templatesFolder);

}  // namespace kr::designer
