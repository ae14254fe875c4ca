#pragma once
// The document part of a page file as XML:
//
//   <document>
//     <styles><style name="Heading" b="1" size="14" align="center" .../></styles>
//     <body>
//       <p align="center" left="720" list="bullet" listid="1" style="Heading"
//          frame="15" framewidth="20" framedistance="60">
//         <r b="1" color="#215e21" field="2" href="{...}.htm">text</r>
//         <r picture="1"/>
//       </p>
//       <table border="1"><row><cell><p>...</p></cell></row></table>
//     </body>
//     <pictures><picture type="png" width="1440" height="720"/></pictures>
//   </document>
//
// Attributes at their default value are left out. The page geometry and the picture bytes
// are kept by the container (DcwContainer.h), not here.
#include <optional>
#include <string>

#include "designer/document/RichDocument.h"

namespace kr::designer {

std::string documentXml(const RichDocument& document);
// Empty when the text is not such a document. Picture bytes stay empty.
std::optional<RichDocument> documentFromXml(const std::string& xml);

}  // namespace kr::designer
