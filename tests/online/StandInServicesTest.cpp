// The stand-in web services speak what the online services expect of the maker's servers.
#include <zip.h>

#include <gtest/gtest.h>

#include "online/standin/OnlineFixture.h"

namespace kr::online {
namespace {

using kr::testing::TempFolder;

class StandInServices : public standin::OnlineFixture {};

// A failed assertion here returns from this helper alone, so the calling test runs on, though it
// is marked as failed. ZIP_TRUNCATE drops what an earlier call put into the same archive, which
// lets a test reuse one path.
void zipFiles(const std::filesystem::path& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, content] : entries) {
    // The final 0 leaves the buffer with the caller, and libzip reads it no sooner than zip_close.
    // The loop therefore binds by reference to the strings in entries; a copy made inside the loop
    // would be gone by then.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(zip), 0);
}

TEST_F(StandInServices, TheLoginHandshakeEchoesTheServicePassword) {
  auto http = client();
  const std::string login = host + standin::OnlineServices::kLoginPath;
  const services::Queries query{{"idclub", "00123"}, {"product", "backup"}};
  EXPECT_EQ(services::HTTPServices::RequestQueryString("pw", http->WebService(login, "kavro", "", query)), "kavro");
  EXPECT_NE(services::HTTPServices::RequestQueryString("pw", http->WebService(login, "other", "", query)), "kavro");
  // From here on even the right password is not echoed by the login page. The last check runs with
  // the flag still set and shows that the page which tells whether the site is up ignores it.
  services.wrongLoginPassword = true;
  EXPECT_NE(services::HTTPServices::RequestQueryString("pw", http->WebService(login, "kavro", "", query)), "kavro");
  EXPECT_EQ(services::HTTPServices::RequestQueryString(
                "pw", http->WebService(host + "/infofromweb/IsWebSiteUp.ashx", "kavro", "")),
            "kavro");
}

TEST_F(StandInServices, AnUploadedArchiveIsUnzippedIntoTheFolderTreeAndCanBeDownloaded) {
  auto http = client();
  const auto archive = folder / "tzupload.zip";
  zipFiles(archive, {{"~index.xml", "<root><Tree/></root>"}, {"pages/Results.htm", "<p>results</p>"}});
  // The backslash separates folders: 123\VN becomes 123/VN below webdata, which the next line
  // looks for on disk.
  EXPECT_EQ(http->WebService(host + "/UploadZippedFile.aspx", "kavro", "DirectoryCreate", {{"path", "123\\VN"}}), "OK");
  EXPECT_TRUE(std::filesystem::is_directory(services.root() / "webdata" / "123" / "VN"));
  EXPECT_EQ(http->UpLoadFile(host + "/UploadZippedFile.aspx", "123", "tzupload.zip", archive, "UploadAndUnzip"), "OK");
  EXPECT_EQ(http->DownLoadFile(host, "webdata\\123", "~index.xml", folder / "index.xml"), "OK");
  EXPECT_EQ(TempFolder::read(folder / "index.xml"), "<root><Tree/></root>");
  EXPECT_EQ(TempFolder::read(services.root() / "webdata" / "123" / "pages" / "Results.htm"), "<p>results</p>");

  // The entry would land one level above webdata/123, at webdata/outside.txt, so that is the place
  // looked at below. The truncated archive holds this entry alone, so the answer cannot come from
  // the earlier ones.
  zipFiles(archive, {{"../outside.txt", "escape"}});
  EXPECT_EQ(http->UpLoadFile(host + "/UploadZippedFile.aspx", "123", "tzupload.zip", archive, "UploadAndUnzip"),
            "Cannot unzip");
  EXPECT_FALSE(std::filesystem::exists(services.root() / "webdata" / "outside.txt"));
}

TEST_F(StandInServices, ABackupGoesUpInPiecesAndIsListedInTheRestoreHeader) {
  auto http = client();
  setting(shared::settings::uploadchunk, "200");
  const std::string content(450000, 'k');
  folder.write("KR Backup 2026.zip", content);
  EXPECT_EQ(http->UpLoadFileBig(host, "/WebServices/UploadZippedFile.aspx", "00123\\backup", "KR Backup 2026.zip",
                                folder / "KR Backup 2026.zip", "Upload"),
            "OK");
  const std::string list =
      http->WebService(host + "/WebServices/RestoreLogin.ashx", "kavro", "", {{"idclub", "00123"}});
  // Searching backwards from position 0 can match at the start alone, so this tests a prefix.
  // Whatever follows the size in the list may vary without failing the test.
  EXPECT_EQ(
      list.rfind("<backups><validate>kavro</validate><file><name>KR Backup 2026.zip</name><size>450000</size>", 0), 0u)
      << list;
  EXPECT_EQ(http->DownLoadFile(host, "WebData/00123/backup", "KR Backup 2026.zip", folder / "WebRestore.zzp"), "OK");
  EXPECT_EQ(TempFolder::read(folder / "WebRestore.zzp"), content);
}

TEST_F(StandInServices, TransactionFilesAreListedUntilArchived) {
  auto http = client();
  const std::string url = host + "/WebServices/AVWebService.aspx";
  const services::Queries club{{"idclub", "00123"}};
  EXPECT_EQ(http->WebService(url, "kavro", "ArchiveTransactionFile", club), "Nothing");
  services.transactionFiles = {"t1.xml", "t2.xml"};
  EXPECT_EQ(http->WebService(url, "kavro", "ArchiveTransactionFile", club), "Archived:t1.xml,t2.xml");
  EXPECT_EQ(http->WebService(url, "kavro", "BackupArchiveTransactionFiles", club), "OK");
  EXPECT_EQ(http->WebService(url, "kavro", "ArchiveTransactionFile", club), "Nothing");
  // The list is empty again by now, so a right password would bring "Nothing". The different
  // answer shows that a refused password can be told from an empty list.
  EXPECT_EQ(http->WebService(url, "wrong", "ArchiveTransactionFile", club), "LOCAL ERROR");
}

TEST_F(StandInServices, TransactionFilesDroppedIntoAFolderAreServedOnceToTheNextSynchronisation) {
  auto http = client();
  const std::string url = host + "/WebServices/AVWebService.aspx";
  const services::Queries club{{"idclub", "00123"}};
  services.transactionsFolder = folder / "dropped";
  std::filesystem::create_directories(folder / "dropped");
  folder.write("dropped/t1.xml", "<transactions/>");
  // Asking for the list also takes the file out of the drop folder and puts it under
  // webdata/00123, from where the download below fetches it. Once the backup call has run, the
  // file is not offered again.
  EXPECT_EQ(http->WebService(url, "kavro", "ArchiveTransactionFile", club), "Archived:t1.xml");
  EXPECT_FALSE(std::filesystem::exists(folder / "dropped" / "t1.xml"));
  EXPECT_EQ(http->DownLoadFile(host, "webdata\\00123", "t1.xml", folder / "t1.xml"), "OK");
  EXPECT_EQ(TempFolder::read(folder / "t1.xml"), "<transactions/>");
  EXPECT_EQ(http->WebService(url, "kavro", "BackupArchiveTransactionFiles", club), "OK");
  EXPECT_EQ(http->WebService(url, "kavro", "ArchiveTransactionFile", club), "Nothing");
}

}  // namespace
}  // namespace kr::online
