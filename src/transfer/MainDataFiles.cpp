#include "transfer/MainDataFiles.h"

namespace kr::transfer {

std::string mainFilesNotice(const std::vector<model::DataContext::FileProblem>& problems) {
  if (problems.empty()) return {};
  std::string notice = "Kestrun's data files cannot be opened for writing, so nothing was transferred:\r\n";
  for (const model::DataContext::FileProblem& p : problems) notice += "\r\n" + p.file.string() + " (" + p.reason + ")";
  notice += "\r\n\r\nMake the data folder and its files writable for your account and transfer again.";
  return notice;
}

std::string mainFilesNotice(const model::DataContext& data) { return mainFilesNotice(data.unwritableFiles()); }

}  // namespace kr::transfer
