// The stand-ins of engine/compat.h against the standard library's own conversions: the same text,
// the same values, the same refusals.
#include "engine/compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

// The string is cut at the returned end pointer, so nothing here relies on a terminating null. An
// error code fails the test without stopping it.
template <class Float>
std::string Shim(Float v) {
  char buf[512];
  auto r = eng::compat::ShortestToChars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

// The overload without a format chooses fixed or scientific notation by length, and that choice is
// part of what the other side has to match.
template <class Float>
std::string Std(Float v) {
  char buf[512];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The literals become Float, so 0.1f and Float(0.1) are one value for float but two for double.
// The powers of two begin at min_exponent - digits, the smallest subnormal: -1021 - 53 = -1074 for
// double and -125 - 24 = -149 for float. They go up in steps of seven exponents and stop below
// max_exponent, where the next power would overflow.
template <class Float>
std::vector<Float> Table() {
  using L = std::numeric_limits<Float>;
  // Several entries sit where the shortest text changes notation. 100000 becomes 1e+05, because
  // five characters beat six, while 0.001 stays fixed, because 1e-03 takes five as well and a tie
  // goes to fixed. 1e22 is the largest power of ten a double holds exactly, so 1e23 next to it
  // needs rounding.
  std::vector<Float> values{0,
                            -Float(0),
                            1,
                            -1,
                            0.1f,
                            Float(0.1),
                            1e-4f,
                            0.001,
                            100000,
                            123456,
                            1234567,
                            1e21,
                            1e22,
                            1e23,
                            3e10,
                            0.3,
                            2.5e-5,
                            -7.125,
                            1 / 3.0,
                            123.456,
                            L::max(),
                            L::min(),
                            L::denorm_min(),
                            -L::denorm_min(),
                            L::min() / 3,
                            L::lowest(),
                            L::epsilon(),
                            L::infinity(),
                            -L::infinity(),
                            L::quiet_NaN(),
                            -L::quiet_NaN(),
                            std::ldexp(Float(1), 70),
                            std::ldexp(Float(1), -60)};
  // Every power of two, where the gap below is half the gap above.
  for (int e = L::min_exponent - L::digits; e < L::max_exponent; e += 7)
    values.push_back(std::ldexp(Float(1), e));
  return values;
}

// Bits must be an unsigned type as wide as Float, since its pattern is reinterpreted as the value.
template <class Float, class Bits>
void CompareShortest() {
  // Comparing text rather than values lets NaN, which is unequal to itself, and the sign of zero
  // be checked too.
  for (Float v : Table<Float>()) EXPECT_EQ(Shim(v), Std(v)) << "value " << Std(v);
  // The fixed seed gives the same patterns on each run, so a mismatch can be reproduced.
  std::mt19937_64 random(7);
  for (int i = 0; i < 5000; ++i) {
    // Random bits, unlike random numbers from a range, spread over the whole exponent field and
    // also reach subnormals, infinities and NaNs. For a 32-bit type the cast keeps the low half of
    // the draw.
    Float v = eng::BitCast<Float>(static_cast<Bits>(random()));
    // The assertion leaves this helper at the first mismatch instead of reporting thousands; the
    // calling test then goes on with its next type.
    ASSERT_EQ(Shim(v), Std(v));
  }
}

// Some libraries a test binary may link (SoundTouch is built with -ffast-math) switch on
// flush-to-zero and denormals-are-zero for the whole process when loaded; the C library's
// conversions then read and write subnormals as 0 while the standard library's own do not.
// Both sides are compared here in the default mode, as the conversions were written for.
class Compat : public ::testing::Test {
#if defined(__SSE__)
 protected:
  // Clears just the two subnormal bits, so the rounding mode and exception masks stay as they
  // were. The register belongs to the calling thread, which is the one that runs the test body.
  void SetUp() override {
    saved_ = _mm_getcsr();
    _mm_setcsr(saved_ & ~(kFlushToZero | kDenormalsAreZero));
  }
  // Puts the whole register back, so tests of other fixtures run in the mode they would have had
  // without this one.
  void TearDown() override {
    _mm_setcsr(saved_);
  }

 private:
  // Two bits are needed because the first concerns subnormal results and the second subnormal
  // operands.
  static constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
  unsigned saved_ = 0;
#endif
};

TEST_F(Compat, ShortestTextIsTheStandardLibrarysForDoublesAndFloats) {
  CompareShortest<double, uint64_t>();
  CompareShortest<float, uint32_t>();
}

TEST_F(Compat, GeneralTextWithAPrecisionIsTheStandardLibrarys) {
  for (double v : Table<double>()) {
    // Precision counts significant digits here. 1234567 still fits in fixed notation at 7 but
    // becomes 1e+06 at 1, and 17 digits are enough to tell any two doubles apart.
    for (int precision : {1, 7, 17}) {
      char a[512], b[512];
      auto ra = eng::compat::GeneralToChars(a, a + sizeof a, v, precision);
      auto rb = std::to_chars(b, b + sizeof b, v, std::chars_format::general, precision);
      EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << v << " at " << precision;
    }
  }
}

// 0.125 needs five characters and the buffer has three.
TEST_F(Compat, TooSmallABufferIsRefused) {
  char buf[3];
  EXPECT_EQ(eng::compat::ShortestToChars(buf, buf + sizeof buf, 0.125).ec, std::errc::value_too_large);
}

template <class Float>
void CompareParse(const std::string& text) {
  // Both start from the same odd value because std::from_chars leaves its output alone on failure.
  // After a refusal the comparison below therefore also checks that the shim did not write.
  Float shim = 42, standard = 42;
  auto a = eng::compat::FromChars(text.data(), text.data() + text.size(), shim);
  auto b = std::from_chars(text.data(), text.data() + text.size(), standard);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  // The offset shows how much text was consumed: for "1e+" reading stops after the 1, since an
  // exponent without digits is not part of the number.
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
  // NaN is compared only as a class; its sign and payload are not checked.
  if (std::isnan(standard))
    EXPECT_TRUE(std::isnan(shim)) << text;
  else
    EXPECT_EQ(eng::BitCast<std::make_unsigned_t<int64_t>>(static_cast<double>(shim)),
              eng::BitCast<std::make_unsigned_t<int64_t>>(static_cast<double>(standard)))
        << '"' << text << '"';
}

TEST_F(Compat, ReadingIsTheStandardLibrarysAndRefusesWhatItRefuses) {
  // The small numbers probe the lower limits: 4.9e-324 rounds to the smallest double, 2e-324 is
  // less than half of it, and 1e-40 is subnormal as a float but ordinary as a double.
  // std::from_chars accepts neither leading spaces nor a plus sign, and reads just the 0 of
  // "0x1p3".
  const std::vector<std::string> texts{"0",
                                       "-0",
                                       "1.5",
                                       "-2.25e3",
                                       ".5",
                                       "5.",
                                       "1e",
                                       "1e+",
                                       "1e-2x",
                                       "1.2.3",
                                       "  1",
                                       "+1",
                                       "-",
                                       "",
                                       ".",
                                       "e5",
                                       "0x1p3",
                                       "inf",
                                       "-INF",
                                       "infinity",
                                       "infin",
                                       "nan",
                                       "NaN(123)",
                                       "nan(",
                                       "1e400",
                                       "-1e400",
                                       "1e-400",
                                       "4.9e-324",
                                       "2e-324",
                                       "1e-310",
                                       "1e-40",
                                       "1e-46",
                                       "3.4028236e38",
                                       "1e39",
                                       "0.30000000000000004",
                                       "123456789012345678901234567890",
                                       "00012",
                                       "1,5",
                                       "1e0005",
                                       "0e999999"};
  for (const auto& t : texts) {
    // Each text goes through both types because the outcome can differ: 1e39 is a plain double but
    // lies beyond the largest float.
    CompareParse<double>(t);
    CompareParse<float>(t);
  }
}

}  // namespace
