/*
 * Publishes a designed site to the builder: it copies the pages under their builder names, uploads
 * pictures, redirects links, uploads changed pages and rebuilds the menu. Load must run before
 * Publish because it obtains host_. Publish then fixes the order, as the steps feed each other:
 * uploadPictures fills pictures_ for rewritePages, which marks the linked pages that uploadPages
 * counts. A step that cannot go on sets failed_, which Publish checks between steps. What went up
 * last time is remembered in Published.txt for pictures and in the folder "tzwebsite" for pages.
 */
#include "online/tarvish/VNtoTZRules.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "online/StartUp.h"
#include "services/ZIPServices.h"
#include "services/htmlpage/HtmlTokens.h"
#include "online/tarvish/BuilderMenu.h"
#include "online/tarvish/BuilderSite.h"
#include "online/tarvish/PageNames.h"
#include "online/tarvish/TarvishSettings.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/Settings.h"

namespace kr::online {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProductCode = "VN";
constexpr const char* kPictureTypes[] = {".gif", ".jpg", ".jpeg", ".png"};

std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder whose names end in the extension (any case), by name.
std::vector<fs::path> filesEndingIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  // With an error code a missing folder gives an empty range instead of an exception, so the
  // result is an empty list.
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > extension.size() &&
        platform::EqualsText(platform::Right(name, static_cast<long>(extension.size())), extension)) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return platform::StrCompText(a.filename().string(), b.filename().string()) < 0;
  });
  return files;
}

// Leaves an existing, empty folder in either case: a missing one is created, and of a present one
// only the contents go.
void emptyFolder(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
}

bool sameTextIgnoringCase(const std::string& a, const std::string& b) {
  // Equal sizes are required first, because a match at position 0 alone would also accept a text
  // that merely begins with b.
  return a.size() == b.size() && services::matchesAt(a, 0, b);
}

// Name, write time and size are joined without separators, so "a.gif" with time 1000 and size 52
// gives "a.gif100052". Editing or touching the picture changes the key, which makes it count as
// new.
std::string pictureKey(const fs::path& picture) {
  std::error_code ignored;
  const auto written = fs::last_write_time(picture, ignored).time_since_epoch().count();
  return picture.filename().string() + std::to_string(written) + std::to_string(fs::file_size(picture, ignored));
}

std::string nowStamp() { return shared::DateToStamp(platform::Now()); }

}  // namespace

// n_ is computed from context_, so context_ has to be declared before n_ in the class; members are
// initialised in declaration order, not in the order written here.
VNtoTZRules::VNtoTZRules(Context context)
    : context_(std::move(context)), n_(builderCustomerNumber(context_.customerNumber)) {}

fs::path VNtoTZRules::folder(const char* name) const { return platform::resolveInFolder(context_.dataPath, name); }

fs::path VNtoTZRules::zipFile() const {
  return platform::resolveInFolder(context_.programFolder, "XML") / "tzupload.zip";
}

void VNtoTZRules::show(const std::string& text) const {
  if (status) status(text);
}

bool VNtoTZRules::Load(services::HTTPServices& http) {
  if (!openBuilderSite(http, context_.programFolder, context_.customerNumber, host_, openBrowser)) return false;
  return true;
}

std::string VNtoTZRules::siteTitle() const {
  std::ifstream in(platform::resolveInFolder(context_.dataPath, "WebsiteName.txt"));
  std::string line;
  // The default title stands in for a missing or empty file. A file with a blank first line gives
  // an empty title, which is what Publish writes for an empty title.
  if (!in || !std::getline(in, line)) return "Vantor Site";
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

bool VNtoTZRules::ConfirmReset() {
  const std::string answer = platform::inputBox(
      "Type  'YES'  and click OK to republish your entire site.  You may need to do this if you have deleted pages "
      "inside the 'Tarvish' tool which you can no longer see, this will republish them.",
      "Republish Entire Site", "NO");
  if (!platform::EqualsText(answer, "yes")) return false;
  std::error_code ignored;
  // Published.txt makes pictures count as known, and "tzwebsite" is what the next run compares its
  // pages with. With both gone, pictures and pages look new and are uploaded again.
  fs::remove(platform::resolveInFolder(context_.dataPath, "Published.txt"), ignored);
  emptyFolder(folder("tzwebsite"));
  return true;
}

bool VNtoTZRules::uploadAlone(services::HTTPServices& http, const fs::path& file, const std::string& serverPath) {
  std::error_code ignored;
  // Uploads share one zip path, so the archive of the previous file is removed before the next one
  // is made. Success needs both a made zip and the exact reply "OK".
  fs::remove(zipFile(), ignored);
  services::ZIPServices zip;
  if (!zip.Zip(file, zipFile())) return false;
  return http.UpLoadFile(host_ + "/UploadZippedFile.aspx", serverPath, "tzupload.zip", zipFile(), "UploadAndUnzip") ==
         "OK";
}

void VNtoTZRules::fail(const std::string& file) {
  platform::showMessage("Cannot contact server.  Problem downloading " + file +
                            ".  Please try again later.  Customer number " + context_.customerNumber,
                        "Error", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  // The flag outlives the step that failed: the steps return nothing, and Publish reads it to
  // decide whether to stop.
  failed_ = true;
}

bool VNtoTZRules::Publish(const std::string& title, services::HTTPServices& http) {
  title_ = platform::Trim(title);
  platform::writeFileAtomically(context_.dataPath / "WebsiteName.txt", title_ + "\r\n");
  failed_ = false;
  pages_ = readDesignerPages(context_.dataPath);
  const fs::path published = platform::resolveInFolder(context_.dataPath, "Published.txt");
  const fs::path newPublished = context_.dataPath / "NewPublished.txt";
  std::error_code ignored;
  // A list left by a run that stopped early must go, or the rename at the end could take it for
  // this run's list when there are no pages and uploadPictures does not run.
  fs::remove(newPublished, ignored);
  if (!pages_.empty()) {
    // The copy comes first because it saves the last run's pages for comparison and supplies the
    // files that rewritePages changes. Pictures precede the rewriting, which needs their names.
    // The builder's index is prepared before any page is uploaded and registered in it.
    copySite();
    uploadPictures(http);
    rewritePages();
    PrepareBuilderIndex(http);
    if (failed_) return false;
    uploadPages(http);
  }
  const std::string publicHost = publicHostFor(host_);
  // The menu is rebuilt even for a site without pages, so entries from an earlier publication do
  // not depend on there being new ones.
  RebuildBuilderMenu(http, publicHost);
  if (failed_) return false;
  http.WebService(shared::readSetting(settings::secondsite) + "/StopVNSite.ashx",
                  shared::readSetting(settings::secondsitepassword), "",
                  {{"vqid", n_}, {"url", publicHost + "/" + n_}});
  if (openBrowser) {
    openBrowser("http://" + host_ + "/MenuVNAutoRebuild.aspx?password=" + services::webServicePassword() +
                "&vqid=" + n_ + "&logo=" + logoFlag_);
  }
  // Published.txt is replaced only here. A run that returned false keeps the old list, so pictures
  // it had already sent are sent again next time.
  if (fs::exists(newPublished)) fs::rename(newPublished, published, ignored);
  return true;
}

void VNtoTZRules::copySite() {
  const fs::path site = folder("website"), copy = folder("tzwebsite"), old = folder("tzwebsiteold");
  // The order matters: "tzwebsite" still holds the rewritten pages of the last run, which move to
  // "tzwebsiteold" before the folder is emptied for the new copies. uploadPages compares against
  // them to find changed pages.
  emptyFolder(old);
  std::error_code ignored;
  fs::create_directories(copy, ignored);
  for (const auto& entry : fs::directory_iterator(copy, ignored))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), old / entry.path().filename(), ignored);
  emptyFolder(copy);
  for (const DesignerPage& page : pages_) {
    // Record names turn into builder names here, and ".htm" into ".html"; rewritePages must later
    // change the links in the same way. A page that cannot be copied has no file in the folder and
    // is therefore not uploaded.
    fs::copy_file(platform::resolveInFolder(site, page.recordName + ".htm"), copy / (page.builderName + ".html"),
                  fs::copy_options::overwrite_existing, ignored);
  }
  fs::copy_file(platform::resolveInFolder(site, "menu.htm"), copy / "menu.html", fs::copy_options::overwrite_existing,
                ignored);
  fs::copy_file(platform::resolveInFolder(site, "index.html"), copy / "index.html",
                fs::copy_options::overwrite_existing, ignored);
}

void VNtoTZRules::uploadPictures(services::HTTPServices& http) {
  const std::string published =
      platform::LCase(readWhole(platform::resolveInFolder(context_.dataPath, "Published.txt")));
  std::string newPublished;
  pictures_.clear();
  // Runs on across the four picture types, while the progress text starts again at 1 for each
  // type.
  int counted = 0;
  for (const char* type : kPictureTypes) {
    const std::vector<fs::path> files = filesEndingIn(folder("website"), type);
    for (std::size_t i = 0; i < files.size(); ++i) {
      show("Uploading image " + std::to_string(i + 1) + " of " + std::to_string(files.size()));
      if (++counted > kMaxPictures) {
        platform::showMessage("Max number of images that can be uploaded is 500", kProgramTitle,
                              platform::MessageButtons::Ok, platform::MessageIcon::Critical);
        break;
      }
      // The name is noted before the upload is tried, so links to a picture lead to the builder
      // even when this upload fails. Pictures beyond the limit are not noted, and their links stay
      // as they are.
      pictures_.push_back(files[i].filename().string());
      // The "~" closes the key: without it, "a.gif100052" would also be found inside a listed
      // "a.gif1000521".
      const std::string key = pictureKey(files[i]) + "~";
      // A picture counts as published once the builder has it, so a failed one goes again.
      const bool known = published.find(platform::LCase(key)) != std::string::npos;
      if (known || uploadAlone(http, files[i], n_ + "\\Images")) newPublished += key + "\r\n";
    }
  }
  const fs::path list = context_.dataPath / "NewPublished.txt";
  // Without this list the next run could not tell which pictures the builder has, so the run is
  // marked failed and Publish stops before the pages go up. An empty list is still written.
  if (!platform::writeFileAtomically(list, newPublished)) {
    platform::showMessage("Cannot write " + list.string() + ".  Please try again later.", "Error",
                          platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    failed_ = true;
  }
}

void VNtoTZRules::rewritePages() {
  const fs::path copy = folder("tzwebsite");
  const fs::path index = copy / "index.html";
  // copySite stored the menu as "menu.html", so the start page has to name it that way.
  if (fs::exists(index))
    platform::writeFileAtomically(index, services::replaceAllNoCase(readWhole(index), "menu.htm", "menu.html"));

  std::map<std::string, std::size_t> rowOf;  // record name in lower case -> row
  // Sorted from long to short, so the search below tries longer record names first. With the
  // records "ab" and "cab", the link "cab.htm" is tested with length 3 and finds "cab" before "ab"
  // gets a chance.
  std::set<std::size_t, std::greater<>> lengths;
  for (std::size_t row = 0; row < pages_.size(); ++row) {
    // Of record names that differ only in case, the first row wins, as try_emplace keeps an
    // existing entry.
    rowOf.try_emplace(platform::LCase(pages_[row].recordName), row);
    lengths.insert(pages_[row].recordName.size());
  }
  std::map<std::string, std::string> pictureOf;  // picture name in lower case -> name
  for (const std::string& picture : pictures_) pictureOf.try_emplace(platform::LCase(picture), picture);
  const std::string builder = "http://" + host_ + "/webdata";

  const std::vector<fs::path> files = filesEndingIn(copy, ".html");
  for (std::size_t i = 0; i < files.size(); ++i) {
    show("Creating page " + std::to_string(i + 1) + " of " + std::to_string(files.size()));
    const std::string text = readWhole(files[i]);
    // Links to the site's pages, "<record>.htm", become "<builder name>.html"; where names
    // end alike the longest one is taken.
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = services::findNoCase(text, ".htm"); at != std::string::npos;
         at = services::findNoCase(text, ".htm", at + 1)) {
      for (std::size_t length : lengths) {
        // The first test keeps at - length from wrapping below zero near the start of the text;
        // the second keeps a name from reaching back into text already copied to out.
        if (length > at || at - length < copied) continue;
        const auto found = rowOf.find(platform::LCase(text.substr(at - length, length)));
        if (found == rowOf.end()) continue;
        DesignerPage& page = pages_[found->second];
        // Being linked from a page is what marks a row as published. Links to a PROGRAM row are
        // rewritten too, but the row is not marked.
        if (!platform::EqualsText(page.type, "PROGRAM")) page.published = true;
        // In href="cab.htm" the ".htm" is at 9 and the name at 6: the six characters before the
        // name are copied, the builder's name follows, and copied moves to 13.
        out.append(text, copied, at - length - copied).append(page.builderName + ".html");
        copied = at + 4;
        break;
      }
    }
    out.append(text, copied);
    // The designer's relative css and image folders do not exist beside the uploaded pages, so
    // these addresses become absolute ones on the builder.
    out = services::replaceAllNoCase(out, "url(../css/", "url(" + builder + "/css/");
    out = services::replaceAllNoCase(out, "url('../images/", "url('" + builder + "/images/");
    out = services::replaceAllNoCase(out, "src=\"../images/", "src=\"" + builder + "/images/");

    // The site's own pictures, named bare in a source attribute, come from the builder.
    std::string linked;
    linked.reserve(out.size());
    copied = 0;
    for (std::size_t at = services::findNoCase(out, "src="); at != std::string::npos;
         at = services::findNoCase(out, "src=", at + 1)) {
      const bool quoted = at + 4 < out.size() && out[at + 4] == '"';
      const std::size_t start = at + 4 + (quoted ? 1 : 0);
      // For src="Logo.gif" at 0, start is 5 and end is 13, the closing quote; min covers a value
      // that runs to the end of the text.
      const std::size_t end = std::min(out.find_first_of("\" >", start), out.size());
      const auto found = pictureOf.find(platform::LCase(out.substr(start, end - start)));
      // The whole value must be a picture's name. One with a folder or host in front is not found,
      // so the addresses made absolute above stay untouched.
      if (found == pictureOf.end()) continue;
      // A quoted value keeps its own closing quote, since copying resumes at end; an unquoted one
      // gets both quotes here. The picture's name is written in the spelling of the file, not of
      // the page.
      linked.append(out, copied, at - copied)
          .append("src=\"" + builder + "/" + n_ + "/images/" + found->second + (quoted ? "" : "\""));
      copied = end;
    }
    linked.append(out, copied);
    platform::writeFileAtomically(files[i], linked);
  }
}

void VNtoTZRules::PrepareBuilderIndex(services::HTTPServices& http) {
  http.WebService(host_ + "/UploadZippedFile.aspx", services::webServicePassword(), "DirectoryCreate",
                  {{"path", n_ + "\\" + kProductCode}});
  const fs::path downloaded = platform::resolveInFolder(context_.programFolder, "XML") / "~index.xml";
  // A download that does not give "OK" ends this step without marking the run failed. A file that
  // arrives but is no builder tree does fail it.
  if (http.DownLoadFile(host_, "webdata\\" + n_, "~index.xml", downloaded) != "OK") return;
  std::string text = readWhole(downloaded);
  if (!isBuilderTree(text)) return fail("~index.xml");
  // The designer's folder is already in the index from an earlier run, and a second one must not
  // be added.
  if (text.find(kDesignerIndexMark) != std::string::npos) return;
  text = services::replaceAllNoCase(text, "</Tree>", std::string(kDesignerIndexFolder) + "</Tree>");
  const fs::path index = folder("tzwebsite") / "~index.xml";
  platform::writeFileAtomically(index, text);
  // The text is checked again after the insertion, so an index that has become unreadable is not
  // uploaded over the builder's own.
  if (!isBuilderTree(text)) return fail("~index.xml");
  uploadAlone(http, index, n_);
}

void VNtoTZRules::RebuildBuilderMenu(services::HTTPServices& http, const std::string& publicHost) {
  const fs::path downloaded = platform::resolveInFolder(context_.programFolder, "XML") / "~menu.xml";
  if (http.DownLoadFile(host_, "webdata\\" + n_, "~menu.xml", downloaded) != "OK") return;
  std::string text = readWhole(downloaded);
  if (isBuilderTree(text)) {
    // Nodes from an earlier publication are taken out first, or each run would add another set to
    // the menu. When nothing comes back, the text goes on unchanged.
    if (auto cleaned = removeDesignerNodes(text)) {
      text = std::move(*cleaned);
      platform::writeFileAtomically(downloaded, text);
    }
  }
  // The header node stays open while the entries are added below; the "</Node>" appended after the
  // loop closes it.
  std::string menu = menuHeaderNode(title_);

  pugi::xml_document structure;
  // Without a readable structure file the menu on the builder stays as it is, and Publish still
  // continues.
  if (!structure.load_file(platform::resolveInFolder(context_.dataPath, "websitestucture.xml").c_str())) return;
  const pugi::xml_node root = structure.document_element();
  const fs::path copy = folder("tzwebsite");
  logoFlag_ = "No";
  const std::string logo = root.child_value("logo");
  // The logo is a file of the site; a name that leads elsewhere would publish any file.
  const bool safeLogo = logo.find_first_of("/\\") == std::string::npos && logo.find("..") == std::string::npos;
  if (!logo.empty() && safeLogo) {
    std::error_code ignored;
    fs::copy_file(platform::resolveInFolder(folder("website"), logo), copy / "~menulogo.jpg",
                  fs::copy_options::overwrite_existing, ignored);
    // The copy's error code is tested before the upload, so "Yes" means that the logo was both
    // copied and accepted. Publish passes the flag on in the address it opens.
    if (!ignored && uploadAlone(http, copy / "~menulogo.jpg", n_)) logoFlag_ = "Yes";
  }
  // Menu entries follow the order of the structure file, not that of pages_; each file name is
  // looked up in pages_ without regard to case.
  for (pugi::xml_node page : root.child("menu").children("page")) {
    if (!platform::EqualsText(page.child_value("onmenu"), "Y")) continue;
    const std::string file = page.child_value("file");
    for (const DesignerPage& row : pages_) {
      if (!platform::EqualsText(row.recordName, file)) continue;
      // A LINK row leads to its own stored address and target, a PROGRAM row gets no entry, and
      // other types lead to their page on the public host.
      if (platform::EqualsText(row.type, "LINK")) {
        const LinkPage link = ReadLinkPage(context_.dataPath, row.recordName);
        menu += menuLinkNode(row.menuText, link.address, link.target);
      } else if (!platform::EqualsText(row.type, "PROGRAM")) {
        menu += menuPageNode(row.menuText, row.builderName, publicHost, n_);
      }
    }
  }
  menu += "</Node></Tree>";
  // The new nodes go in where the tree closes, so the builder's remaining entries come before
  // them; menu ends in "</Tree>" itself and so restores the tag it replaces.
  text = services::replaceAllNoCase(text, "</Tree>", menu);
  const fs::path written = copy / "~menu.xml";
  platform::writeFileAtomically(written, text);
  if (!isBuilderTree(text)) return fail("~menu.xml");
  uploadAlone(http, written, n_);
}

void VNtoTZRules::uploadPages(services::HTTPServices& http) {
  const fs::path copy = folder("tzwebsite"), old = folder("tzwebsiteold");
  const auto toPublish = std::count_if(pages_.begin(), pages_.end(), [](const DesignerPage& p) { return p.published; });
  int numbered = 0;
  for (const fs::path& file : filesEndingIn(copy, ".html")) {
    const std::string name = file.filename().string();
    if (!PublishThisPage(name, pages_)) continue;
    // Going on instead of leaving the loop keeps the count running past the limit, so the notice
    // below is shown once, after the permitted pages have been handled.
    if (++numbered > kMaxPages) continue;
    show("Uploading page " + std::to_string(numbered) + " of " + std::to_string(toPublish));
    const std::string text = readWhole(file);
    const fs::path before = platform::resolveInFolder(old, name);
    // A page equal to last run's copy is neither uploaded nor registered again, but it has used up
    // a number in the progress count. Both sides hold rewritten text, so a changed host or builder
    // name makes a page differ as well.
    if (fs::exists(before) && sameTextIgnoringCase(text, readWhole(before))) continue;
    if (!uploadAlone(http, file, n_ + "\\" + kProductCode)) {
      // Without its builder copy the page counts as changed next run and goes again.
      std::error_code ignored;
      fs::remove(file, ignored);
      continue;
    }
    // The index entry is made only after the file has arrived, and under the name without its
    // extension: "Results.html" is registered as "Results".
    const std::string registered = http.WebService(
        host_ + "/AddPagetoIndex.ashx", "~" + services::webServicePassword() + "~", "",
        {{"idclub", n_}, {"category", kProductCode}, {"date", nowStamp()}, {"file", file.stem().string()}});
    if (platform::EqualsText(registered, "YES")) forgetBuilderIndex();
  }
  if (numbered > kMaxPages) {
    platform::showMessage("Max number of pages that can be uploaded is 750", kProgramTitle,
                          platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  }
}

std::string VNtoTZRules::publicHostFor(const std::string& builderHost) {
  const std::string pairs = shared::readSetting(settings::tzhostpairs);
  std::size_t start = 0;
  while (start <= pairs.size()) {
    // In "tz1=s1;tz2=s2" the first pair ends at 6 and the next starts at 7. The last one needs no
    // ";", because min then puts its end at the size, 13, and start becomes 14, which ends the
    // loop.
    const std::size_t end = std::min(pairs.find(';', start), pairs.size());
    const std::string pair = pairs.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    // Pieces without "=" are skipped, such as the empty one after a closing ";". A host that is
    // not listed gives an empty result.
    if (equals != std::string::npos && platform::EqualsText(platform::Trim(pair.substr(0, equals)), builderHost))
      return platform::Trim(pair.substr(equals + 1));
    start = end + 1;
  }
  return "";
}

}  // namespace kr::online
