// The e-mail build: the merge of a body with a player file, the recipients and attachments
// of emails.xml, the templates file and the recipient picker's writes.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "online/EmailFiles.h"
#include "online/email/DataFields.h"
#include "online/email/EmailBuild.h"
#include "online/email/EmailMerge.h"
#include "online/email/EmailPlayersRules.h"
#include "online/email/EmailTemplates.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::online {
namespace {

using kr::testing::TempFolder;
using testing::TestPlayer;
using testing::writeEmailFiles;

// A small catalogue for the merge: the first value is the placeholder name, the third the XPath
// into the player file, and D in the last marks a date. The X or x in the event paths gives way to
// the chosen event's id. The path of Broken is not valid XPath, and Kind reads an attribute
// instead of an element.
const std::vector<DataField> kFields = {
    {"FirstName", "", "firstname", ""},
    {"DueDate", "", "duedate", "D"},
    {"Short", "", "misctext1", "D"},
    {"Score", "", "events/event[@ID=X]/score", ""},
    {"Played", "", "events/event[@id=x]/date", "D"},
    {"Broken", "", "a[[", ""},
    {"Note", "", "comments", ""},
    {"Kind", "", "@kind", ""},
};

struct MergeCase {
  std::string event;
  std::string body;
  std::string merged;
};

// GoogleTest finds this overload by its name and prints the body as the parameter, so a failing
// case can be told from the others.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.body; }

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, FillsThePlaceholders) {
  pugi::xml_document player;
  // The values are picked for the cases below: misctext1 is too short to be a full date, the
  // comment contains an escaped placeholder of its own, and of the two events only 7 has a date.
  ASSERT_TRUE(
      player.load_string("<player kind=\"guest\"><firstname>John</firstname><duedate>20120309000000</duedate>"
                         "<misctext1>2012</misctext1><comments>see &lt;&lt;Note&gt;&gt;</comments>"
                         "<events><event id=\"6\"><score>80</score></event><event id=\"7\"><score>71</score>"
                         "<date>20120415000000</date></event></events></player>"));
  const EmailMerge merge(kFields, GetParam().event);
  EXPECT_EQ(merge.Merge(GetParam().body, player.first_child()), GetParam().merged);
}

// Names match in any letter case, and a name not in the catalogue disappears from the text, as
// does a field with a broken path. An opening mark with no closing one stays as written. In the
// case with three opening brackets the name read is "<FirstName", which no field has. The text put
// in for Note is not merged again, so its own placeholder survives. With event 7 the score is 71
// and 20120415000000 becomes 04/15/2012, although the catalogue writes @ID and the player file id.
// The last event id contains XPath syntax, which must not widen the selection.
INSTANTIATE_TEST_SUITE_P(
    Bodies, MergeTest,
    ::testing::Values(MergeCase{"", "Hi <<FIRSTNAME>>, <<Nope>>!", "Hi John, !"},
                      MergeCase{"", "<<firstname>> <<FirstName>>", "John John"},
                      MergeCase{"", "Due <<DueDate>>.", "Due 03/09/2012."}, MergeCase{"", "<<Short>>", "Bad Date"},
                      MergeCase{"", "<<DueDate>><<Nope>>x", "03/09/2012x"},
                      MergeCase{"", "a << b <<FirstName", "a << b <<FirstName"}, MergeCase{"", "<<<FirstName>>", ""},
                      MergeCase{"", "<<Broken>>|<<Kind>>", "|guest"}, MergeCase{"", "<<Note>>!", "see <<Note>>!"},
                      MergeCase{"7", "<<Score>> on <<Played>>", "71 on 04/15/2012"},
                      MergeCase{"", "<<Score>> on <<Played>>", " on Bad Date"}, MergeCase{"7]|x[", "<<Score>>", ""}));

class EmailBuildTest : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first and never refers to a
  // prompter that is gone.
  platform::ScriptedPrompter::Scope scope{prompter};

  // Every field needed for a build is filled in, so a test changes just the one it is about. The
  // recipient is either the word Selected, which goes by the players' flags, or the guid of one
  // player.
  EmailRequest request(const std::string& to = "Selected") {
    EmailRequest r;
    r.xmlFolder = folder.path();
    r.rosterGuid = "R1";
    r.sendEmailTo = to;
    r.fromName = "Pine Club";
    r.fromEmail = "pro@pine.example";
    r.subject = "Spring";
    r.body = "Hi <<FirstName>>";
    return r;
  }

  static TestPlayer player(const std::string& guid, const std::string& first, const std::string& email,
                           const std::string& flag = "Y") {
    // The last name is built from the guid, so p3 with first name Cy appears as "Lp3, Cy" and the
    // expected names show which player was used.
    return {guid, {{"firstname", first}, {"lastname", "L" + guid}, {"email", email}, {"emailflag", flag}}};
  }

  void writeCatalogue() { ASSERT_TRUE(installDataFields(folder.path())); }

  // Loads the file afresh on each call, since every successful build replaces it.
  pugi::xml_document emails() {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file((folder / kEmailsFile).c_str()));
    return document;
  }

  // The path must select elements: for an attribute, node() is null and the text would come back
  // empty.
  static std::vector<std::string> values(const pugi::xml_document& document, const char* path) {
    std::vector<std::string> list;
    for (const pugi::xpath_node& node : document.select_nodes(path)) list.push_back(node.node().text().get());
    return list;
  }

  std::string attach(const std::string& name, std::size_t bytes) {
    return folder.write(name, std::string(bytes, 'x')).string();
  }
};

TEST_F(EmailBuildTest, SelectedPlayersWithAnAddressAreMailedInRosterOrder) {
  writeCatalogue();
  writeEmailFiles(
      folder.path(), "R1",
      {player("p3", "Cy", "cy@x.example"), player("p1", "Al", "al@x.example", "y"),
       player("p2", "Bo", "bo@x.example", "N"), player("p4", "Di", "", "Y"), player("p5", "Ed", "ed@x.example", "")});
  const BuildResult result = BuildEmails(request());
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.emails, 2);
  const pugi::xml_document document = emails();
  EXPECT_EQ(values(document, "/emails/email/to"), (std::vector<std::string>{"cy@x.example", "al@x.example"}));
  EXPECT_EQ(values(document, "/emails/email/name"), (std::vector<std::string>{"Lp3, Cy", "Lp1, Al"}));
  EXPECT_EQ(values(document, "/emails/email/body"), (std::vector<std::string>{"Hi Cy", "Hi Al"}));
  EXPECT_EQ(values(document, "/emails/email/from"), (std::vector<std::string>(2, "pro@pine.example")));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(EmailBuildTest, OnePlayerIsMailedWhateverHisFlag) {
  writeCatalogue();
  writeEmailFiles(folder.path(), "R1", {player("p1", "Al", "al@x.example", "N"), player("p2", "Bo", "")});
  // Naming a guid bypasses the flag, here an N, but not the need for an address. The guid "../p1"
  // finds no recipient either, so a path cannot be used in place of a roster guid.
  EXPECT_EQ(BuildEmails(request("p1")).emails, 1);
  EXPECT_EQ(values(emails(), "/emails/email/to"), (std::vector<std::string>{"al@x.example"}));
  EXPECT_EQ(BuildEmails(request("p2")).stop, BuildStop::NoRecipients);
  EXPECT_EQ(BuildEmails(request("../p1")).stop, BuildStop::NoRecipients);
}

TEST_F(EmailBuildTest, EachMissingPieceStopsTheBuildWithItsNotice) {
  struct Case {
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*change)(EmailRequest&);
    BuildStop stop;
    std::string message;
  };
  const Case cases[] = {
      {[](EmailRequest& r) { r.rosterGuid = "Missing"; }, BuildStop::PlayersNotYet,
       "Player list not yet available, try again in a few seconds."},
      {[](EmailRequest& r) { r.fromEmail = " "; }, BuildStop::NoFromEmail, "You must enter a \"FROM\" email address"},
      {[](EmailRequest& r) { r.fromName = ""; }, BuildStop::NoFromName, "You must enter a \"From who\" email address"},
      {[](EmailRequest& r) { r.subject = ""; }, BuildStop::NoSubject, "You must enter a \"Subject\" for the email."},
      {[](EmailRequest& r) { r.sendEmailTo = ""; }, BuildStop::NoOneSelected,
       "No one has been selected to email.  Select at least one player."},
      {[](EmailRequest& r) { r.rosterGuid = "R2"; }, BuildStop::NoRecipients,
       "No players have been selected to email.  Select at least one player with a valid email address."},
  };
  // No field catalogue is written here, so none of these stops depends on one. R2 exists but its
  // only player is flagged N, which is what separates having no recipients from having no roster.
  writeEmailFiles(folder.path(), "R1", {player("p1", "Al", "al@x.example")});
  writeEmailFiles(folder.path(), "R2", {player("p2", "Bo", "bo@x.example", "N")});
  for (const Case& c : cases) {
    // Messages pile up in the prompter, so they are cleared for each case to let the size check
    // prove that exactly one notice was shown.
    prompter.messages.clear();
    EmailRequest r = request();
    c.change(r);
    EXPECT_EQ(BuildEmails(r).stop, c.stop) << c.message;
    ASSERT_EQ(prompter.messages.size(), 1u) << c.message;
    EXPECT_EQ(prompter.messages[0].text, c.message);
  }
}

TEST_F(EmailBuildTest, ManyRecipientsGetNoAttachmentsAboveOneHundredKilobytes) {
  writeCatalogue();
  std::vector<TestPlayer> players;
  for (int i = 1; i <= 11; ++i) players.push_back(player("p" + std::to_string(i), "N", "n@x.example"));
  writeEmailFiles(folder.path(), "R11", players);
  // The same list without its last player gives a roster of ten beside the one of eleven, which
  // puts the two builds on either side of the recipient limit.
  players.pop_back();
  writeEmailFiles(folder.path(), "R10", players);
  EmailRequest r = request();
  // Each file is below 100 KB but together they make 120 KB, so it is the total that counts.
  r.attachments = {attach("first.pdf", 60 * 1024), attach("second.doc", 60 * 1024)};

  r.rosterGuid = "R10";
  BuildResult result = BuildEmails(r);
  EXPECT_TRUE(result.attachmentsIncluded);
  // Attachments are written in the reverse of the requested order, and ahead of the first email
  // element.
  EXPECT_EQ(values(emails(), "/emails/attachment"), (std::vector<std::string>{"second.doc", "first.pdf"}));
  EXPECT_EQ(emails().child("emails").first_child().name(), std::string("attachment"));
  EXPECT_TRUE(prompter.messages.empty());

  r.rosterGuid = "R11";
  result = BuildEmails(r);
  // Leaving out the attachments does not stop the build: all eleven e-mails are written, and the
  // caller learns of it from attachmentsIncluded and the notice.
  EXPECT_TRUE(result.ok());
  EXPECT_FALSE(result.attachmentsIncluded);
  EXPECT_EQ(result.emails, 11);
  EXPECT_TRUE(values(emails(), "/emails/attachment").empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Attachments will NOT be emailed.");
  EXPECT_NE(prompter.messages[0].text.find("Your attachments are 120KB in size."), std::string::npos);
}

TEST_F(EmailBuildTest, AttachmentSizesAreRoundedKilobytes) {
  // 3073024 / 1024 is exactly 3001 and 3072000 / 1024 is exactly 3000, while 1536 bytes are 1.5 KB
  // and round up to 2. A file that does not exist counts as 0 instead of raising an error.
  EXPECT_EQ(fileSizeKB(attach("a", 3073024)), 3001);
  EXPECT_EQ(fileSizeKB(attach("b", 3072000)), 3000);
  EXPECT_EQ(fileSizeKB(attach("c", 1536)), 2);
  EXPECT_EQ(fileSizeKB(folder / "none"), 0);
  EXPECT_EQ(attachmentName("/home/pro/flyer.pdf"), "flyer.pdf");
  // Backslashes separate folders too, whatever platform the code runs on, so a Windows path is
  // also cut down to its file name.
  EXPECT_EQ(attachmentName("C:\\docs\\flyer.pdf"), "flyer.pdf");
}

TEST(DataFields, TheShippedCatalogueNamesEveryValueOnceAndIsNotOverwritten) {
  TempFolder folder;
  ASSERT_TRUE(installDataFields(folder.path()));
  const std::vector<DataField> fields = readDataFields(folder.path());
  ASSERT_FALSE(fields.empty());
  // Comparing addresses proves the names unique: for a repeated name the lookup would return the
  // earlier field, not this one. The returned pointers point into the vector, which must therefore
  // outlive them.
  for (const DataField& field : fields) EXPECT_EQ(findDataField(fields, field.name), &field) << field.name;
  ASSERT_NE(findDataField(fields, "firstname"), nullptr);
  EXPECT_EQ(findDataField(fields, "duedate")->type, "D");

  // With a catalogue already in place, installing again reports success but leaves it alone, so
  // the single field written here is still the only one read back.
  folder.write(kDataFieldsFile, "<fields><field><name>Own</name></field></fields>");
  EXPECT_TRUE(installDataFields(folder.path()));
  EXPECT_EQ(readDataFields(folder.path()).size(), 1u);
  EXPECT_TRUE(readDataFields(folder / "missing").empty());
}

TEST(EmailTemplates, NewSubjectsGoFirstAndASecondSaveReplacesBodyAndAttachments) {
  TempFolder folder;
  EmailTemplates templates(folder.path());
  EXPECT_TRUE(templates.templates().empty());
  ASSERT_TRUE(templates.Save({"Old", "body 1", {"/a/one.pdf", "/a/two.pdf"}}));
  ASSERT_TRUE(templates.Save({"New", "body 2", {}}));
  // Saving an existing subject replaces its entry where it stands and does not move it to the
  // front: after Old, New, Old the list is New, Old. The subject saved last becomes the working
  // template.
  ASSERT_TRUE(templates.Save({"Old", "body 3", {"/a/three.pdf"}}));
  const std::vector<EmailTemplate> list = templates.templates();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].subject, "New");
  EXPECT_EQ(list[1].body, "body 3");
  EXPECT_EQ(list[1].attachments, (std::vector<std::string>{"/a/three.pdf"}));
  EXPECT_EQ(templates.workingTemplate(), "Old");

  templates.SetFromEmail("pro@pine.example");
  // The ampersand and angle brackets must be escaped in the file and come back unchanged.
  templates.SetFromName("Pine & Co <Club>");
  // A second object on the same folder sees only what reached the disk, which shows that the two
  // setters write at once, without a Save.
  EmailTemplates reopened(folder.path());
  EXPECT_EQ(reopened.fromName(), "Pine & Co <Club>");
  EXPECT_EQ(reopened.fromEmail(), "pro@pine.example");
  EXPECT_EQ(reopened.find("New")->body, "body 2");
  // Subjects are matched with their letter case, unlike placeholder names in the merge.
  EXPECT_FALSE(reopened.find("new"));
}

TEST(EmailTemplates, DeleteRemovesTheChosenOfTwoWithOneSubjectAndDeleteAllEmptiesTheFile) {
  TempFolder folder;
  // The file is written by hand because Save would replace the first Same instead of adding a
  // second one.
  folder.write(kEmailTemplatesFile,
               "<templates><fromname>Pine</fromname><template><subject>Same</subject><body>first</body></template>"
               "<template><subject>Same</subject><body>second</body></template>"
               "<template><subject>Other</subject><body>third</body></template></templates>");
  EmailTemplates templates(folder.path());
  // Deletion goes by zero-based position, so index 1 removes "second" and leaves "first", which
  // has the same subject. Two entries remain, so index 2 is then past the end and the call returns
  // false.
  EXPECT_TRUE(templates.DeleteAt(1));
  std::vector<EmailTemplate> list = templates.templates();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].body, "first");
  EXPECT_EQ(list[1].body, "third");
  EXPECT_FALSE(templates.DeleteAt(2));
  templates.DeleteAll();
  EXPECT_TRUE(templates.templates().empty());
  // Deleting all templates leaves the sender's name, which is kept in the same file.
  EXPECT_EQ(templates.fromName(), "Pine");
}

TEST(EmailTemplates, AFileThatDoesNotReadStartsEmpty) {
  TempFolder folder;
  // The elements are never closed, so the file does not parse. The object then starts with no
  // templates and can still save new ones.
  folder.write(kEmailTemplatesFile, "<templates><template>");
  EmailTemplates templates(folder.path());
  EXPECT_TRUE(templates.templates().empty());
  EXPECT_TRUE(templates.Save({"S", "B", {}}));
  EXPECT_EQ(templates.templates().size(), 1u);
}

class EmailPlayersTest : public EmailBuildTest {};

TEST_F(EmailPlayersTest, SelectAllMarksEveryPlayerAndATickRemovedLeavesAnEmptyFlag) {
  writeEmailFiles(folder.path(), "R1",
                  {player("p1", "Zed", "z@x.example", "N"), {"p2", {{"firstname", "Amy"}, {"lastname", "Lp2"}}}});
  auto rows = LoadRecipients(folder.path(), "R1", FlagMode::Keep);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].player, "Lp1, Zed");
  EXPECT_FALSE((*rows)[0].send);

  // The mode changes the player files and not just the returned rows, as reopening p2 shows.
  rows = LoadRecipients(folder.path(), "R1", FlagMode::SelectAll);
  EXPECT_TRUE((*rows)[0].send && (*rows)[1].send);
  services::PlayerXML file;
  file.SetDataPath(folder.path());
  ASSERT_TRUE(file.OpenFile("p2"));
  EXPECT_EQ(file.data("*", "emailflag"), "Y");

  EXPECT_TRUE(StoreSendFlag(folder.path(), "p2", false));
  // The file is opened again after each change, because the object would otherwise still hold what
  // it read before.
  ASSERT_TRUE(file.OpenFile("p2"));
  // Clearing a single tick keeps one emailflag element without text, whereas UnselectAll below
  // writes an N.
  EXPECT_EQ(file.NumberOfNodes("*", "emailflag"), 1);
  EXPECT_EQ(file.data("*", "emailflag"), "");
  EXPECT_FALSE(StoreSendFlag(folder.path(), "nobody", true));

  rows = LoadRecipients(folder.path(), "R1", FlagMode::UnselectAll);
  ASSERT_TRUE(file.OpenFile("p1"));
  EXPECT_EQ(file.data("*", "emailflag"), "N");
  // A roster that does not exist gives no list at all, which callers can tell apart from a list
  // with no rows.
  EXPECT_FALSE(LoadRecipients(folder.path(), "R9", FlagMode::Keep));
}

TEST_F(EmailPlayersTest, AnEditedAddressIsStoredTrimmedAndMarkedAndABadOneIsCleared) {
  writeEmailFiles(folder.path(), "R1", {player("p1", "Al", "old@x.example")});
  // The return value is the address as stored, so the caller can show it without reading the file
  // again. An accepted address also sets the attribute x of the email element to Y.
  EXPECT_EQ(StoreEmailAddress(folder.path(), "p1", "  new@x.example "), "new@x.example");
  services::PlayerXML file;
  file.SetDataPath(folder.path());
  ASSERT_TRUE(file.OpenFile("p1"));
  EXPECT_EQ(file.data("*", "email"), "new@x.example");
  EXPECT_EQ(file.data("*/email", "@x"), "Y");
  EXPECT_TRUE(prompter.messages.empty());

  // A rejected address does not bring back the previous one: the stored value is cleared, and the
  // notice quotes the trimmed input.
  EXPECT_EQ(StoreEmailAddress(folder.path(), "p1", " abc "), "");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "abc is not a valid email");
  EXPECT_EQ(prompter.messages[0].title, "Invalid Email");
  ASSERT_TRUE(file.OpenFile("p1"));
  EXPECT_EQ(file.data("*", "email"), "");
}

TEST(EmailList, DeleteAllNeedsAnAnswerBeginningWithY) {
  // Leading blanks are skipped and only the first letter after them counts, in either case, so "
  // Y" and "yes please" both confirm. An answer of blanks alone does not.
  const std::pair<std::string, bool> answers[] = {{"yes please", true}, {" Y", true}, {"y", true},
                                                  {"no", false},        {"", false},  {"  ", false}};
  for (const auto& [answer, deletes] : answers) EXPECT_EQ(ConfirmsDeleteAll(answer), deletes) << answer;
}

}  // namespace
}  // namespace kr::online
