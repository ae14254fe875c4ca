#include "online/tarvish/VNtoTZRules.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "online/tarvish/BuilderMenu.h"
#include "online/tarvish/TarvishSettings.h"
#include "platform/grid/GridFile.h"
#include "shared/DateStamps.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using platform::MessageResult;

std::vector<std::string> attributeNames(const pugi::xml_node& node) {
  std::vector<std::string> names;
  for (pugi::xml_attribute a : node.attributes()) names.emplace_back(a.name());
  return names;
}

// The returned node belongs to the document, so the caller has to keep the document alive while
// using it. A parse error is reported without ending the test.
pugi::xml_node parsed(pugi::xml_document& document, const std::string& xml) {
  EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
  return document.first_child();
}

TEST(BuilderMenu, NodesCarryTheirAttributesInOrderWithValuesEscaped) {
  EXPECT_EQ(VQTextToXML("A & B <\"C\">"), "A &amp; B &lt;&quot;C&quot;&gt;");
  pugi::xml_document header;
  // The header node comes back open so that page nodes can be put inside it, hence the closing tag
  // added here. The blanks around the title are gone after parsing.
  const pugi::xml_node top = parsed(header, menuHeaderNode(" Smith & \"Sons\" ") + "</Node>");
  EXPECT_EQ(attributeNames(top),
            (std::vector<std::string>{"CssClass", "Text", "NavigateUrl", "Target", "Category", "HoveredCssClass",
                                      "SelectedCssClass", "Expanded", "Selected", "VN"}));
  EXPECT_STREQ(top.attribute("Text").value(), "Smith & \"Sons\"");
  EXPECT_STREQ(top.attribute("VN").value(), "True");

  pugi::xml_document page;
  const pugi::xml_node node = parsed(page, menuPageNode("Draw <1>", "Draw(3)", "public.example", "123"));
  EXPECT_EQ(attributeNames(node), (std::vector<std::string>{"Text", "Value", "NavigateUrl", "Target", "Category",
                                                            "Expanded", "VN", "ValueNoExt", "MenuTarget", "MenuUrl"}));
  EXPECT_STREQ(node.attribute("Text").value(), "Draw <1>");
  EXPECT_STREQ(node.attribute("NavigateUrl").value(), "http://public.example/123/VN/Draw(3).html");
  EXPECT_STREQ(node.attribute("MenuUrl").value(), "VN/Draw(3).html");

  pugi::xml_document link;
  const pugi::xml_node linked = parsed(link, menuLinkNode("Club", "http://club.example/?a=1&b=2", "_top"));
  EXPECT_EQ(attributeNames(linked), (std::vector<std::string>{"Text", "Value", "NavigateUrl", "Target", "Category"}));
  // The value joins the address and the window with a bar. The window has been through the target
  // mapping, so _top arrives as _blank.
  EXPECT_STREQ(linked.attribute("Value").value(), "http://club.example/?a=1&b=2|_blank");
  EXPECT_STREQ(linked.attribute("NavigateUrl").value(), "pp.aspx?File=http://club.example/?a=1&b=2&Category=Website");

  // Finding _blank inside a longer text is enough, as the last pair shows, and _top counts as a
  // new window too. A frame name or an empty target opens in the page.
  const std::pair<const char*, const char*> targets[] = {
      {"_top", "_blank"}, {"_blank", "_blank"}, {"main", "page"}, {"", "page"}, {"Open in _blank", "_blank"}};
  for (const auto& [target, opens] : targets) EXPECT_EQ(menuLinkTarget(target), opens) << target;
}

TEST(BuilderMenu, MarkedNodesGoDownToTheThirdLevelAndOthersStay) {
  // Marked nodes sit at levels one to four here. "mine" goes although its mark is in small
  // letters, "third" takes its unmarked-level child "fourth" with it, and "old header" takes "old
  // page". "too deep" is at level four, below the reach of the removal, and stays.
  const std::string menu =
      "<root><Tree>"
      "<Node Text=\"tool\"><Node Text=\"mine\" VN=\"true\"/><Node Text=\"kept\">"
      "<Node Text=\"third\" VN=\"True\"><Node Text=\"fourth\" VN=\"True\"/></Node><Node Text=\"other\"/></Node></Node>"
      "<Node Text=\"old header\" VN=\"True\"><Node Text=\"old page\" VN=\"True\"/></Node>"
      "<Node Text=\"deep\"><Node Text=\"a\"><Node Text=\"b\"><Node Text=\"too deep\" VN=\"True\"/></Node></Node></Node>"
      "</Tree></root>";
  const auto cleaned = removeDesignerNodes(menu);
  ASSERT_TRUE(cleaned);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(cleaned->c_str()));
  std::vector<std::string> left;
  for (pugi::xpath_node node : document.select_nodes("//Node"))
    left.emplace_back(node.node().attribute("Text").value());
  EXPECT_EQ(left, (std::vector<std::string>{"tool", "kept", "other", "deep", "a", "b", "too deep"}));
  // A reply that is not a menu gives no value, which differs from a menu that had nothing to
  // remove.
  EXPECT_FALSE(removeDesignerNodes("<html><body>Not found"));
}

// Each test starts from the same site: menu.htm links p1, p3, p4 and p6, and p2 is reached through
// p1 alone. Tests change single files before they publish.
class PublishDesignerSite : public standin::OnlineFixture {
 protected:
  fs::path data, site, serverFolder;
  // Both are filled by the callbacks set in rules(). They are not cleared between runs, so two
  // runs in one test leave two opened addresses.
  std::vector<std::string> opened, statuses;

  void SetUp() override {
    OnlineFixture::SetUp();
    fs::create_directories(folder / "XML");
    folder.write("customer.xml", standin::OnlineServices::customerFileFor("kavro", host));
    setting(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
    setting(settings::tzhostpairs, "other.example=elsewhere.example;" + host + "=public.example");
    setting(settings::secondsite, host);
    data = folder / "VNData";
    site = data / "website";
    fs::create_directories(site);
    // The folder is 123 while the rules are given 00123: leading zeros are dropped for the server.
    serverFolder = services.root() / "webdata" / "123";
    fs::create_directories(serverFolder);
    // The index has no VNFolder node yet, so a first run has to add one and a later run must not.
    // In the menu, "Old" carries the mark of an earlier publish and "Home" does not.
    writeServer("~index.xml", "<root><Tree><Node Category=\"KRFolder\"/></Tree></root>");
    writeServer("~menu.xml",
                "<root><Tree><Node Text=\"Home\" Category=\"Website\"/><Node Text=\"Old\" VN=\"True\"/></Tree></root>");

    // p1 and p2 are both named Results; p3 "menu" and p4 "index" would overwrite frame files;
    // p5 is linked from nowhere; p6 is a program page; p7 a link.
    page("p1", "Results", "PAGE",
         "<a href=\"p2.htm\">more</a><img src=\"logo.gif\"><img src=photo.jpg>"
         "<div style=\"background:url(../css/x.css)\"><img src=\"../images/dot.gif\">");
    // Apart from case, p1 and p2 link to each other, so following links has to stop at pages
    // already seen.
    page("p2", "Results", "PAGE", "<a href=\"P1.HTM\">back</a>");
    page("p3", "menu", "PAGE", "menu page");
    page("p4", "Index", "PAGE", "index page");
    page("p5", "Hidden", "PAGE", "nobody links here");
    page("p6", "Scores", "PROGRAM", "program");
    page("p7", "Club site", "LINK", "");
    folder.write("VNData/website/menu.htm",
                 "<a href=\"p1.htm\">R</a><a href=\"p3.htm\">M</a><a href=\"p4.htm\">I</a><a href=\"p6.htm\">S</a>");
    folder.write("VNData/website/index.html", "<frame src=\"menu.htm\">");
    folder.write("VNData/website/logo.gif", "GIF");
    folder.write("VNData/website/photo.jpg", "JPG");
    // A record that is not XML must be passed over without upsetting the names of the others.
    folder.write("VNData/p0.webs", "not xml");
    platform::GridModel link(2, 6);
    link.setNote(1, 2, {" http://club.example ", ""});
    link.SetText(2, 6, "_top");
    ASSERT_TRUE(platform::saveGridFile(link, data / "p7.ssp").ok);
    structure("logo.gif");
  }

  void writeServer(const std::string& name, const std::string& text) {
    std::ofstream(serverFolder / name, std::ios::binary) << text;
  }
  // The menu text differs from the page name by the added " menu". A LINK record gets no htm file,
  // so its html argument is ignored.
  void page(const std::string& record, const std::string& name, const std::string& type, const std::string& html) {
    folder.write("VNData/" + record + ".webs", "<webpage><name>" + name + "</name><menuname>" + name +
                                                   " menu</menuname><type>" + type + "</type></webpage>");
    if (type != "LINK") folder.write("VNData/website/" + record + ".htm", html);
  }
  // Of the six entries, p1, p3 and p7 reach the menu: p5 says N, p6 is a program and "gone" has no
  // record. The small y of p3 counts as yes. A test may call this again to replace the logo before
  // it publishes.
  void structure(const std::string& logo) {
    folder.write("VNData/websitestucture.xml",
                 "<site><logo>" + logo +
                     "</logo><menu>"
                     "<page><file>p1</file><onmenu>Y</onmenu></page><page><file>p3</file><onmenu>y</onmenu></page>"
                     "<page><file>p5</file><onmenu>N</onmenu></page><page><file>p6</file><onmenu>Y</onmenu></page>"
                     "<page><file>p7</file><onmenu>Y</onmenu></page><page><file>gone</file><onmenu>Y</onmenu></page>"
                     "</menu></site>");
  }

  // Every call makes a new object, so what one run knows of an earlier one has to come from the
  // files. The callbacks hold the fixture, which must outlive the object.
  VNtoTZRules rules() {
    VNtoTZRules publish({folder.path(), data, "00123"});
    publish.openBrowser = [this](const std::string& address) { opened.push_back(address); };
    publish.status = [this](const std::string& text) { statuses.push_back(text); };
    return publish;
  }
  // Publishes once; the files each upload sent, by server folder.
  std::map<std::string, std::vector<std::string>> publish(const std::string& title = "Pine Valley") {
    // Requests of earlier runs are dropped first, so the result and registered() speak of this run
    // alone.
    server.clearRequests();
    auto run = rules();
    auto http = client();
    EXPECT_TRUE(run.Load(*http));
    EXPECT_TRUE(run.Publish(title, *http));
    std::map<std::string, std::vector<std::string>> sent;
    for (const auto& request : server.requests()) {
      if (request.path != "/UploadZippedFile.aspx" || request.field("action") != "UploadAndUnzip") continue;
      // One entry is added per upload, so the size of a list is the number of uploads to that
      // folder. A folder that got nothing has no key, which is why tests use count() for it and
      // not at().
      sent[request.field("path")].push_back(lastUnpacked(request.field("path")));
    }
    return sent;
  }
  // The newest file the builder unpacked into the folder (the zip holds one).
  std::string lastUnpacked(const std::string& path) const {
    // Subfolders and the uploaded zip do not count. With no other file in the folder the result is
    // an empty string.
    fs::path newest;
    for (const auto& entry : fs::directory_iterator(services.root() / "webdata" / path)) {
      if (!entry.is_regular_file() || entry.path().filename() == "tzupload.zip") continue;
      if (newest.empty() || entry.last_write_time() > fs::last_write_time(newest)) newest = entry.path();
    }
    return newest.filename().string();
  }
  // Reads the requests kept since the last clearRequests(), so it has to be called before another
  // run.
  std::vector<std::string> registered() const {
    std::vector<std::string> files;
    for (const auto& request : server.requests())
      if (request.path == "/AddPagetoIndex.ashx") files.push_back(request.field("file"));
    return files;
  }
};

TEST_F(PublishDesignerSite, PageNamesAvoidTheFrameFilesAndEachOther) {
  std::vector<std::string> names;
  for (const DesignerPage& page : readDesignerPages(data)) names.push_back(page.recordName + "=" + page.builderName);
  // The first page called Results keeps the name and the second becomes Results(2). "menu" and
  // "Index" clash with the frame files even when the case differs, and the latter comes out in
  // small letters as index(4).
  EXPECT_EQ(names, (std::vector<std::string>{"p1=Results", "p2=Results(2)", "p3=menu(3)", "p4=index(4)", "p5=Hidden",
                                             "p6=Scores", "p7=Club site"}));
}

TEST_F(PublishDesignerSite, AFirstRunSendsTheLinkedPagesAndPicturesAndRebuildsTheMenu) {
  const auto sent = publish();
  // The two pictures are logo.gif and photo.jpg, each in an upload of its own.
  EXPECT_EQ(sent.at("123/Images").size(), 2u);
  std::vector<std::string> pages = registered();
  // The pages are sorted because the order of registering is not part of the check.
  std::sort(pages.begin(), pages.end());
  EXPECT_EQ(pages, (std::vector<std::string>{"Results", "Results(2)", "index(4)", "menu(3)"}));
  EXPECT_TRUE(fs::exists(services.root() / "webdata" / "123" / "VN" / "Results(2).html"));
  EXPECT_FALSE(fs::exists(services.root() / "webdata" / "123" / "VN" / "Hidden.html"));
  EXPECT_FALSE(fs::exists(services.root() / "webdata" / "123" / "VN" / "Scores.html"));

  const std::string results = TempFolder::read(data / "tzwebsite" / "Results.html");
  const std::string builder = "http://" + host + "/webdata";
  // Page links change from record names to builder names: p2.htm becomes Results(2).html. Pictures
  // beside the page move to the customer's images folder, while paths starting with ../ lead to
  // the builder's own webdata folder. The src of photo.jpg had no quotes and gains them.
  EXPECT_NE(results.find("<a href=\"Results(2).html\">"), std::string::npos);
  EXPECT_NE(results.find("<img src=\"" + builder + "/123/images/logo.gif\">"), std::string::npos);
  EXPECT_NE(results.find("<img src=\"" + builder + "/123/images/photo.jpg\">"), std::string::npos);
  EXPECT_NE(results.find("url(" + builder + "/css/x.css)"), std::string::npos);
  EXPECT_NE(results.find("src=\"" + builder + "/images/dot.gif\""), std::string::npos);
  EXPECT_NE(TempFolder::read(data / "tzwebsite" / "index.html").find("menu.html"), std::string::npos);

  // The index got the designer's folder; the menu one header with the menu pages.
  pugi::xml_document index;
  ASSERT_TRUE(index.load_file((serverFolder / "~index.xml").c_str()));
  EXPECT_EQ(index.select_nodes("//Node[@Category='VNFolder']").size(), 1u);
  pugi::xml_document menu;
  ASSERT_TRUE(menu.load_file((serverFolder / "~menu.xml").c_str()));
  const auto headers = menu.select_nodes("/root/Tree/Node[@Category='MenuHeader']");
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_STREQ(headers[0].node().attribute("Text").value(), "Pine Valley");
  std::vector<std::string> entries;
  for (pugi::xml_node node : headers[0].node().children("Node")) entries.emplace_back(node.attribute("Value").value());
  EXPECT_EQ(entries, (std::vector<std::string>{"Results.html", "menu(3).html", "http://club.example|_blank"}));
  EXPECT_EQ(menu.select_nodes("//Node[@Text='Old']").size(), 0u);
  EXPECT_EQ(menu.select_nodes("//Node[@Text='Home']").size(), 1u);
  EXPECT_TRUE(fs::exists(serverFolder / "~menulogo.jpg"));

  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "http://" + host + "/MenuVNAutoRebuild.aspx?password=kavro&vqid=123&logo=Yes");
  const auto requests = server.requests();
  const auto stop =
      std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/StopVNSite.ashx"; });
  ASSERT_NE(stop, requests.end());
  // The host is replaced by its public partner from the pairs set in SetUp.
  EXPECT_EQ(stop->field("url"), "public.example/123");
  EXPECT_EQ(TempFolder::read(data / "WebsiteName.txt"), "Pine Valley\r\n");
  // This working list must not outlive a finished run.
  EXPECT_FALSE(fs::exists(data / "NewPublished.txt"));
}

TEST_F(PublishDesignerSite, ASecondRunSendsNothingNewButRebuildsTheMenuAndResetSendsAll) {
  publish();
  auto sent = publish();
  EXPECT_EQ(sent.count("123/Images"), 0u);
  EXPECT_EQ(sent.count("123/VN"), 0u);
  EXPECT_TRUE(registered().empty());
  EXPECT_EQ(opened.size(), 2u);
  pugi::xml_document menu;
  ASSERT_TRUE(menu.load_file((serverFolder / "~menu.xml").c_str()));
  // The header written by the first run carries the mark itself, so the second run removes it
  // before adding its own. Otherwise there would be two.
  EXPECT_EQ(menu.select_nodes("//Node[@Category='MenuHeader']").size(), 1u);
  EXPECT_EQ(sent.at("123").size(), 2u);  // the logo and the menu; the index has the folder already

  // The reset needs a typed yes in any mix of case shown here, and the offered answer is NO, so
  // accepting the default changes nothing.
  prompter.inputAnswers = {"no"};
  EXPECT_FALSE(rules().ConfirmReset());
  prompter.inputAnswers = {"Yes"};
  EXPECT_TRUE(rules().ConfirmReset());
  EXPECT_EQ(prompter.inputs.back().defaultText, "NO");
  sent = publish();
  EXPECT_EQ(sent.at("123/Images").size(), 2u);
  EXPECT_EQ(registered().size(), 4u);
}

TEST_F(PublishDesignerSite, WhatFailedToGoUpGoesAgainNextRun) {
  // Pages and pictures are refused while the index, menu and logo uploads to folder 123 are
  // accepted. The run therefore gets to its end with pieces missing.
  server.route("/UploadZippedFile.aspx", [](const standin::Request& request) {
    const bool page = request.field("path") == "123/VN" && request.field("action") == "UploadAndUnzip";
    const bool picture = request.field("path") == "123/Images";
    standin::Reply reply;
    reply.headers.emplace_back("VQResponse", page || picture ? "NO" : "OK");
    return reply;
  });
  {
    // The run is made without publish(), because that lists the server folders afterwards and this
    // route creates none. A directory_iterator throws on a missing folder.
    auto run = rules();
    auto http = client();
    ASSERT_TRUE(run.Load(*http));
    ASSERT_TRUE(run.Publish("Pine Valley", *http));
  }
  // A page that did not go up must not be registered in the index.
  EXPECT_TRUE(registered().empty());
  // publish() still looks in services.root(), so this second set of services has to work in the
  // same folder.
  standin::OnlineServices working(server, folder / "server");  // the uploads are taken again
  const auto sent = publish();
  EXPECT_EQ(registered().size(), 4u);
  EXPECT_EQ(sent.at("123/Images").size(), 2u);
}

TEST_F(PublishDesignerSite, ALogoOutsideTheSiteIsNotSent) {
  TempFolder outside;
  outside.write("secret.txt", "secret");
  structure("../../" + outside.path().filename().string() + "/secret.txt");
  publish();
  // Seven characters are compared because "logo=No" is that long; an address ending in logo=Yes
  // would give "ogo=Yes". The run itself still succeeds, as publish() expects.
  EXPECT_EQ(opened.back().substr(opened.back().size() - 7), "logo=No");
  EXPECT_FALSE(fs::exists(serverFolder / "~menulogo.jpg"));
}

TEST_F(PublishDesignerSite, AnIndexThatDoesNotReadEndsTheRun) {
  // The body is well-formed but holds no tree, so parsing alone would not reveal the error. Load
  // still succeeds, since the index matters first in Publish.
  writeServer("~index.xml", "<html><body>Server error</body></html>");
  auto run = rules();
  auto http = client();
  ASSERT_TRUE(run.Load(*http));
  EXPECT_FALSE(run.Publish("Pine Valley", *http));
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text,
            "Cannot contact server.  Problem downloading ~index.xml.  Please try again later.  Customer number 00123");
  EXPECT_TRUE(opened.empty());
}

TEST_F(PublishDesignerSite, AListOfSentPicturesThatCannotBeWrittenEndsTheRunAndKeepsTheOldList) {
  folder.write("VNData/Published.txt", "older~\r\n");
  // A folder with something in it stands where the list should go. It cannot be opened as a file,
  // and a plain remove fails because it is not empty.
  fs::create_directories(data / "NewPublished.txt" / "in the way");
  auto run = rules();
  auto http = client();
  ASSERT_TRUE(run.Load(*http));
  EXPECT_FALSE(run.Publish("Pine Valley", *http));
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.front().text,
            "Cannot write " + (data / "NewPublished.txt").string() + ".  Please try again later.");
  // The old list must survive unchanged, or the next run would misjudge which pictures are on the
  // server.
  EXPECT_EQ(TempFolder::read(data / "Published.txt"), "older~\r\n");
  EXPECT_TRUE(opened.empty());
}

TEST_F(PublishDesignerSite, OnlyFiveHundredPicturesGoUp) {
  for (int i = 0; i < 400; ++i) folder.write("VNData/website/g" + std::to_string(i) + ".gif", "G");
  for (int i = 0; i < 200; ++i) folder.write("VNData/website/j" + std::to_string(i) + ".jpg", "J");
  folder.write("VNData/website/last.png", "P");
  // The two pictures from SetUp and the logo are taken away so that the loops above decide the
  // count: 400 gif, 200 jpg and one png make 601.
  fs::remove(site / "logo.gif");
  fs::remove(site / "photo.jpg");
  structure("");
  const auto sent = publish();
  // All 400 gif files and the first 100 jpg files fill the limit, leaving 100 jpg files and
  // last.png behind.
  EXPECT_EQ(sent.at("123/Images").size(), 500u);
  std::vector<std::string> limits;
  for (const auto& message : prompter.messages)
    if (message.text == "Max number of images that can be uploaded is 500") limits.push_back(message.text);
  EXPECT_EQ(limits.size(), 2u);  // at the jpg pattern, and again for the png one
}

}  // namespace
}  // namespace kr::online
