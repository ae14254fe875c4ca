#pragma once
// The nodes through which an exporter reports to the program that started it, children of
// the root of the shared "GlobalMachineConfig.xml": its status node (deleted at the start,
// "OK" at the end), its converted-player count, and the heartbeat `alive`. Each write
// rereads the shared document, changes the one node and saves it at once (file-sharing mode).
#include <string_view>

#include "shared/XMLClass.h"

namespace kr::exporters {

struct ExporterStatusNodes {
  std::string_view status;  // "krprocess"
  std::string_view count;   // "krplayersconverted"
};

class ExporterStatus {
 public:
  ExporterStatus(shared::XMLClass& globalSettings, ExporterStatusNodes nodes)
      : settings_(globalSettings), nodes_(nodes) {}

  void clear();
  void writeAlive(std::string_view stamp);
  // The count, then "OK".
  void finish(long playersConverted);

 private:
  shared::XMLClass& settings_;
  ExporterStatusNodes nodes_;
};

}  // namespace kr::exporters
