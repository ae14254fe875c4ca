/*
 * Spells a column number in letters, last one first: 28 gives B, then A.
 */
#include "platform/grid/GridColumnLetters.h"

namespace kr::platform {

std::string gridColumnLetters(long col) {
  std::string letters;
  for (long n = col; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

}  // namespace kr::platform
