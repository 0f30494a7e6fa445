/*
 * Turns one checked measurement file into three kinds of text: a plain summary, an HTML page and a
 * CSV. PatchRows supplies the column titles, row order and cell contents for both table writers,
 * and kFigureRows drives both forms of the summary. The page and the CSV are built as UTF-8
 * std::string, with wxString values converted on the way in. SaveReport builds both documents in
 * memory first, then writes the page and after it the CSV.
 */
#include "app/profile_check/check_report.h"

#include <algorithm>

#include <wx/filename.h>

#include "app/profile_check/check_scene.h"
#include "app/profile_check/patch_rows.h"
#include "framework/file_write.h"

namespace {

// An upper bound: ReportHtml takes the smaller of this and the number of rows, so a file of 6
// patches gets the heading "The 6 worst patches".
constexpr std::size_t kWorstShown = 10;
constexpr double kSwatchWidth = 44, kSwatchHeight = 18;
constexpr double kHistogramWidth = 640, kHistogramHeight = 240;

// The summary's figures, in the order both the window and the page give them.
struct FigureRow {
    // A pointer to member lets one loop read the same figure from the ΔE00 and the ΔE*ab summary.
    // The patch count is not a double, so it cannot be a row here and SummaryTable writes it by
    // itself.
    const char* name;
    double DeltaSummary::*figure;
};
const FigureRow kFigureRows[] = {{"Average", &DeltaSummary::average},
                                 {"Median", &DeltaSummary::median},
                                 {"95th percentile", &DeltaSummary::percentile95},
                                 {"Maximum", &DeltaSummary::maximum}};

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

std::string Figure(double value)
{
    // FromCDouble writes a dot whatever the locale is, so 1.239 gives "1.24" on every system.
    return Utf8(wxString::FromCDouble(value, 2));
}

// Puts the content in as it stands: plain text must go through XmlText first, while the SVG of a
// swatch has to stay markup. Without cls the class attribute is left out.
std::string Cell(const char* tag, const std::string& content, const char* cls = nullptr)
{
    return std::string("<") + tag + (cls ? std::string(" class=\"") + cls + "\"" : "") + ">" + content + "</" + tag +
        ">";
}

std::string Swatches(const PatchRows& rows, std::size_t row)
{
    const Rgba shown = rows.Shown(row);
    // A row without a prediction uses the measured colour for both halves, so the pair looks like
    // a single swatch.
    return SvgElement(SwatchPairScene(shown, rows.Predicted(row).value_or(shown), kSwatchWidth, kSwatchHeight));
}

// The rows given, every column, as an HTML table.
std::string Table(const PatchRows& rows, std::size_t count)
{
    std::string html = "<table class=\"patches\">\n<tr>";
    for (const PatchRows::Column& column : rows.Columns())
        html += Cell("th", XmlText(column.title));
    html += "</tr>\n";
    // Writes the rows in their present order, so the caller sorts first. The count must not exceed
    // rows.Size(), since the row lookups do not check their index.
    for (std::size_t row = 0; row < count; ++row) {
        html += "<tr>";
        for (std::size_t c = 0; c < rows.Columns().size(); ++c) {
            switch (rows.Columns()[c].kind) {
            case PatchRows::Kind::Swatch:
                html += Cell("td", Swatches(rows, row), "swatch");
                break;
            case PatchRows::Kind::Text:
                html += Cell("td", XmlText(rows.Text(row, c)));
                break;
            case PatchRows::Kind::Number:
                html += Cell("td", XmlText(rows.Text(row, c)), "number");
                break;
            }
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string SummaryTable(const CheckResult& check)
{
    const DeltaSummary& e00 = check.deltaE00;
    const DeltaSummary& e76 = check.deltaE76;
    // The delta is a numeric reference because XML, unlike HTML, knows no entity named Delta, and
    // the page has to parse as both.
    std::string html = "<table class=\"summary\">\n<tr><th></th><th>&#916;E00</th><th>&#916;E*ab</th></tr>\n";
    html += "<tr><th>Patches</th><td class=\"number\">" + std::to_string(e00.count) + "</td><td class=\"number\">" +
        std::to_string(e76.count) + "</td></tr>\n";
    for (const FigureRow& row : kFigureRows)
        html += std::string("<tr><th>") + row.name + "</th><td class=\"number\">" + Figure(e00.*row.figure) +
            "</td><td class=\"number\">" + Figure(e76.*row.figure) + "</td></tr>\n";
    return html + "</table>\n";
}

// Goes into the style element unescaped. As the page is also XML, the rules must stay free of "<"
// and "&".
const char* const kStyle = "body{font-family:sans-serif;margin:24px;color:#222}"
                           "table{border-collapse:collapse;margin:8px 0 20px}"
                           "th,td{border:1px solid #ccc;padding:3px 8px;text-align:left}"
                           "td.number{text-align:right;font-variant-numeric:tabular-nums}"
                           "td.swatch{padding:2px 4px;line-height:0}"
                           "table.files th,table.summary th{background:#f3f3f7}"
                           "table.patches th{background:#f3f3f7;position:sticky;top:0}";

std::string CsvField(const wxString& text)
{
    std::string field = Utf8(text);
    // Only a comma, a quote or a line break forces quoting, and quotes inside are then doubled:
    // A"1 becomes "A""1".
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The patch the measurements are relative to, and why that one.
wxString WhiteText(const MeasurementFile& file)
{
    const wxString patch = "patch " + file.patches[file.whitePatch].id;
    return file.whiteIsTheDevicesWhite ? patch + ", the brightest of the device's white"
                                       : patch + ", the brightest of all: no patch has the device's white";
}

}  // namespace

wxString SummaryText(const MeasurementFile& file, const CheckResult* check)
{
    wxString text =
        wxString::Format("%zu patches, %s device values, ", file.patches.size(), DeviceSpaceName(file.space));
    text += file.Measured() ? "measured as " + file.measuredAs : wxString("no measurements (a target)");
    // WhiteText looks up a patch by its index, so it is asked only when there is one. A target has
    // no white to name, as whitePatch is set for measured files alone.
    if (file.Measured() && !file.patches.empty())
        text += "\nrelative to " + WhiteText(file);
    if (!check)
        return text;
    const DeltaSummary& e00 = check->deltaE00;
    const DeltaSummary& e76 = check->deltaE76;
    // The widths are those of the rows below, so the columns line up. The longest label, "95th
    // percentile", has 15 characters and fits the 16.
    text += "\n\n" +
        wxString::Format("%-16s %7s %7s", "", wxString::FromUTF8(u8"\u0394E00"), wxString::FromUTF8(u8"\u0394E*ab"));
    for (const FigureRow& row : kFigureRows)
        text += wxString::Format("\n%-16s %7s %7s", row.name, wxString::FromCDouble(e00.*row.figure, 2),
                                 wxString::FromCDouble(e76.*row.figure, 2));
    return text;
}

std::string ReportHtml(const MeasurementFile& file, const CheckResult& check)
{
    // One set of rows serves both tables and is sorted anew before each, so every Table call has
    // to follow its own sort.
    PatchRows rows(file, &check);
    const std::string title = "Profile check: " + XmlText(check.profileName);
    std::string html = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
                       "<meta charset=\"utf-8\"/>\n<title>" +
        title + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n";
    html += "<table class=\"files\">\n<tr><th>Profile</th><td>" + XmlText(check.profileName) + " (" +
        XmlText(check.profilePath) + ")</td></tr>\n<tr><th>Measurements</th><td>" + XmlText(file.path) + " (" +
        std::to_string(file.patches.size()) + " patches, " + XmlText(DeviceSpaceName(file.space)) +
        " device values, measured as " + XmlText(file.measuredAs) + ")</td></tr>\n" +
        "<tr><th>Prediction</th><td>device values to L*a*b* (D50) through the profile, relative colorimetric; "
        "measurements relative to their white (" +
        XmlText(WhiteText(file)) + ")</td></tr>\n</table>\n";
    html += "<h2>Summary</h2>\n" + SummaryTable(check);
    html += "<h2>&#916;E00 histogram</h2>\n" +
        SvgElement(HistogramScene(check.histogram, check.deltaE00, kHistogramWidth, kHistogramHeight));
    const std::size_t worst = std::min(kWorstShown, rows.Size());
    rows.SortWorstFirst();
    html += "<h2>The " + std::to_string(worst) + " worst patches</h2>\n" + Table(rows, worst);
    // Replaces the worst-first order left by the table above; without this the full table would
    // repeat that order.
    rows.SortBy(0, true);
    html += "<h2>All patches</h2>\n" + Table(rows, rows.Size());
    return html + "</body>\n</html>\n";
}

std::string ReportCsv(const MeasurementFile& file, const CheckResult& check)
{
    const PatchRows rows(file, &check);
    std::string csv;
    std::vector<std::size_t> columns;
    // The header and the rows both walk this list, so they leave out the same swatch columns and
    // their commas stay in step.
    for (std::size_t c = 0; c < rows.Columns().size(); ++c)
        if (rows.Columns()[c].kind != PatchRows::Kind::Swatch)
            columns.push_back(c);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        wxString title = rows.Columns()[columns[i]].title;
        title.Replace(wxString::FromUTF8(u8"\u0394"), "Delta ");  // plain ASCII for every spreadsheet
        csv += (i ? "," : "") + CsvField(title);
    }
    csv += "\r\n";
    for (std::size_t row = 0; row < rows.Size(); ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::size_t c = columns[i];
            // Column 0 goes out as the table's text even if its kind is Number, so it does not
            // take on four decimals.
            const bool number = rows.Columns()[c].kind == PatchRows::Kind::Number && c != 0;
            // Takes the value itself, because Text has already rounded to two decimals: 1.23456 is
            // written as 1.2346, not 1.23. A number with a decimal dot holds nothing that needs
            // quoting, so it skips CsvField.
            csv += (i ? "," : "") +
                (number ? Utf8(wxString::FromCDouble(rows.Number(row, c), 4)) : CsvField(rows.Text(row, c)));
        }
        csv += "\r\n";
    }
    return csv;
}

wxString CsvPathFor(const wxString& htmlPath)
{
    wxFileName name(htmlPath);
    // A page itself named "report.csv" would be overwritten by its own table, so the table becomes
    // "report.csv.csv". Otherwise "report.html" gives "report.csv". Lower() catches "CSV" as well.
    if (name.GetExt().Lower() == "csv")
        name.SetFullName(name.GetFullName() + ".csv");
    else
        name.SetExt("csv");
    return name.GetFullPath();
}

bool SaveReport(const wxString& htmlPath, const MeasurementFile& file, const CheckResult& check, wxString* reason)
{
    const std::string html = ReportHtml(file, check);
    const std::string csv = ReportCsv(file, check);
    const wxString csvPath = CsvPathFor(htmlPath);
    wxString why;
    // The pairs hold pointers to the texts, which saves copying them. The first failure ends the
    // loop: if the page fails, the CSV is not tried, and if the CSV fails, the new page stays on
    // disk.
    for (const auto& [path, text] : {std::pair{htmlPath, &html}, std::pair{csvPath, &csv}})
        if (!WriteFileReplacing(path, text->data(), text->size(), &why)) {
            // The caller may pass null when it needs no explanation.
            if (reason)
                *reason = wxString::Format("\"%s\" could not be written: %s", path, why);
            return false;
        }
    return true;
}
