/*
 * Checks the settings that are kept in Internet.fil and handed to a transfer as access type,
 * ports, timeout and proxy text. Some tests write a file into a temporary folder and read it back,
 * others set the fields and call the getters. The file is read by position, so the order of its
 * items is part of the format, and an item that is absent or unreadable keeps its default. The
 * getters for timeout and ports also repair the stored text, so calling one changes what a later
 * comparison or write sees.
 */
#include "updater/InternetSettings.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::updater {
namespace {

using kr::testing::TempFolder;

// Begins with a fresh object, so whatever the file does not supply shows up as its default.
InternetSettings readFrom(const TempFolder& folder) {
  InternetSettings settings;
  settings.read(folder.path());
  return settings;
}

TEST(InternetFile, WithoutAFileTheDefaultsAreWrittenExactly) {
  const TempFolder folder;
  InternetSettings settings = readFrom(folder);
  EXPECT_EQ(settings.RequestTimeOut(), 120);
  EXPECT_EQ(settings.AccessType(), 0);
  EXPECT_EQ(settings.RemotePortFTP(), 21);
  EXPECT_EQ(settings.RemotePortHTTP(), 80);
  ASSERT_TRUE(settings.write(folder.path()));
  // The order is HTTP proxy, FTP proxy, the option flags for access types 2, 1 and 0 with -1 for
  // chosen, FTP port, HTTP port, timeout, plain HTTP flag and certificate file. Texts, ports and
  // the timeout are quoted; flags are bare.
  EXPECT_EQ(TempFolder::read(folder / "Internet.fil"),
            "\"\"\r\n\"\"\r\n0\r\n0\r\n-1\r\n\"21\"\r\n\"80\"\r\n\"120\"\r\n0\r\n\"\"\r\n");
  EXPECT_FALSE(settings.allowHttp);
  EXPECT_EQ(settings.certificateFile, "");
}

TEST(InternetFile, PlainHttpAndTheCertificateFileFollowTheEightItemsAndReadBack) {
  const TempFolder folder;
  InternetSettings settings;
  settings.allowHttp = true;
  settings.certificateFile = "/etc/club/ca.pem";
  ASSERT_TRUE(settings.write(folder.path()));
  // With default values the first eight items take 37 bytes: 8 for the two empty proxies, 10 for
  // the three flags, 12 for the ports and 7 for the timeout, line ends included. A default of
  // another length moves this offset.
  EXPECT_EQ(TempFolder::read(folder / "Internet.fil").substr(37), "-1\r\n\"/etc/club/ca.pem\"\r\n");
  const InternetSettings back = readFrom(folder);
  EXPECT_TRUE(back.allowHttp);
  EXPECT_EQ(back.certificateFile, "/etc/club/ca.pem");
}

TEST(InternetFile, ReadsItemsInOrderWithEitherLineEnd) {
  // Ports and timeout differ from 21, 80 and 120, so a default cannot pass for a value that was
  // read.
  const std::string items[] = {"\"http.proxy\"", "\"ftp.proxy\"", "-1", "0", "0", "\"2121\"", "\"8080\"", "\"300\""};
  for (const char* lineEnd : {"\r\n", "\n"}) {
    SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
    const TempFolder folder;
    std::string text;
    for (const std::string& item : items) text += item + lineEnd;
    folder.write("internet.FIL", text);  // found whatever the case of its name
    InternetSettings settings = readFrom(folder);
    EXPECT_EQ(settings.httpProxy, "http.proxy");
    EXPECT_EQ(settings.ftpProxy, "ftp.proxy");
    EXPECT_EQ(settings.AccessType(), 2);
    EXPECT_EQ(settings.RemotePortFTP(), 2121);
    EXPECT_EQ(settings.RemotePortHTTP(), 8080);
    EXPECT_EQ(settings.RequestTimeOut(), 300);
  }
}

TEST(InternetFile, AShortOrDamagedFileKeepsTheDefaultsOfWhatItLacks) {
  const TempFolder folder;
  // The unreadable third line leaves option 2 unchosen but still uses up its position, so the -1
  // after it selects type 1. The file ends there, and ports and timeout keep their defaults.
  folder.write("Internet.fil", "\"proxy\"\r\n\"\"\r\nrubbish\r\n-1\r\n");
  InternetSettings settings = readFrom(folder);
  EXPECT_EQ(settings.httpProxy, "proxy");
  EXPECT_EQ(settings.AccessType(), 1);
  EXPECT_EQ(settings.ftpPort, "21");
  EXPECT_EQ(settings.httpPort, "80");
  EXPECT_EQ(settings.timeout, "120");
}

TEST(InternetFile, TheLastChosenOptionWinsAndNoneChosenMeansTheSystemsSettings) {
  const struct {
    const char* items;
    long accessType;
  } cases[] = {
      {"-1\r\n-1\r\n0\r\n", 1},  // type 2 chosen, then type 1
      {"-1\r\n0\r\n-1\r\n", 0},
      {"0\r\n0\r\n0\r\n", 0},  // none chosen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    const TempFolder folder;
    // The two empty proxies have to come first, because the flags are the third to fifth items.
    folder.write("Internet.fil", std::string("\"\"\r\n\"\"\r\n") + c.items);
    InternetSettings settings = readFrom(folder);
    EXPECT_EQ(settings.AccessType(), c.accessType);
    // Both ways of asking must agree, also when the file chose nothing and type 0 steps in.
    EXPECT_TRUE(settings.chosen(c.accessType));
  }
}

TEST(InternetSetupRules, RepairTheShownValue) {
  const struct {
    const char* timeout;
    const char* port;
    long timeoutGiven;
    const char* timeoutShown;
    long ftpGiven;
    const char* ftpShown;
    long httpGiven;
    const char* httpShown;
  } cases[] = {
      {"30", "0", 60, "60", 21, "21", 80, "80"},
      {"60", "abc", 60, "60", 21, "21", 80, "80"},
      {"", "-8", 60, "60", 21, "21", 80, "80"},
      {"999", "8080", 999, "999", 8080, "8080", 8080, "8080"},
  };
  // A timeout of 30 or an empty one becomes 60, not the default of 120, while 60 and 999 stay. The
  // ports 0, abc and -8 fall back to 21 or 80 depending on the getter, and 8080 is kept by both.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.timeout) + " / " + c.port);
    InternetSettings settings;
    settings.timeout = c.timeout;
    settings.ftpPort = settings.httpPort = c.port;
    // The getter has to run before the field is compared, since the call itself replaces the text:
    // 30 returns 60 and leaves "60" behind.
    EXPECT_EQ(settings.RequestTimeOut(), c.timeoutGiven);
    EXPECT_EQ(settings.timeout, c.timeoutShown);
    EXPECT_EQ(settings.RemotePortFTP(), c.ftpGiven);
    EXPECT_EQ(settings.ftpPort, c.ftpShown);
    EXPECT_EQ(settings.RemotePortHTTP(), c.httpGiven);
    EXPECT_EQ(settings.httpPort, c.httpShown);
  }
}

TEST(InternetSetupRules, TheProxyTextKeepsAProxysOwnPort) {
  const struct {
    const char* ftpProxy;
    const char* httpProxy;
    const char* expected;
  } cases[] = {
      {"p.local", "p.local", "ftp=p.local:21 HTTP=p.local:80"},
      {" p.local ", "", "ftp=p.local:21 HTTP=:80"},
      {"f.local:2100", "127.0.0.1:8080", "ftp=f.local:2100 HTTP=127.0.0.1:8080"},
      {"[::1]:3128", "http://proxy:3128", "ftp=[::1]:3128 HTTP=http://proxy:3128"},
      {"::1", "http://proxy", "ftp=::1:21 HTTP=http://proxy:80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    InternetSettings settings;
    settings.ftpProxy = c.ftpProxy;
    settings.httpProxy = c.httpProxy;
    EXPECT_EQ(settings.Proxy(), c.expected);
  }
}

TEST(InternetSetupRules, SetToDefaultsLeavesTheProxies) {
  InternetSettings settings;
  settings.httpProxy = "h";
  settings.ftpProxy = "f";
  settings.timeout = "999";
  settings.ftpPort = settings.httpPort = "1";
  settings.setChosen(2, true);
  // The fields were moved off their defaults first, so a value that is reset can be told from one
  // that is left alone.
  settings.setDefaults();
  EXPECT_EQ(settings.timeout, "120");
  EXPECT_EQ(settings.ftpPort, "21");
  EXPECT_EQ(settings.httpPort, "80");
  EXPECT_TRUE(settings.chosen(0));
  // Choosing type 0 has to clear type 2, or two options would be chosen at once.
  EXPECT_FALSE(settings.chosen(2));
  EXPECT_EQ(settings.httpProxy, "h");
  EXPECT_EQ(settings.ftpProxy, "f");
}

TEST(InternetFile, TextsRoundTripInWindows1252) {
  const TempFolder folder;
  InternetSettings settings;
  settings.httpProxy = "proxy-é";
  ASSERT_TRUE(settings.write(folder.path()));
  // In Windows-1252 é is the single byte E9, so the line is 11 bytes long: 7 for the name, 2
  // quotes and CR LF. Reading has to turn that byte back into the text the field held.
  EXPECT_EQ(TempFolder::read(folder / "Internet.fil").substr(0, 11), "\"proxy-\xE9\"\r\n");
  EXPECT_EQ(readFrom(folder).httpProxy, "proxy-é");
}

}  // namespace
}  // namespace kr::updater
