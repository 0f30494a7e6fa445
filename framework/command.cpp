#include "framework/command.h"

#include <cstdarg>
#include <cstdio>

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return text;
}

Command::Command(const std::string& program) : m_display(program), m_arguments{program} {}

Command& Command::Option(const std::string& argument)
{
    m_display += ' ';
    m_display += argument;
    m_arguments.push_back(argument);
    return *this;
}

Command& Command::Quoted(const std::string& switchText, const std::string& value)
{
    // Appended piece by piece: a path may be a kilobyte long.
    m_display.append(1, ' ').append(switchText).append(1, '"').append(value).append(1, '"');
    m_arguments.push_back(switchText);
    m_arguments.back() += value;
    return *this;
}

Command& Command::Words(std::initializer_list<std::string> words)
{
    for (const std::string& word : words)
        Option(word);
    return *this;
}

Command& Command::FreeText(const std::string& text)
{
    std::vector<std::string> words = SplitFreeText(text);
    const bool leadingBlank = !text.empty() && (text[0] == ' ' || text[0] == '\t');
    // A text that does not begin with a blank joins the previous argument, as
    // it does in the display text; never the program, which would then name
    // another program: there the display gets the blank the argument has.
    if (!words.empty() && !leadingBlank) {
        if (m_arguments.size() > 1) {
            m_arguments.back() += words.front();
            words.erase(words.begin());
        } else {
            m_display += ' ';
        }
    }
    m_display += text;
    m_arguments.insert(m_arguments.end(), words.begin(), words.end());
    return *this;
}

std::vector<std::string> SplitFreeText(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}
