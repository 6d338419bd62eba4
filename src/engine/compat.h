// Stand-ins for C++20 library pieces that some standard libraries still lack. Each is chosen by the
// library's own feature test, so a library that has the piece uses it and the game's text, bits
// and routines are the same everywhere.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// An older library ships the C++20 coroutine types only under std::experimental; the compiler
// finds them through std once they are named there.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

namespace eng {

// The bits of one value as another type of the same size (std::bit_cast).
template <class To, class From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                std::is_trivially_copyable_v<To>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

namespace compat {
// The shortest text that reads back as the same value, fixed or scientific whichever is shorter
// (fixed on a tie), as std::to_chars(first, last, value) writes it.
std::to_chars_result ShortestToChars(char* first, char* last, double value);
std::to_chars_result ShortestToChars(char* first, char* last, float value);
// std::to_chars(first, last, value, std::chars_format::general, precision).
std::to_chars_result GeneralToChars(char* first, char* last, double value, int precision);
// std::from_chars(first, last, value) for the general format: no leading space or '+', no hex;
// out of range leaves `value` as it was.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace compat

// Floating-point text conversions: the standard library's where it has them.
#if defined(__cpp_lib_to_chars)
template <class Float>
std::to_chars_result FloatToChars(char* first, char* last, Float value) {
  return std::to_chars(first, last, value);
}
inline std::to_chars_result FloatToChars(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::general, precision);
}
template <class Float>
std::from_chars_result FloatFromChars(const char* first, const char* last, Float& value) {
  return std::from_chars(first, last, value);
}
#else
template <class Float>
std::to_chars_result FloatToChars(char* first, char* last, Float value) {
  return compat::ShortestToChars(first, last, value);
}
inline std::to_chars_result FloatToChars(char* first, char* last, double value, int precision) {
  return compat::GeneralToChars(first, last, value, precision);
}
template <class Float>
std::from_chars_result FloatFromChars(const char* first, const char* last, Float& value) {
  return compat::FromChars(first, last, value);
}
#endif

}  // namespace eng
