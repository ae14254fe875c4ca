#pragma once
// The roster ID numbers in use, one list for the whole program, and the first free number.
// Actions: 0 reset with room for `id` entries; 1 append id; 2 append id unless present;
// 3 set the first entry equal to id to 0; 10 True (-1) when id is present, else 0;
// 11 the first free number above the lowest positive one, or 1 when that
// number is greater than id. Removed entries stay in the list as 0.
#include <cstdint>

namespace kr::model {

std::int32_t IDNumbersInUse(std::int16_t action, std::int32_t id);

}  // namespace kr::model
