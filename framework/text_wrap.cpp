/*
 * Fills lines greedily, one paragraph at a time. WrapParagraph adds words while the whole
 * candidate line still measures within the width; a word that does not fit goes to BreakWord,
 * which cuts it with the help of FittingLength.
 */
#include "framework/text_wrap.h"

#include <vector>

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

namespace {

using Measure = std::function<int(const wxString&)>;

// How many characters from the start of the word fit the width: at least
// one, so that every line takes something.
std::size_t FittingLength(const wxString& word, int width, const Measure& measure)
{
    // Halves the gap between a length that fits and one that does not; the caller has already
    // measured the whole word as too wide. With 10 characters of 10 units and a width of 45, the
    // lengths tried are 5, 3 and 4, and 4 is returned.
    std::size_t fits = 1, tooMany = word.length();
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        if (measure(word.Left(middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return fits;
}

// Moves the pieces of a word wider than the width into lines, leaving the
// rest of it, which fits.
wxString BreakWord(wxString word, int width, const Measure& measure, std::vector<wxString>& lines)
{
    // A single character wider than the width is left as it is, which ends the loop.
    while (word.length() > 1 && measure(word) > width) {
        std::size_t cut = FittingLength(word, width, measure);
        const std::size_t separator = word.find_last_of("/\\", cut - 1);
        // The separator stays at the end of its piece: "/home/user" with 7 fitting characters is
        // cut after "/home/". One at position 0 is passed over, as it would stand alone on a line.
        if (separator != wxString::npos && separator > 0)
            cut = separator + 1;
        lines.push_back(word.Left(cut));
        word = word.Mid(cut);
    }
    return word;
}

wxString WrapParagraph(const wxString& paragraph, int width, const Measure& measure)
{
    std::vector<wxString> lines;
    wxString line;
    // Runs of blanks count as one separator, so they shrink to a single blank and leading ones
    // vanish.
    wxStringTokenizer words(paragraph, " ", wxTOKEN_STRTOK);
    while (words.HasMoreTokens()) {
        const wxString word = words.GetNextToken();
        const wxString longer = line.empty() ? word : line + " " + word;
        if (measure(longer) <= width) {
            line = longer;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        // The rest of a broken word starts the next line, where following words may join it.
        line = BreakWord(word, width, measure, lines);
    }
    // Added even when empty, so a blank paragraph keeps its line and front() has an element.
    lines.push_back(line);
    wxString wrapped = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        wrapped += "\n" + lines[i];
    return wrapped;
}

}  // namespace

wxString WrapText(const wxString& text, int width, const Measure& measure)
{
    const wxArrayString paragraphs = wxSplit(text, '\n', '\0');
    wxString wrapped;
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        wrapped += (i ? "\n" : "") + WrapParagraph(paragraphs[i], width, measure);
    return wrapped;
}
