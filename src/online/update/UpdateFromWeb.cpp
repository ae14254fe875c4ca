/*
 * Decides whether a product's update should be fetched, proves the downloaded archive against its
 * catalogue and unpacks it for a separate installer. CheckForUpdate wraps check, which does the
 * work and leaves at the first step that fails. The two public calls are linked through the
 * machine file: check sets updatelocalfiles to "y" after a good unpack, and
 * CompleteCopyingUpdateFiles acts on that flag. SetProgramPath must come first, because the
 * catalogue and the updates folder are placed under that path.
 */
#include "online/update/UpdateFromWeb.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "services/OnlineSettings.h"
#include "online/StartUp.h"
#include "services/ZIPServices.h"
#include "online/update/UpdateSettings.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/Sha256.h"
#include "platform/zip/ZipArchive.h"
#include "shared/DateStamps.h"
#include "shared/XMLClass.h"

namespace kr::online {

namespace fs = std::filesystem;

namespace {

constexpr double kCheckEveryDays = 30;
constexpr std::uint64_t kMaxCatalogueBytes = 1u << 20;
// An update of a product (its programs and shipped files) is far smaller than this.
constexpr std::uint64_t kMaxUpdateBytes = 1ull << 30;

std::string refusedText(platform::ZipCode code) {
  return kUpdateRefused + services::ZIPServices::refusalReason(code) + " Nothing of it was kept.";
}

// Binary mode keeps the bytes as they are on disk, which the length and digest comparison needs.
// An empty optional means the file could not be opened, as distinct from an empty file.
std::optional<std::string> readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when the archive has the catalogue's length and digest.
bool archiveMatches(const fs::path& archive, shared::XMLClass& catalogue) {
  const std::optional<std::string> bytes = readWhole(archive);
  const std::string digest = catalogue.data("*", "sha256");
  // The digest's form is tested before it is compared, so a catalogue with no sha256 element fails
  // here. The length is compared as a double, which is exact for sizes far beyond the limit used
  // here.
  return bytes && platform::isSha256Hex(digest) &&
         static_cast<double>(bytes->size()) == platform::Val(catalogue.data("*", "updatefilesize")) &&
         platform::EqualsText(platform::sha256Hex(*bytes), digest);
}

}  // namespace

std::string UpdateFromWeb::CheckForUpdate(std::string& programToUpdate, const std::string& programVersionNumber,
                                          bool force, services::HTTPServices& http) {
  // The work sits in check so that its many early returns all come back through here and the
  // window of a forced check is closed after each of them.
  const std::string result = check(programToUpdate, programVersionNumber, force, http);
  if (force && closeWindow) closeWindow();
  return result;
}

std::string UpdateFromWeb::check(std::string& programToUpdate, const std::string& programVersionNumber, bool force,
                                 services::HTTPServices& http) {
  programToUpdate = platform::LCase(programToUpdate);
  if (!force) {
    const platform::Date checked = shared::StampToDate(shared::storedSetting(settings::updatecheckeddate), 0);
    // Dates count in days, so the difference compares directly with 30. The absolute value lets a
    // stored date far in the future, say after a wrong clock, count as old instead of blocking
    // checks until then.
    if (checked != 0 && std::abs(platform::Now() - checked) < kCheckEveryDays)
      return "Update checked less than 30 days ago.";
  }
  if (force && showWindow) showWindow();
  http.InitializeHTTP();

  const std::string base = programToUpdate + programVersionNumber + "update";
  // The names come from the command line; one that would lead out of the folder gets nothing.
  if (!platform::isSafeFileName(base)) return "";
  const fs::path catalogueFile = programPath_ / (base + ".xml");
  const std::string site = shared::readSetting(services::settings::informationsite);
  http.DownLoadFile(site, "infofromweb", base + ".xml", catalogueFile, kMaxCatalogueBytes);
  shared::XMLClass catalogue;
  // The outcome of the download shows only here, in whether the catalogue opens. This return and
  // the other early ones below leave updatecheckeddate alone, so the next unforced check tries
  // again.
  if (!catalogue.OpenFile(catalogueFile)) return "Cannot connect to website.";
  if (catalogue.data("*", "password") != services::webServicePassword()) return "Downloaded bad XML file";

  std::string result;
  // Versions are compared as numbers. A catalogue for another version leaves result empty, yet the
  // check still counts as completed and its date is stored.
  if (platform::Val(catalogue.data("*", "version")) == platform::Val(programVersionNumber)) {
    if (platform::Val(catalogue.data("*", "release")) > platform::Val(shared::readSetting(settings::release))) {
      const fs::path updates = programPath_ / "updates";
      std::error_code ignored;
      fs::create_directories(updates, ignored);
      const fs::path archive = updates / (base + ".zip");
      const double listedSize = platform::Val(catalogue.data("*", "updatefilesize"));
      // A listed size of zero, below zero or above the limit skips the download, and the
      // comparison below then decides on whatever is at the archive's path.
      if (listedSize > 0 && listedSize <= static_cast<double>(kMaxUpdateBytes))
        http.DownLoadFile(site, "infofromweb", base + ".zip", archive, static_cast<std::uint64_t>(listedSize));
      if (!archiveMatches(archive, catalogue)) {
        fs::remove(archive, ignored);
        fs::remove(catalogueFile, ignored);
        return "Downloaded bad ZIP file";
      }
      const fs::path target = updates / programToUpdate;
      // What an earlier, refused update left must not be installed with this one.
      fs::remove_all(target, ignored);
      fs::create_directories(target, ignored);
      const platform::ZipCode unpacked = platform::unzipAll(archive, target, kMaxUpdateBytes);
      fs::remove(archive, ignored);
      if (unpacked == platform::ZipCode::Ok) {
        fs::copy_file(catalogueFile, target / "update.xml", fs::copy_options::overwrite_existing, ignored);
        fs::remove(catalogueFile, ignored);
        // Set only after the whole archive was unpacked, since this flag is what lets the
        // installer be started.
        shared::writeSetting(settings::updatelocalfiles, "y");
        result = "OK";
      } else {
        fs::remove_all(target, ignored);
        fs::remove(catalogueFile, ignored);
        result = refusedText(unpacked);
      }
    } else {
      result = "Program is up to date.";
    }
  }
  shared::writeSetting(settings::updatecheckeddate, shared::DateToStamp(platform::Now()));
  return result;
}

void UpdateFromWeb::CompleteCopyingUpdateFiles(const std::string& programToUpdate) {
  if (shared::readSetting(settings::updatelocalfiles) != "y") return;
  // An unset launch callback is handled like a failed start. The flag is only read here, so it
  // stays "y" after the launch.
  if (!launch || !launch({"UPDATE.EXE", programToUpdate}))
    platform::showMessage("Update is not available.", kProgramTitle);
}

}  // namespace kr::online
