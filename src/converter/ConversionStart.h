#pragma once
// What the converter finds in the data folder when it starts.
#include <filesystem>

namespace kr::converter {

enum class ConversionStart {
  AlreadyConverted,  // the marker is there: the user is told and nothing is converted
  OldData,           // the version-8 roster list is there: the data are converted
  NothingToConvert,
};

// Names are found without regard to case.
ConversionStart conversionStart(const std::filesystem::path& dataFolder);

}  // namespace kr::converter
