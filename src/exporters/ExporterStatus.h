#pragma once
// The nodes through which an exporter reports to the program that started it, children of
// the root of the shared "GlobalMachineConfig.xml": its status node (deleted at the start,
// "OK" at the end), its converted-player count, and the heartbeat `alive`. Each write
// rereads the shared document, changes the one node and saves it at once (file-sharing mode).
#include <string_view>

#include "shared/Settings.h"

namespace kr::exporters {

struct ExporterStatusNodes {
  const shared::TextSetting& status;   // krprocess
  const shared::NumberSetting& count;  // krplayersconverted
};

class ExporterStatus {
 public:
  explicit ExporterStatus(ExporterStatusNodes nodes) : nodes_(nodes) {}

  void clear();
  void writeAlive(std::string_view stamp);
  // The count, then "OK".
  void finish(long playersConverted);

 private:
  ExporterStatusNodes nodes_;
};

}  // namespace kr::exporters
