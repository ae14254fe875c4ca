#pragma once
// The two permanent blind-draw players, golfer records 1 and 2.

namespace kr::model {
class PlayerClass;
}

namespace kr::main {

// Writes the blind draws a golfer file does not hold yet (a new file has neither): "Blind
// Draw", record 1 a man and record 2 a lady, on tee group 1. Records already there are left
// as they are. The golfer file is open.
void addMissingBlindDraws(model::PlayerClass& player);

}  // namespace kr::main
