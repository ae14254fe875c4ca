#pragma once
// The work of the backup window without the window: which products are offered, backing
// their data folders up into ".ZZP" archives on disk or on the backup service, and
// restoring one product from such an archive. Every question and notice goes through the
// prompt seam; the window shows the state kept here (captions, colours, the Close button).
//
// Files: the data folders are <program folder>/<code>data (found without case); the
// product's programs are looked for in `programsFolder` (the running executable's folder).
// A restore first saves the data folder into <program folder>/<code>Backup.zzp, then unpacks
// the archive beside the data folder and puts it in the data folder's place only when every
// entry came out whole (StagedRestore): a refused or failed restore changes nothing.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "services/FilesCopyMoveList.h"
#include "services/ZIPServices.h"
#include "online/backup/BackupProducts.h"
#include "online/backup/BackupWebList.h"
#include "platform/runtime/BasicDate.h"

namespace kr::services {
class HTTPServices;
}

namespace kr::online {

// The window's options, kept under "backup" in GlobalMachineConfig.xml.
struct BackupOptions {
  std::string to;                 // "disk" or "internet"
  std::string location;           // the backup folder, ending in "/"
  std::array<bool, 4> checked{};  // by product, in product order
  std::string restoreto;          // "pn", "av", "kr" or "vn"
  std::string from;               // "disk" or "internet"
  std::string restorelocation;    // the folder of the last archive restored from disk

  // Creates the element "backup" when the document has none.
  static BackupOptions load();
  void save() const;
};

struct InstalledProduct {
  const BackupProduct* product = nullptr;
  long version = 0;
  bool offered = false;
  std::string archiveName;
};

enum class ProductState { Untouched, Done, Failed };

// The archive chosen in the online list ("Restore From Internet"): an empty name when the
// user cancelled.
struct WebBackupChoice {
  std::string name;
  long long size = 0;
};

class BackupAndRestore {
 public:
  struct Context {
    std::filesystem::path programFolder;
    std::filesystem::path programsFolder;
    std::string customerNumber;  // empty: no customer, disk only
  };
  BackupAndRestore(Context context, platform::Date opened);

  const std::array<InstalledProduct, 4>& products() const { return products_; }
  ProductState backupState(std::size_t product) const { return backupState_[product]; }
  // " Disk Backup Complete", " Internet Backup Complete" or "  No Backup was made!!!".
  const std::string& backupResult(std::size_t product) const { return backupResult_[product]; }
  // The archive restored into the product, empty until one was.
  const std::string& restoredArchive(std::size_t product) const { return restored_[product]; }
  bool online() const { return !context_.customerNumber.empty(); }

  // Shows a step's progress: a title and a range; a range of 0 ends the display.
  std::function<void(const std::string& title, int range)> progress;
  // Shows the online list for the product code and gives the archive chosen.
  std::function<WebBackupChoice(const std::string& listReply, const std::string& code)> chooseWebBackup;

  enum class Outcome { Finished, Stopped, NeedLocation };
  // The Backup button: each offered, checked product not yet backed up in this window.
  // Stopped when the login failed, NeedLocation when the disk location is not a folder
  // (after its notice), else Finished.
  Outcome Backup(const BackupOptions& options, services::HTTPServices& http);
  // The Restore button for the product of options.restoreto; the chosen disk folder goes
  // into options.restorelocation. Finished only when the product's data was replaced.
  Outcome Restore(BackupOptions& options, services::HTTPServices& http);

  // The data folder of a product.
  std::filesystem::path dataFolder(const BackupProduct& product) const;

 private:
  // Logs into the backup service and calls one of its services: the reply, and the host in
  // `host`; none when the login failed (it has said why).
  std::optional<std::string> loginReply(services::HTTPServices& http, const char* service, std::string& host);
  bool backUpProduct(std::size_t index, bool internet, const std::filesystem::path& location,
                     services::HTTPServices& http, const std::string& host);
  std::optional<std::string> chooseArchive(const BackupProduct& product, bool internet, BackupOptions& options,
                                           services::HTTPServices& http, std::string& host, long long& expectedSize);
  bool fetchArchive(const std::string& host, const std::string& name, long long expectedSize,
                    services::HTTPServices& http);
  // Restores the archive (the backup `name` the user chose) into the product's data folder.
  bool replaceData(const BackupProduct& product, const std::filesystem::path& archive, const std::string& name);
  // The bytes free on the disk of the folder (of the program folder while it is missing).
  std::uint64_t freeBytes(const std::filesystem::path& folder) const;
  void showProgress(const std::string& title, int range) const;

  Context context_;
  std::array<InstalledProduct, 4> products_;
  std::array<ProductState, 4> backupState_{};
  std::array<std::string, 4> backupResult_;
  std::array<std::string, 4> restored_;
  services::ZIPServices zip_;
  services::FilesCopyMoveList files_;
};

}  // namespace kr::online
