/*
 * Converts floating-point values to and from text on top of snprintf, strtof and strtod. Writing
 * tries more and more digits until the text reads back as the same value, then picks the shorter
 * of the fixed and scientific layouts. Reading first measures the prefix that the grammar allows
 * and gives the C parser only that. Text goes into the caller's buffer with no terminating zero,
 * so its end is the returned pointer.
 */
#include "engine/compat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace eng::compat {
namespace {

std::to_chars_result Put(char* first, char* last, const std::string& text) {
  // Text that does not fit is not written in part: the buffer stays untouched.
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class Float>
Float Parse(const char* text) {
  // A float is parsed by strtof directly, as going through double would round twice and could land
  // on a neighbouring float.
  if constexpr (std::is_same_v<Float, float>)
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

// Significant digits and the decimal exponent: the value is D[0].D[1..] times 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// "1.50e+03" gives digits "150" and exponent 3.
Decimal Split(const char* scientific) {  // "d.ddde+XX", no sign
  Decimal d;
  const char* p = scientific;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  d.exponent = std::atoi(p + 1);
  return d;
}

std::string Scientific(const Decimal& d) {
  std::string s = d.digits.substr(0, 1);
  if (d.digits.size() > 1) s.append(".").append(d.digits, 1);
  int e = std::abs(d.exponent);
  s += d.exponent < 0 ? "e-" : "e+";
  // At least two exponent digits, as printf writes them: digits "15" with exponent -7 give
  // "1.5e-07".
  if (e < 10) s += '0';
  return s + std::to_string(e);
}

// The digits from shortest up that read back as `value`: the correctly rounded ones, or a
// neighbour in the last place where the gap below a power of two is narrower than the one above.
template <class Float>
Decimal Shortest(Float value) {
  // 9 digits tell any two floats apart, and 17 any two doubles, so the last attempt after the loop
  // needs no check.
  constexpr int kMaxDigits = std::is_same_v<Float, float> ? 9 : 17;
  char buf[64];
  for (int n = 1; n < kMaxDigits; ++n) {
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(value));
    if (Parse<Float>(buf) == value) return Split(buf);
    Decimal rounded = Split(buf);
    for (int step : {-1, 1}) {
      uint64_t mantissa = std::stoull(rounded.digits) + step;
      Decimal near{std::to_string(mantissa), rounded.exponent};
      // 99 + 1 and 10 - 1 change the number of digits, so the old exponent would no longer fit
      // them.
      if (near.digits.size() != rounded.digits.size()) continue;  // across a power of ten
      std::string text = Scientific(near);
      if (Parse<Float>(text.c_str()) == value) return near;
    }
  }
  std::snprintf(buf, sizeof buf, "%.*e", kMaxDigits - 1, static_cast<double>(value));
  Decimal d = Split(buf);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

template <class Float>
std::to_chars_result ShortestTo(char* first, char* last, Float value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return Put(first, last, sign + "nan");
  if (std::isinf(value)) return Put(first, last, sign + "inf");
  // Zero has no leading digit to scale by, and takes its sign from signbit: -0.0 gives "-0".
  if (value == 0) return Put(first, last, sign + "0");
  const Float magnitude = std::fabs(value);
  const Decimal d = Shortest(magnitude);
  const int n = static_cast<int>(d.digits.size());
  std::string fixed;
  if (d.exponent >= n - 1) {
    // A whole number: its exact digits, as printf's %f writes them.
    char buf[400];
    // The shortest digits may stop before the units place. The float nearest 123456789 has the
    // digits 12345679 and exponent 8, but is written as 123456792.
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(magnitude));
    fixed = buf;
  } else if (d.exponent >= 0) {
    // Digits "12345" with exponent 3 give "1234" and then ".5".
    fixed = d.digits.substr(0, d.exponent + 1);
    fixed.append(".").append(d.digits, d.exponent + 1);
  } else {
    // Exponent -3 puts two zeros after the point: digit "1" gives "0.001".
    fixed.append("0.").append(-d.exponent - 1, '0').append(d.digits);
  }
  const std::string scientific = Scientific(d);
  // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05" and
  // goes scientific.
  return Put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

// Only the text is lowered, so `word` must be given in lower case.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
  return true;
}

// The length of the longest prefix that from_chars reads, 0 if none.
size_t Scan(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (StartsWithNoCase(p, last, "inf")) return (p - first) + (StartsWithNoCase(p, last, "infinity") ? 8 : 3);
  if (StartsWithNoCase(p, last, "nan")) {
    const char* q = p + 3;
    if (q != last && *q == '(') {
      const char* r = q + 1;
      while (r != last && (std::isalnum(static_cast<unsigned char>(*r)) || *r == '_')) ++r;
      // The bracketed part counts only if it is closed; otherwise the match ends after "nan".
      if (r != last && *r == ')') q = r + 1;
    }
    return q - first;
  }
  auto digits = [&](const char*& at) {
    const char* start = at;
    while (at != last && *at >= '0' && *at <= '9') ++at;
    return at != start;
  };
  bool any = digits(p);
  if (p != last && *p == '.') {
    ++p;
    // The call stands first because `any ||` would skip it after whole digits and leave the
    // fraction unread.
    any = digits(p) || any;
  }
  if (!any) return 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    // An exponent without digits is left out: "1e+" reads as "1".
    if (digits(q)) p = q;
  }
  return p - first;
}

template <class Float>
std::from_chars_result FromCharsFloat(const char* first, const char* last, Float& value) {
  const size_t length = Scan(first, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  // The copy ends in a zero, which the C parser needs, and stops it at the scanned prefix: "0x10"
  // reads as "0".
  const std::string text(first, length);
  const Float parsed = Parse<Float>(text.c_str());
  const bool literal_inf = text.find_first_of("iI") != std::string::npos;
  // Looks at the digits before the exponent, to tell underflow from a true zero: "1e-400" is out
  // of range, while "0e5" is just 0. With neither found, both positions are npos and the test is
  // false.
  const bool nonzero_digits = text.find_first_of("123456789") < text.find_first_of("eE");
  if ((std::isinf(parsed) && !literal_inf) || (parsed == 0 && nonzero_digits))
    return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result ShortestToChars(char* first, char* last, double value) {
  return ShortestTo(first, last, value);
}
std::to_chars_result ShortestToChars(char* first, char* last, float value) {
  return ShortestTo(first, last, value);
}

std::to_chars_result GeneralToChars(char* first, char* last, double value, int precision) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*g", precision, value);
  return Put(first, last, buf);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return FromCharsFloat(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return FromCharsFloat(first, last, value);
}

}  // namespace eng::compat
