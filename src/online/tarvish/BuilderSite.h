#pragma once
// The customer's site at the site builder, as both the upload and the publishing open it.
#include <filesystem>
#include <functional>
#include <string>

#include "services/HTTPServices.h"

namespace kr::online {

using BrowserOpener = std::function<void(const std::string& address)>;

// Logs in with the service "tz" (host gets the builder's host) and, when the customer's site
// exists, downloads its page index into XML/~index.xml and notes the download. False after
// the notice ("Cannot login to ...") or the question whether to create the site.
bool openBuilderSite(services::HTTPServices& http, const std::filesystem::path& programFolder,
                     const std::string& customerNumber, std::string& host, const BrowserOpener& openBrowser);
// Asks whether to create the site; Yes opens the maker's customer page.
void askToCreateBuilderSite(const BrowserOpener& openBrowser);
// The next run downloads the page index again.
void forgetBuilderIndex();

}  // namespace kr::online
