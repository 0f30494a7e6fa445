/*
 * Builds lists of test patches from command-line counts and computes what a fixed, imaginary
 * display would show for them. Measuring takes a patch's device values to RGB drive levels,
 * through a tone curve with a raised black, through a matrix to XYZ, and last through a small
 * repeatable noise. Building a target first reads and checks the counts, then appends the groups
 * of patches in a fixed order. That order matters beyond the listing, because the noise depends on
 * a patch's index.
 */
#include "toolsim_display.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "toolsim_args.h"
#include "toolsim_linear.h"

namespace toolsim {
namespace {

// More than any real target holds; a mistyped count must not fill the disk.
constexpr long kMostPatches = 100000;

// XYZ of a colour given by its chromaticity and Y.
void FromXy(const double xy[2], double Y, double out[3])
{
    // The y chromaticity must not be 0. The white at Y = 100 gives X = 0.3127 / 0.3290 * 100 =
    // 95.05 and Z = 108.91.
    out[0] = xy[0] / xy[1] * Y;
    out[1] = Y;
    out[2] = (1 - xy[0] - xy[1]) / xy[1] * Y;
}

// The display's matrix: columns are the XYZ of full red, green and blue,
// scaled so that the three together give the white with Y = 100.
struct DisplayMatrix {
    double m[3][3];
    DisplayMatrix()
    {
        double primaries[3][3], white[3];
        FromXy(SimulatedDisplay::kRed, 1, primaries[0]);
        FromXy(SimulatedDisplay::kGreen, 1, primaries[1]);
        FromXy(SimulatedDisplay::kBlue, 1, primaries[2]);
        FromXy(SimulatedDisplay::kWhite, 100, white);
        double a[3][3];
        // Each colour is a row in `primaries` but has to be a column here, so that `a` times the
        // three scales gives the white.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                a[row][col] = primaries[col][row];
        // Solve3 replaces the white with the scale of each primary and overwrites `a`, which is
        // why the matrix below is built from `primaries` again.
        double scale[3] = {white[0], white[1], white[2]};
        Solve3(a, scale);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                m[row][col] = primaries[col][row] * scale[col];
    }
};

// A repeatable number in [-1, 1] for a patch's place and one of its values.
double Noise(std::size_t patch, int component)
{
    // Adding 1 keeps the first patch's first value from starting at 0, which the mixing steps
    // below would leave at 0. Unsigned arithmetic wraps, so overflow is well defined.
    std::uint64_t x =
        (static_cast<std::uint64_t>(patch) + 1) * 0x9E3779B97F4A7C15ull + component * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 29;
    // The top 53 bits fit a double exactly; divided by 2^52 they run from 0 to just under 2, and
    // so the result from -1 to just under 1.
    return static_cast<double>(x >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

// What the display is driven with, 0..1 per channel, for a patch's values.
void DriveLevels(Colorants colorants, const std::vector<double>& device, double rgb[3])
{
    // A channel the patch lacks reads as 0, and values outside 0..100 are clamped, so pow in
    // Measure gets no negative base.
    const auto v = [&](std::size_t i) { return i < device.size() ? std::clamp(device[i] / 100, 0.0, 1.0) : 0.0; };
    switch (colorants) {
    case Colorants::Gray:
        rgb[0] = rgb[1] = rgb[2] = v(0);
        return;
    case Colorants::Cmy:
        for (int c = 0; c < 3; ++c)
            rgb[c] = 1 - v(c);
        return;
    // Black dims the three channels alike: cyan 50 with black 20 drives red at 0.5 * 0.8 = 0.4,
    // and black 100 turns them all off.
    case Colorants::Cmyk:
        for (int c = 0; c < 3; ++c)
            rgb[c] = (1 - v(c)) * (1 - v(3));
        return;
    case Colorants::Rgb:
        break;
    }
    for (int c = 0; c < 3; ++c)
        rgb[c] = v(c);
}

std::size_t ChannelCount(Colorants colorants)
{
    return DeviceFields(colorants).size();
}

bool IsInk(Colorants colorants)
{
    return colorants == Colorants::Cmy || colorants == Colorants::Cmyk;
}

// -d by the dialog's colorant table: 0 video grey, 1 print grey, 2 print
// CMY, 3 video RGB, 4 and the multi-ink sets CMYK.
Colorants ColorantsFor(const std::string& value)
{
    const long d = std::strtol(value.c_str(), nullptr, 10);
    if (d == 0 || d == 1)
        return Colorants::Gray;
    if (d == 2)
        return Colorants::Cmy;
    if (d >= 4)
        return Colorants::Cmyk;
    return Colorants::Rgb;
}

// An absent or empty option leaves `count` as it was and is no error. A count of 0 is accepted but
// does not set `given`, so "-e0" alone still leads to the default grid.
bool Count(const std::vector<std::string>& args, const char* option, long& count, bool& given, std::string& error)
{
    const std::string text = LastValue(args, option, "");
    if (text.empty())
        return true;
    char* end = nullptr;
    errno = 0;
    count = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || count < 0 || count > kMostPatches) {
        error = std::string(option) + text + ": not a count of patches";
        return false;
    }
    given = given || count > 0;
    return true;
}

// Five steps give 0, 25, 50, 75 and 100. A single step gives 100, which also avoids dividing by 0.
double Level(long step, long steps)
{
    return steps < 2 ? 100.0 : 100.0 * step / (steps - 1);
}

// The k-th number of the van der Corput sequence in the given base.
double Radical(unsigned long k, unsigned base)
{
    // Mirrors the digits of k behind the point: 6 is 110 in base 2 and becomes 0.011, that is
    // 0.375.
    double result = 0, fraction = 1.0 / base;
    for (; k > 0; k /= base, fraction /= base)
        result += fraction * (k % base);
    return result;
}

}  // namespace

void Measure(PatchSet& set)
{
    static const DisplayMatrix display;
    for (std::size_t i = 0; i < set.patches.size(); ++i) {
        Patch& patch = set.patches[i];
        double drive[3], light[3];
        DriveLevels(set.colorants, patch.device, drive);
        // No drive still gives the black's share of light, and full drive gives exactly 1, so the
        // white stays at Y = 100 before noise.
        for (int c = 0; c < 3; ++c)
            light[c] = SimulatedDisplay::kBlack +
                (1 - SimulatedDisplay::kBlack) * std::pow(drive[c], SimulatedDisplay::kGamma);
        double xyz[3];
        for (int row = 0; row < 3; ++row) {
            xyz[row] = 0;
            for (int c = 0; c < 3; ++c)
                xyz[row] += display.m[row][c] * light[c];
            // The noise scales the value, so Y = 100 stays within 99.8 to 100.2 and dark patches
            // vary by less.
            xyz[row] *= 1 + SimulatedDisplay::kNoise * Noise(i, row);
        }
        patch.X = xyz[0];
        patch.Y = xyz[1];
        patch.Z = xyz[2];
    }
    set.measured = true;
}

PatchSet MakeTarget(const std::vector<std::string>& args, std::string& error)
{
    PatchSet set;
    set.colorants = ColorantsFor(LastValue(args, "-d", "3"));
    long white = 0, steps = 0, grey = 0, grid = 0, spread = 0;
    bool given = false;
    if (!Count(args, "-e", white, given, error) || !Count(args, "-s", steps, given, error) ||
        !Count(args, "-g", grey, given, error) || !Count(args, "-m", grid, given, error) ||
        !Count(args, "-f", spread, given, error))
        return {};
    if (!given)
        grid = 4;
    const std::size_t channels = ChannelCount(set.colorants);
    // A double holds the product even where a long might overflow: a grid of 100000 on four
    // channels makes 1e20. The limit is checked before the first patch is built.
    double gridPatches = 1;
    for (std::size_t c = 0; c < channels; ++c)
        gridPatches *= static_cast<double>(grid);
    if (grid == 0)
        gridPatches = 0;
    const double total = white + static_cast<double>(steps) * channels + grey + gridPatches + spread;
    if (total > kMostPatches) {
        error = "more than " + std::to_string(kMostPatches) + " patches asked for";
        return {};
    }
    const double paper = IsInk(set.colorants) ? 0 : 100;  // the device's white
    const auto add = [&](std::vector<double> device) { set.patches.push_back({std::move(device)}); };

    for (long i = 0; i < white; ++i)
        add(std::vector<double>(channels, paper));
    // One channel rises while the others stay at 0, so with two or more steps each channel's ramp
    // begins with the same all-zero patch; these repeats are kept.
    for (std::size_t c = 0; c < channels; ++c)
        for (long s = 0; s < steps; ++s) {
            std::vector<double> device(channels, 0.0);
            device[c] = Level(s, steps);
            add(device);
        }
    for (long s = 0; s < grey; ++s) {
        // Grey on a CMYK device is black ink alone.
        std::vector<double> device(channels, set.colorants == Colorants::Cmyk ? 0 : Level(s, grey));
        if (set.colorants == Colorants::Cmyk)
            device[3] = Level(s, grey);
        add(device);
    }
    // The index is read as a number in base `grid`, last channel fastest. With RGB and a grid of
    // 4, index 27 has the digits 1, 2, 3 and gives 33.3, 66.7, 100.
    for (long index = 0; index < static_cast<long>(gridPatches); ++index) {
        std::vector<double> device(channels);
        long rest = index;
        for (std::size_t c = channels; c-- > 0; rest /= grid)
            device[c] = Level(rest % grid, grid);
        add(device);
    }
    // A different prime per channel keeps the channels from moving in step. Counting from 1 skips
    // the all-zero point; the first RGB patch is 50, 33.3, 20.
    static const unsigned bases[] = {2, 3, 5, 7};
    for (long k = 1; k <= spread; ++k) {
        std::vector<double> device(channels);
        for (std::size_t c = 0; c < channels; ++c)
            device[c] = 100 * Radical(static_cast<unsigned long>(k), bases[c]);
        add(device);
    }
    return set;
}

}  // namespace toolsim
