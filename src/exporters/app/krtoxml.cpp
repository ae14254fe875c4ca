// The tournament exporter krtoxml: "krtoxml <mode>[:<argument>]" with the mode ExportAll,
// ExportEmail, I (the e-mail import) or ExportWeb. It reports through "GlobalMachineConfig.xml"
// and ends; its exit code is 0 after "OK" and 1 when the work broke off.
#include "exporters/krtoxml/KRtoXMLMod.h"
#include "exporters/ui/ExporterApplication.h"
#include "exporters/ui/KRToXMLForm.h"

int main(int argc, char** argv) {
  using namespace kr::exporters;
  return exporterMain(argc, argv, kKRtoXML, runKRtoXML,
                      {[] { return std::make_unique<KRToXMLForm>(); }, KRToXMLForm::kTitle});
}
