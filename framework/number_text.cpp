/*
 * Reads a number in two stages, so that bad syntax and a bad size give different refusals.
 * NumberForm checks the grammar and rebuilds the text for std::from_chars, which ignores the
 * locale; then the conversion and the field's range test decide whether the value fits. A new
 * syntax must be admitted in NumberForm, and a new field needs its range in both ReadNumberText
 * and NumberRangeOf.
 */
#include "framework/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string Trimmed(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Counts the digits from position i on, moving i past them.
std::size_t SkipDigits(const std::string& text, std::size_t& i, std::string& copy)
{
    std::size_t count = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++count)
        copy += text[i];
    return count;
}

// The text in the form the standard conversion reads (no leading '+', '.' as
// the point), or nothing when it is not a whole or real number.
std::optional<std::string> NumberForm(const std::string& text, bool real, char decimalSeparator)
{
    std::string form;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            form += '-';
        ++i;
    }
    std::size_t digits = SkipDigits(text, i, form);
    if (real && i < text.size() && (text[i] == '.' || text[i] == decimalSeparator)) {
        form += '.';
        ++i;
        digits += SkipDigits(text, i, form);
    }
    // Digits on either side of the point count together, so "5." and ".5" pass while "." and "-"
    // do not.
    if (digits == 0)
        return std::nullopt;
    if (real && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        form += 'e';
        ++i;
        // Unlike a leading '+', one in the exponent is accepted by the conversion and can be
        // copied.
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            form += text[i++];
        if (SkipDigits(text, i, form) == 0)
            return std::nullopt;
    }
    // Everything must have been consumed: "12px" stops at 'p' and is refused.
    if (i != text.size())
        return std::nullopt;
    return form;
}

bool FitsInt32(double value)
{
    // A double holds both limits exactly, so the comparison is not blurred by rounding.
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Neither too large nor so close to 0 that the float would hold 0 or lose
// most of its digits.
bool FitsFloat32(double value)
{
    const double size = std::fabs(value);
    // FLT_MIN is the smallest normal float: 1e-40 is refused, but a plain 0 is let through.
    return size <= FLT_MAX && (size == 0 || size >= FLT_MIN);
}

NumberReading Refused(NumberRefusal why)
{
    // The value stays 0 in a refusal, so callers must look at the refusal before using it.
    NumberReading reading;
    reading.refusal = why;
    return reading;
}

}  // namespace

NumberReading ReadNumberText(const std::string& text, NumberField field, char decimalSeparator)
{
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty())
        return Refused(NumberRefusal::Empty);
    // Only Int32 bars the point and exponent: "1e3" is not a number there, but reads as 1000 for
    // CutToInt32.
    const bool real = field != NumberField::Int32;
    const std::optional<std::string> form = NumberForm(trimmed, real, decimalSeparator);
    if (!form)
        return Refused(NumberRefusal::NotANumber);

    NumberReading reading;
    const char* begin = form->data();
    const char* end = begin + form->size();
    if (real) {
        const std::from_chars_result result = std::from_chars(begin, end, reading.value);
        if (result.ec != std::errc())
            return Refused(NumberRefusal::OutOfRange);
    } else {
        // The wider type lets 3000000000 convert and then fail the range test; a number too long
        // even for it is caught by the error code.
        long long whole = 0;
        const std::from_chars_result result = std::from_chars(begin, end, whole);
        if (result.ec != std::errc())
            return Refused(NumberRefusal::OutOfRange);
        reading.value = static_cast<double>(whole);
    }

    // The cut value is what must fit, so 2147483647.9 passes for CutToInt32; the reading still
    // returns it uncut.
    const bool fits = field == NumberField::Float32 ? FitsFloat32(reading.value) : FitsInt32(std::trunc(reading.value));
    return fits ? reading : Refused(NumberRefusal::OutOfRange);
}

std::string NumberRangeOf(NumberField field)
{
    if (field == NumberField::Float32)
        return "about -3.4e38 to 3.4e38, and none closer to 0 than 1.2e-38";
    return "-2147483648 to 2147483647";
}
