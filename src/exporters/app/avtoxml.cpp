// The handicap exporter avtoxml: "avtoxml <mode>[:<argument>]" with the mode ExportEmail or
// ImportEmail and a roster GUID, ExportWeb (any argument), or ExportAll, which shows its
// window and exports nothing. It reports through "GlobalMachineConfig.xml" and ends; its exit
// code is 0 after "OK" and 1 when the work broke off.
#include "exporters/avtoxml/AVToXMLMod.h"
#include "exporters/ui/AVToXMLForm.h"
#include "exporters/ui/ExporterApplication.h"

int main(int argc, char** argv) {
  using namespace kr::exporters;
  return exporterMain(argc, argv, kAVToXML, runAVToXML, {[] { return std::make_unique<AVToXMLForm>(); }, {}});
}
