#pragma once
// One statement of the conversion: when it fails, it is left out and the next one runs.
#include <exception>

namespace kr::converter {

template <typename Statement>
void guarded(Statement&& statement) noexcept {
  try {
    statement();
  } catch (const std::exception&) {
    // The statement is abandoned; the conversion goes on with the next one.
  }
}

}  // namespace kr::converter
