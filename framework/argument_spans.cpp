/*
 * One pass over the text splits it into arguments, and a second step drops those too long for a
 * line. Offsets are bytes throughout; only the comparison with the line length counts characters.
 */
#include "framework/argument_spans.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// UTF-8 continuation bytes belong to the character before them.
std::size_t CharacterCount(const std::string& text, ByteSpan span)
{
    std::size_t count = 0;
    for (std::size_t i = span.begin; i < span.end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace

std::vector<ByteSpan> ArgumentSpans(const std::string& text)
{
    std::vector<ByteSpan> spans;
    bool quoted = false;
    bool inArgument = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && IsBlank(c)) {
            if (inArgument)
                spans.back().end = i;
            inArgument = false;
            continue;
        }
        // The end is provisional: a later blank outside quotes moves it back, while the last
        // argument, or one with an unclosed quote, keeps it. For a "b c" the spans are [0, 1) and
        // [2, 7), quotes included.
        if (!inArgument)
            spans.push_back({i, text.size()});
        inArgument = true;
        if (c == '"')
            quoted = !quoted;
    }
    return spans;
}

std::vector<ByteSpan> SpansToKeepWhole(const std::string& text, std::size_t charactersPerLine)
{
    std::vector<ByteSpan> whole;
    for (const ByteSpan& span : ArgumentSpans(text))
        if (CharacterCount(text, span) <= charactersPerLine)
            whole.push_back(span);
    return whole;
}
