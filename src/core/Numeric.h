// Number conversions with the game's rounding rules: ties to even, truncating division, flooring.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quilterama {

namespace detail {

// Converts a whole-numbered double; values that do not fit T (NaN and infinities included)
// throw std::out_of_range rather than wrap.
template<std::signed_integral T>
T wholeToInt(double whole, const char *what)
{
    if (!(whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max()))
        throw std::out_of_range(std::string(what) + ": value outside the target range");
    return static_cast<T>(whole);
}

// Ties go to even whatever floating-point rounding mode happens to be set.
inline double roundHalfEven(double value)
{
    double rounded = std::floor(value);
    const double fraction = value - rounded; // exact for every finite double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    return rounded;
}

template<std::integral T>
std::int32_t toInt32(T value, const char *what)
{
    if (!std::in_range<std::int32_t>(value))
        throw std::out_of_range(std::string(what) + ": operand outside the 32-bit range");
    return static_cast<std::int32_t>(value);
}

inline void checkDivisor(std::int32_t divisor, const char *what)
{
    if (divisor == 0)
        throw std::domain_error(std::string(what) + ": division by zero");
}

} // namespace detail

// Out-of-range values throw std::out_of_range.
inline std::int16_t roundToInt16(double value)
{
    return detail::wholeToInt<std::int16_t>(detail::roundHalfEven(value), "roundToInt16");
}

// Out-of-range values throw std::out_of_range.
inline std::int32_t roundToInt32(double value)
{
    return detail::wholeToInt<std::int32_t>(detail::roundHalfEven(value), "roundToInt32");
}

// Floors to a 32-bit integer; out-of-range values throw std::out_of_range.
inline std::int32_t floorToInt(double value)
{
    return detail::wholeToInt<std::int32_t>(std::floor(value), "floorToInt");
}

// Truncating integer division. A zero divisor throws std::domain_error; the one quotient that
// does not fit, INT32_MIN / -1, throws std::overflow_error.
template<std::integral A, std::integral B>
std::int32_t intDiv(A dividend, B divisor)
{
    const std::int32_t a = detail::toInt32(dividend, "intDiv");
    const std::int32_t b = detail::toInt32(divisor, "intDiv");
    detail::checkDivisor(b, "intDiv");
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        throw std::overflow_error("intDiv: quotient outside the 32-bit range");
    return a / b;
}

// Both operands are first rounded to 32-bit integers, ties to even, then divided as integers.
inline std::int32_t intDiv(double dividend, double divisor)
{
    return intDiv(roundToInt32(dividend), roundToInt32(divisor));
}

// The remainder of intDiv: it takes the sign of the dividend. A zero divisor throws
// std::domain_error.
template<std::integral A, std::integral B>
std::int32_t intMod(A dividend, B divisor)
{
    const std::int32_t a = detail::toInt32(dividend, "intMod");
    const std::int32_t b = detail::toInt32(divisor, "intMod");
    detail::checkDivisor(b, "intMod");
    if (b == -1) // INT32_MIN % -1 would overflow; every remainder by -1 is 0
        return 0;
    return a % b;
}

// Both operands are first rounded to 32-bit integers, ties to even.
inline std::int32_t intMod(double dividend, double divisor)
{
    return intMod(roundToInt32(dividend), roundToInt32(divisor));
}

// Plain decimal digits, a '-' only for negative values, no spaces or leading zeros.
inline std::string decimalText(std::int64_t value)
{
    return std::to_string(value);
}

// A whole number of plain decimal digits, the whole text, that fits Number: no sign, no spaces.
template<std::integral Number>
std::optional<Number> readDecimal(std::string_view text)
{
    Number value{};
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace quilterama
