#pragma once
// Key-press filters for text boxes. Each returns the key code that remains and sets the
// caller's code to it (0 drops the key).
namespace kr::shared {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeySpace = 32;

// Letters always; flag 1 lets spaces pass, flag 2 upper-cases, flag 4 drops digits.
int KeyFilterLetters(int& keyCode, int flags);
// Digits always; flag 1 ".", 2 "-", 4 "+", 8 "J", "L", "N" (letters upper-cased first).
int KeyFilterNumber(int& keyCode, int flags);
// Letters, digits, space, "(", ")", "-", "_".
int KeyFilterName(int& keyCode);
// Letters, digits, space and  # ( ) + , - . : ; @ _
int KeyFilterAddress(int& keyCode);

}  // namespace kr::shared
