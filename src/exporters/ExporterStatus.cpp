/*
 * Reports an exporter's progress and result as settings that another program reads.
 */
#include "exporters/ExporterStatus.h"

namespace kr::exporters {

void ExporterStatus::clear() { shared::removeSetting(nodes_.status); }

void ExporterStatus::writeAlive(std::string_view stamp) { shared::writeSetting(shared::settings::alive, stamp); }

void ExporterStatus::finish(long playersConverted) {
  // Written first, so a reader that sees "OK" finds the count in place.
  shared::writeSetting(nodes_.count, static_cast<double>(playersConverted));
  shared::writeSetting(nodes_.status, "OK");
}

}  // namespace kr::exporters
