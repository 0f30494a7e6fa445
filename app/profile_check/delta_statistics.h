#pragma once

#include <cstddef>
#include <vector>

// How large a set of colour differences is.
struct DeltaSummary {
    std::size_t count = 0;
    double average = 0;
    double median = 0;
    double percentile95 = 0;  // linear between the two nearest ranks
    double maximum = 0;
};

// All zero for no values.
DeltaSummary Summarise(std::vector<double> values);

// Counts of the values in bins [i * width, (i + 1) * width), the width a
// round number chosen so that the largest value falls in at most
// `mostBins` bins.
struct Histogram {
    double binWidth = 1;
    std::vector<std::size_t> counts;
};

Histogram MakeHistogram(const std::vector<double>& values, std::size_t mostBins = 20);
