#include "exporters/ExporterStatus.h"

#include <string>

namespace kr::exporters {

namespace {

constexpr std::string_view kRoot = "*";
constexpr std::string_view kAlive = "alive";
constexpr std::string_view kDone = "OK";

}  // namespace

void ExporterStatus::clear() { settings_.dataDeleteNode(kRoot, nodes_.status); }

void ExporterStatus::writeAlive(std::string_view stamp) { settings_.Setdata(kRoot, kAlive, 0, stamp); }

void ExporterStatus::finish(long playersConverted) {
  settings_.Setdata(kRoot, nodes_.count, 0, std::to_string(playersConverted));
  settings_.Setdata(kRoot, nodes_.status, 0, kDone);
}

}  // namespace kr::exporters
