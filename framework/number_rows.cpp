/*
 * Carries typed text through the property grid in two steps. StringToValue puts either a number
 * or, on refusal, the raw text into the variant, and ValidateValue tells the two apart by the
 * variant's type alone. The rows and the refusal message read text through the same Read, so they
 * agree on what is a number. MakeNumberRow picks the property class that fits the field.
 */
#include "framework/number_rows.h"

#include <wx/numformatter.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include "framework/record_text.h"

namespace {

// The separator the grid shows reals with, which the user will copy.
char GridDecimalSeparator()
{
    // The reader compares single chars, so a separator outside ASCII cannot be passed on; '.'
    // stands in for it.
    const wxChar separator = wxNumberFormatter::GetDecimalSeparator();
    return separator < 0x80 ? static_cast<char>(separator) : '.';
}

NumberReading Read(const wxString& text, NumberField field)
{
    return ReadNumberText(ToRecordText(text), field, GridDecimalSeparator());
}

template <class Base, class Value>
class NumberRow : public Base {
public:
    NumberRow(const wxString& label, const wxString& name, NumberField field, Value value)
        : Base(label, name, value), m_field(field)
    {
    }

    // The result tells the grid whether the variant now holds a new value; false leaves the old
    // one in place.
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags) const override
    {
        const NumberReading reading = Read(text, m_field);
        if (reading.refusal != NumberRefusal::None) {
            // A value set by the program is simply not taken; a typed one is
            // kept as the text, for validation to refuse with its reason.
            if (argFlags & wxPG_PROGRAMMATIC_VALUE)
                return false;
            variant = text;
            return true;
        }
        const wxVariant number(static_cast<Value>(reading.value));
        // The types are compared first because the variant may still hold a refused text or
        // nothing; only a number of the same type can count as unchanged.
        if (variant.GetType() == number.GetType() && variant == number)
            return false;
        variant = number;
        return true;
    }

    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override
    {
        // A number has already passed the range check in StringToValue, so its type is enough
        // here.
        if (value.GetType() == NumberType())
            return true;
        // A null value is treated as empty text, which yields the "cannot be left empty" message.
        const wxString text = value.IsNull() ? wxString() : value.GetString();
        info.SetFailureMessage(NumberRefusalFor(Base::GetLabel(), text, m_field));
        info.SetFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_BEEP | wxPG_VFB_MARK_CELL |
                                wxPG_VFB_SHOW_MESSAGEBOX);
        return false;
    }

    // The toolkit's filter drops letters as they are typed, which leaves an
    // empty row that looked like it took the text.
    wxValidator* DoGetValidator() const override { return nullptr; }

private:
    // Taken from a variant built from Value itself, so it matches the type StringToValue stores.
    static wxString NumberType() { return wxVariant(Value()).GetType(); }

    NumberField m_field;
};

}  // namespace

wxPGProperty* MakeNumberRow(const wxString& label, const wxString& name, NumberField field, double value)
{
    // Only Int32 gets the integer row. A CutToInt32 row holds a double, so a typed 2.7 stays 2.7
    // in the grid and is not cut here.
    if (field == NumberField::Int32)
        return new NumberRow<wxIntProperty, long>(label, name, field, static_cast<long>(value));
    return new NumberRow<wxFloatProperty, double>(label, name, field, value);
}

wxString NumberRefusalFor(const wxString& label, const wxString& text, NumberField field)
{
    // The text is read again because the variant carries only the text, not the reason it was
    // refused.
    const NumberReading reading = Read(text, field);
    const wxString keep = "Correct it, or press Escape to keep the previous value.";
    switch (reading.refusal) {
    case NumberRefusal::None:
        return wxString();
    case NumberRefusal::Empty:
        return wxString::Format("\"%s\" needs a number; it cannot be left empty.\n%s", label, keep);
    case NumberRefusal::NotANumber:
        if (field == NumberField::Int32)
            return wxString::Format("\"%s\" takes a whole number; \"%s\" is not one.\n%s", label, text, keep);
        return wxString::Format("\"%s\" takes a number such as 1%c5; \"%s\" is not one.\n%s", label,
                                GridDecimalSeparator(), text, keep);
    case NumberRefusal::OutOfRange:
        return wxString::Format("\"%s\" holds numbers from %s; %s is outside that range.\n%s", label,
                                NumberRangeOf(field), text.Strip(wxString::both), keep);
    }
    return wxString();
}
