#include "transfer/MainDataFiles.h"

namespace kr::transfer {

std::string mainFilesNotice(const model::DataContext& data) {
  if (data.unwritableFiles().empty()) return {};
  std::string notice = "Kestrun's data files cannot be opened for writing, so nothing was transferred:\r\n";
  for (const model::DataContext::FileProblem& p : data.unwritableFiles())
    notice += "\r\n" + p.file.string() + " (" + p.reason + ")";
  notice += "\r\n\r\nMake the data folder and its files writable for your account and transfer again.";
  return notice;
}

}  // namespace kr::transfer
