#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// printf-style formatting into a string of whatever length it needs.
std::string Format(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// A command line as two views of the same pieces: the display text that goes
// into the run log (pieces appended with their blanks and double quotes), and
// the argument vector the program is started from, so that a file name with
// blanks or quotes arrives as one argument and nothing is re-split.
class Command {
public:
    explicit Command(const std::string& program);

    // " -v", " -p0.50,0.50,1.00": one argument.
    Command& Option(const std::string& argument);
    // " -u\"path\"" or, with an empty switch, " \"path\"": one argument, the
    // switch directly followed by the value.
    Command& Quoted(const std::string& switchText, const std::string& value);
    // " -kp 0.00 0.10": several arguments shown separated by blanks.
    Command& Words(std::initializer_list<std::string> words);
    // A text the user typed to be passed as it stands: appended to the display
    // exactly (its own leading blank or not), split into arguments at blanks
    // with double quotes grouping, nothing else interpreted. Without a leading
    // blank it joins the previous argument, but never the program's path.
    Command& FreeText(const std::string& text);

    const std::string& DisplayText() const { return m_display; }
    const std::vector<std::string>& Arguments() const { return m_arguments; }

private:
    std::string m_display;
    std::vector<std::string> m_arguments;
};

// The splitting rule of Command::FreeText, on its own.
std::vector<std::string> SplitFreeText(const std::string& text);

// A choice whose positions each add a fixed argument (empty for none).
struct ChoiceEntry {
    const char* label;
    const char* argument;
};

// Adds the argument of the stored position, if the position is in the table
// and has one. Stored values from a foreign file may lie outside it.
template <std::size_t N>
void AppendChoice(Command& command, const ChoiceEntry (&table)[N], int position)
{
    if (position >= 0 && static_cast<std::size_t>(position) < N && table[position].argument[0] != '\0')
        command.Option(table[position].argument);
}

template <std::size_t N>
std::vector<const char*> ChoiceLabels(const ChoiceEntry (&table)[N])
{
    std::vector<const char*> labels;
    for (const ChoiceEntry& entry : table)
        labels.push_back(entry.label);
    return labels;
}
