/*
 * Decides from two files in the data folder whether a conversion is due; the marker is tested
 * first, so it wins even when the old roster list is still there.
 */
#include "converter/ConversionStart.h"

#include "converter/Convert80to90Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

namespace kr::converter {

ConversionStart conversionStart(const std::filesystem::path& dataFolder) {
  if (shared::FileExists(platform::resolveInFolder(dataFolder, Convert80to90Format::kMarkerFile)))
    return ConversionStart::AlreadyConverted;
  if (shared::FileExists(platform::resolveInFolder(dataFolder, "KRROSTER.DAT"))) return ConversionStart::OldData;
  return ConversionStart::NothingToConvert;
}

}  // namespace kr::converter
