#pragma once

#include <cstdint>
#include <vector>

// Profiles made by Little CMS itself, as the bytes of an ICC file, for the
// profile window's tests and benchmark.
namespace IccSamples {

using Bytes = std::vector<unsigned char>;

Bytes Srgb();      // Little CMS's built-in sRGB
Bytes AdobeRgb();  // matrix/TRC with the Adobe RGB (1998) primaries, D65, gamma 563/256
Bytes Gray();      // D65, gamma 2.2
Bytes Lab();       // Lab identity (D50)
// Table profiles (device to Lab, no matrix) that reach exactly sRGB's
// colours, adapted from D65 like sRGB: an output profile whose C, M, Y take
// away R, G, B and whose K darkens, and a display profile with sRGB's table.
Bytes CmykFromSrgb();
Bytes RgbTableFromSrgb();

// A v2 gray display profile laid out byte by byte the way other makers write
// one, not Little CMS: its description tag holds the ASCII text and empty
// Unicode and ScriptCode parts (103 bytes), smaller than Little CMS would
// write the same text.
struct TagEntry {
    const char* signature;
    std::uint32_t offset;
    std::uint32_t size;
};
Bytes V2GrayWithShortDescription();
// That profile's tag table, as written.
std::vector<TagEntry> V2GrayTagTable();
// The same profile with `extra` appended to its tag table (the data stay
// where they are; an entry may point anywhere).
Bytes V2GrayWithExtraTagEntry(const TagEntry& extra);

}  // namespace IccSamples
