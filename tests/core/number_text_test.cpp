/*
 * Checks ReadNumberText, which turns a typed text into a value or a reason for refusing it. Blanks
 * around the text are dropped, the rest must be a number as a whole, and the kind of field then
 * decides the form and range allowed. The first test runs a table without naming a separator; the
 * second passes a comma as the separator.
 */
#include <gtest/gtest.h>

#include "framework/number_text.h"

TEST(NumberTextTest, ReadsOnlyWhatTheFieldHoldsWhole)
{
    using F = NumberField;
    using R = NumberRefusal;
    // The value counts only where the refusal is None; the 0 in the other rows is never compared.
    struct Case {
        const char* text;
        NumberField field;
        NumberRefusal refusal;
        double value;
    };
    // CutToInt32 judges the range after the fraction is cut: -2147483648.9 becomes -2147483648 and
    // fits, 2147483648 does not. The reading itself keeps the fraction, as -7.9 shows. Float32
    // refuses numbers too small for it as well as too large ones, so 1e-50 is out of range instead
    // of turning into 0.
    const Case cases[] = {
        {"42", F::Int32, R::None, 42},
        {" +7\t", F::Int32, R::None, 7},
        {"-2147483648", F::Int32, R::None, -2147483648.0},
        {"2147483647", F::Int32, R::None, 2147483647},
        {"007", F::Int32, R::None, 7},
        {"2147483648", F::Int32, R::OutOfRange, 0},
        {"-2147483649", F::Int32, R::OutOfRange, 0},
        {"99999999999999999999999", F::Int32, R::OutOfRange, 0},
        {"", F::Int32, R::Empty, 0},
        {"   ", F::Float32, R::Empty, 0},
        {"abc", F::Int32, R::NotANumber, 0},
        {"12abc", F::Int32, R::NotANumber, 0},
        {"1.5", F::Int32, R::NotANumber, 0},
        {"0x10", F::Int32, R::NotANumber, 0},
        {"1 2", F::Int32, R::NotANumber, 0},
        {"-", F::Int32, R::NotANumber, 0},
        {"1.5", F::Float32, R::None, 1.5},
        {"-.5", F::Float32, R::None, -0.5},
        {"3.", F::Float32, R::None, 3},
        {"2.5e-3", F::Float32, R::None, 0.0025},
        {"1E+2", F::Float32, R::None, 100},
        {"0", F::Float32, R::None, 0},
        {"1,5e", F::Float32, R::NotANumber, 0},
        {"1,5", F::Float32, R::NotANumber, 0},
        {"1e", F::Float32, R::NotANumber, 0},
        {"1.2.3", F::Float32, R::NotANumber, 0},
        {".", F::Float32, R::NotANumber, 0},
        {"inf", F::Float32, R::NotANumber, 0},
        {"nan", F::Float32, R::NotANumber, 0},
        {"0x1p3", F::Float32, R::NotANumber, 0},
        {"3.4e38", F::Float32, R::None, 3.4e38},
        {"1e39", F::Float32, R::OutOfRange, 0},
        {"-1e39", F::Float32, R::OutOfRange, 0},
        {"1e400", F::Float32, R::OutOfRange, 0},
        {"1e-50", F::Float32, R::OutOfRange, 0},
        {"2147483648", F::Float32, R::None, 2147483648.0},
        {"-7.9", F::CutToInt32, R::None, -7.9},
        {"2147483647.9", F::CutToInt32, R::None, 2147483647.9},
        {"-2147483648.9", F::CutToInt32, R::None, -2147483648.9},
        {"2147483648", F::CutToInt32, R::OutOfRange, 0},
        {"1e10", F::CutToInt32, R::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        const NumberReading reading = ReadNumberText(c.text, c.field);
        EXPECT_EQ(reading.refusal, c.refusal) << "\"" << c.text << "\"";
        if (c.refusal == R::None) {
            // The comparison is exact, so a value such as 0.0025 must come back as the double, not
            // rounded to float first.
            EXPECT_EQ(reading.value, c.value) << "\"" << c.text << "\"";
        }
    }
}

TEST(NumberTextTest, TakesTheGridsOwnDecimalSeparatorBesideThePoint)
{
    EXPECT_EQ(ReadNumberText("1,5", NumberField::Float32, ',').value, 1.5);
    EXPECT_EQ(ReadNumberText("1.5", NumberField::Float32, ',').value, 1.5);
    EXPECT_EQ(ReadNumberText("1,5e", NumberField::Float32, ',').refusal, NumberRefusal::NotANumber);
    // The separator does not make a fraction acceptable in a whole-number field.
    EXPECT_EQ(ReadNumberText("1,5", NumberField::Int32, ',').refusal, NumberRefusal::NotANumber);
}
