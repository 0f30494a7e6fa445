#pragma once

#include <string>

// How a number row of a tool's grid reads the text typed into it. Its field
// is 32 bits wide, so a number the field cannot hold is refused just like a
// text that is not a number: nothing is cut off, clamped or read as 0 unseen.

enum class NumberField {
    Int32,       // a whole number, stored as it is
    CutToInt32,  // a real number, stored cut toward zero as a 32-bit integer
    Float32,     // a real number, stored as a 32-bit float
};

enum class NumberRefusal {
    None,
    Empty,
    NotANumber,
    OutOfRange,
};

struct NumberReading {
    NumberRefusal refusal = NumberRefusal::None;
    double value = 0;  // the number as typed, when taken
};

// Blanks around the number are allowed; a sign, digits and, for reals, one
// decimal point and an exponent. Reals take the point '.' and also the
// grid's own decimal separator. "inf", "nan", hexadecimal and anything
// after the number make it "not a number".
NumberReading ReadNumberText(const std::string& text, NumberField field, char decimalSeparator = '.');

// The range the field holds, as the refusal names it ("-2147483648 to 2147483647").
std::string NumberRangeOf(NumberField field);
