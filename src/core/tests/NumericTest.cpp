// Tests of the rounding, division and text helpers.
#include "core/Numeric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <stdexcept>

using namespace quilterama;

namespace {

constexpr auto int32Min = std::numeric_limits<std::int32_t>::min();
constexpr auto int32Max = std::numeric_limits<std::int32_t>::max();

struct RoundCase
{
    double value;
    std::int32_t expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. The
// default six digits would show 2147483647.4 as 2.14748e+09 and hide the fraction being tested.
void PrintTo(const RoundCase &c, std::ostream *out)
{
    *out << std::setprecision(12) << c.value << " -> " << c.expected;
}

// The instantiation registers this suite as Table/RoundHalfEven, so the plain TEST below can share
// the name without mixing fixtures.
class RoundHalfEven : public testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundHalfEven, GivesNearestWithTiesToEven)
{
    const auto [value, expected] = GetParam();
    EXPECT_EQ(roundToInt32(value), expected);
    // The test looks at the expected result, not the input: -32768.5 lies below the 16-bit range
    // but rounds into it. Rows with larger results are checked for 32 bits only, as roundToInt16
    // throws on them.
    if (expected >= std::numeric_limits<std::int16_t>::min()
        && expected <= std::numeric_limits<std::int16_t>::max()) {
        EXPECT_EQ(roundToInt16(value), expected);
    }
}

// Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. At the lower limits this brings
// a value back into range: -32768.5 lies between -32769 and -32768, and the even one fits.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundHalfEven,
    testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2}, RoundCase{-3.5, -4},
                    RoundCase{0.5, 0}, RoundCase{-0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.4999, 2},
                    RoundCase{2.5000001, 3}, RoundCase{-2.6, -3}, RoundCase{7.0, 7},
                    RoundCase{32767.4, 32767}, RoundCase{-32768.5, -32768},
                    RoundCase{2147483647.4, int32Max}, RoundCase{-2147483648.5, int32Min}));

TEST(RoundHalfEven, ThrowsOutsideTheTargetRange)
{
    // At the upper limit the tie goes the other way: the even neighbour of 32767.5 is 32768, one
    // too many. The same happens with 2147483647.5 below.
    EXPECT_THROW(roundToInt16(32767.5), std::out_of_range);
    EXPECT_THROW(roundToInt16(-32769.0), std::out_of_range);
    EXPECT_THROW(roundToInt32(2147483647.5), std::out_of_range);
    EXPECT_THROW(roundToInt32(-2147483649.0), std::out_of_range);
    // NaN compares false with every bound, so a check that only asks whether the value is too low
    // or too high would let it through.
    EXPECT_THROW(roundToInt32(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(roundToInt32(std::numeric_limits<double>::infinity()), std::out_of_range);
    EXPECT_THROW(roundToInt16(-std::numeric_limits<double>::infinity()), std::out_of_range);
}

TEST(FloorToInt, FloorsTowardMinusInfinity)
{
    EXPECT_EQ(floorToInt(2.7), 2);
    EXPECT_EQ(floorToInt(5.0), 5);
    EXPECT_EQ(floorToInt(-0.0), 0);
    // Tells floor from truncation, which would give -2.
    EXPECT_EQ(floorToInt(-2.3), -3);
    EXPECT_EQ(floorToInt(4.9999997), 4);
    // This is 2 to the power 31, one above the largest 32-bit value.
    EXPECT_THROW(floorToInt(2147483648.0), std::out_of_range);
    EXPECT_THROW(floorToInt(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
}

struct DivisionCase
{
    double dividend;
    double divisor;
    std::int32_t quotient;
    std::int32_t remainder;
};

void PrintTo(const DivisionCase &c, std::ostream *out)
{
    *out << c.dividend << " \\ " << c.divisor << " = " << c.quotient << " rem " << c.remainder;
}

class Division : public testing::TestWithParam<DivisionCase>
{
};

// The operands are rounded half to even before dividing, so 7.5 by 2 is 8 by 2. The remainder
// takes the sign of the dividend: -7 by 2 gives -3 and -1, since -3 * 2 - 1 = -7.
TEST_P(Division, RoundsOperandsThenTruncatesTowardZero)
{
    const auto [dividend, divisor, quotient, remainder] = GetParam();
    EXPECT_EQ(intDiv(dividend, divisor), quotient);
    EXPECT_EQ(intMod(dividend, divisor), remainder);
}

INSTANTIATE_TEST_SUITE_P(Table, Division,
                         testing::Values(DivisionCase{7.5, 2, 4, 0}, // 8 \ 2
                                         DivisionCase{6.5, 2, 3, 0}, // 6 \ 2
                                         DivisionCase{7, 2.5, 3, 1}, // 7 \ 2
                                         DivisionCase{-7, 2, -3, -1}, //
                                         DivisionCase{7, -2, -3, 1}, //
                                         DivisionCase{-7, -2, 3, -1}, //
                                         DivisionCase{8, 3, 2, 2}, //
                                         DivisionCase{0.4, 1, 0, 0}));

TEST(Division, IntegerOperandsAreNotConverted)
{
    // Mixes a signed with an unsigned type: the negative dividend must keep its value and not wrap
    // to a large positive one.
    EXPECT_EQ(intDiv(std::int16_t{-7}, std::uint8_t{2}), -3);
    EXPECT_EQ(intMod(std::int16_t{-7}, std::uint8_t{2}), -1);
    EXPECT_EQ(intDiv(int32Max, 1), int32Max);
    // The remainder is 0 although the quotient, 2147483648, does not fit; the built-in % is
    // undefined for this pair. intDiv has no result to give here and throws, as the next test
    // checks.
    EXPECT_EQ(intMod(int32Min, -1), 0);
}

TEST(Division, RefusesZeroDivisorsAndUnrepresentableResults)
{
    EXPECT_THROW(intDiv(1, 0), std::domain_error);
    EXPECT_THROW(intMod(1, 0), std::domain_error);
    EXPECT_THROW(intDiv(1.0, 0.4), std::domain_error); // 0.4 rounds to 0
    EXPECT_THROW(intMod(1.0, -0.5), std::domain_error);
    EXPECT_THROW(intDiv(int32Min, -1), std::overflow_error);
    // Wider integer operands are refused, not cut to 32 bits. In the line below, 2 to the power 31
    // would otherwise turn into a negative divisor.
    EXPECT_THROW(intDiv(std::int64_t{1} << 40, 1), std::out_of_range);
    EXPECT_THROW(intMod(1, std::uint32_t{1} << 31), std::out_of_range);
}

TEST(DecimalText, IsPlainDigitsWithSignOnlyForNegatives)
{
    EXPECT_EQ(decimalText(7), "7");
    EXPECT_EQ(decimalText(0), "0");
    EXPECT_EQ(decimalText(100), "100");
    EXPECT_EQ(decimalText(-12), "-12");
    // This value has no positive counterpart in 64 bits, so negating it before writing the digits
    // would overflow.
    EXPECT_EQ(decimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
