#include "app/profile_check/delta_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The value at a share of the way through sorted values, between ranks.
double Quantile(const std::vector<double>& sorted, double share)
{
    const double position = share * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (position - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

// The bin a value falls in; a hair over, so that a value on an edge (0.3 in
// bins of 0.1) lands in the bin it starts.
std::size_t BinOf(double value, double width)
{
    return static_cast<std::size_t>(std::floor(std::min(std::max(0.0, value) / width + 1e-9, 1e9)));
}

}  // namespace

DeltaSummary Summarise(std::vector<double> values)
{
    DeltaSummary summary;
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    summary.count = values.size();
    summary.average = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    summary.median = Quantile(values, 0.5);
    summary.percentile95 = Quantile(values, 0.95);
    summary.maximum = values.back();
    return summary;
}

Histogram MakeHistogram(const std::vector<double>& values, std::size_t mostBins)
{
    static const double widths[] = {0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, 20, 25, 50, 100, 200, 250, 500};
    const double largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    mostBins = std::max<std::size_t>(mostBins, 1);
    Histogram histogram;
    histogram.binWidth = widths[std::size(widths) - 1];
    for (const double width : widths)
        if (BinOf(largest, width) < mostBins) {
            histogram.binWidth = width;
            break;
        }
    const std::size_t bins = std::min(BinOf(largest, histogram.binWidth) + 1, mostBins);
    histogram.counts.assign(bins, 0);
    for (const double value : values)
        ++histogram.counts[std::min(BinOf(value, histogram.binWidth), bins - 1)];
    return histogram;
}
