#pragma once

#include <string>

#include <wx/string.h>

#include "app/profile_check/measurement_file.h"
#include "app/profile_check/profile_check.h"

// The window's summary as lines of text for a fixed-width font: the
// patches, and with a check the figures of ΔE00 and ΔE*ab.
wxString SummaryText(const MeasurementFile& file, const CheckResult* check);

// The check as one self-contained HTML page (UTF-8, also well-formed XML):
// the two files, the summary, the ΔE00 histogram, the ten worst patches and
// the whole table, pictures and swatches inline as SVG, no outside files.
std::string ReportHtml(const MeasurementFile& file, const CheckResult& check);

// The table as CSV (UTF-8, comma-separated, a header row, numbers with a
// dot and four decimals), in reading order.
std::string ReportCsv(const MeasurementFile& file, const CheckResult& check);

// The CSV's name beside the page: the page's with the extension "csv".
wxString CsvPathFor(const wxString& htmlPath);

// Writes the page and the CSV beside it, each replacing an older file only
// once it is written whole. On failure *reason names the file and says why.
bool SaveReport(const wxString& htmlPath, const MeasurementFile& file, const CheckResult& check, wxString* reason);
