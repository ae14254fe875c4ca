#pragma once
// Everything the windows of the transfer program share: the program-wide values, the data
// objects and the handicap roster files.
#include "transfer/AV5DataFileFormat.h"
#include "transfer/TransferDataObjects.h"
#include "transfer/TransferDef.h"

namespace kr::transfer {

struct TransferProgram {
  explicit TransferProgram(TransferValues start)
      : values(std::move(start)), objects(values), rosterFiles(values.handicapDataFolder, values.programFolder) {}

  // Closes every file the program holds open and makes each data object anew.
  void ResetDataObjects() {
    rosterFiles.CloseAllFiles();
    objects.ResetDataObjects();
  }

  TransferValues values;
  TransferDataObjects objects;
  AV5DataFileFormat rosterFiles;
};

}  // namespace kr::transfer
