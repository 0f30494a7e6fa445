// The Link chain's hand-over: the link dialog takes tiffgamut's source
// profile as its input profile and the TIFF image's name, with the extension
// "gam", as its gamut file.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tools/icclink.h"
#include "tools/tiffgamut.h"

namespace {

// The bytes of a tiffgamut.cfg naming these two files.
std::string GamutSettings(const std::string& sourceProfile, const std::string& tiffFile)
{
    // Starts from the defaults, so a case differs from a default file only in its two names and
    // the size field. The size has to be set, because the import also goes by the size stored in
    // the file, as the case with a shortened size shows.
    SettingsRecord record = tiffgamut::Defaults();
    record.Set(SettingsRecord::kSizeField, static_cast<std::int32_t>(tiffgamut::kRecordSize));
    record.Set(tiffgamut::kSourceProfile, sourceProfile);
    record.Set(tiffgamut::kTiffFile, tiffFile);
    return std::string(reinterpret_cast<const char*>(record.Data()), record.Size());
}

// Overwrites the first four bytes, lowest byte first, and leaves the length of the string alone. A
// size of 260 (0x104) becomes 04 01 00 00. The string must hold at least four bytes.
std::string WithStoredSize(std::string bytes, std::int32_t size)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<std::uint32_t>(size) >> (8 * i)) & 0xff);
    return bytes;
}

// One tiffgamut.cfg and the two link fields expected after the import. A field that must stay
// untouched is expected to hold its stored value.
struct HandOverCase {
    const char* what;
    std::optional<std::string> file;  // tiffgamut.cfg's bytes; none: no file
    std::string inputProfile;         // what the link record holds afterwards
    std::string gamutFile;
};

// No case uses these names in its tiffgamut.cfg, so a field that still holds one was not imported.
const std::string kStoredProfile = "stored.icm";
const std::string kStoredGamut = "stored.gam";

}  // namespace

TEST(IcclinkHandOver, TakesTheSourceProfileAndTheGamutNamedAfterTheImage)
{
    // 1019 letters and ".gam" make 1023 characters. The last case adds one letter, which gives
    // 1024 and must leave the stored gamut file in place.
    const std::string longName(1019, 'a');  // with ".gam" it just fits its field
    // The two fields are taken independently: either may be kept while the other changes. Two
    // cases stop at the offset of the image name, one by lowering the stored size with all bytes
    // present, the other by cutting the bytes with the full size still stored. Both must still
    // import the profile.
    const HandOverCase cases[] = {
        {"relative names stay relative", GamutSettings("src.icm", "photo.tif"), "src.icm", "photo.gam"},
        {"absolute names", GamutSettings("/w/src.icm", "/w/photo.tif"), "/w/src.icm", "/w/photo.gam"},
        {"a name without extension gets one", GamutSettings("src.icm", "/w/photo"), "src.icm", "/w/photo.gam"},
        {"only the last extension is replaced", GamutSettings("src.icm", "my.photo.TIF"), "src.icm", "my.photo.gam"},
        {"a dot in a folder name is no extension", GamutSettings("src.icm", "shots.2024/photo"), "src.icm",
         "shots.2024/photo.gam"},
        {"names with blanks", GamutSettings("my src.icm", "/my shots/a photo.tif"), "my src.icm",
         "/my shots/a photo.gam"},
        {"an empty source profile keeps the stored input profile", GamutSettings("", "photo.tif"), kStoredProfile,
         "photo.gam"},
        {"an empty image name keeps the stored gamut file", GamutSettings("src.icm", ""), "src.icm", kStoredGamut},
        {"no tiffgamut.cfg changes nothing", std::nullopt, kStoredProfile, kStoredGamut},
        {"a file shorter than its size field changes nothing", std::string("\x5c\x08", 2), kStoredProfile,
         kStoredGamut},
        {"a stored size that ends before the image name",
         WithStoredSize(GamutSettings("src.icm", "photo.tif"), tiffgamut::kTiffFile.offset), "src.icm", kStoredGamut},
        {"a file that ends before the image name",
         GamutSettings("src.icm", "photo.tif").substr(0, tiffgamut::kTiffFile.offset), "src.icm", kStoredGamut},
        {"a gamut name that just fits", GamutSettings("src.icm", longName), "src.icm", longName + ".gam"},
        {"a gamut name too long for its field is not taken cut", GamutSettings("src.icm", longName + "a.tif"),
         "src.icm", kStoredGamut},
    };
    for (const HandOverCase& c : cases) {
        // A new folder for each case, so the case without a file can't pick up an earlier
        // tiffgamut.cfg.
        TempFolder folder;
        if (c.file)
            folder.WriteFile("tiffgamut.cfg", *c.file);
        SettingsRecord stored = icclink::Defaults();
        stored.Set(icclink::kInputProfile, kStoredProfile);
        stored.Set(icclink::kGamutFile, kStoredGamut);
        // Set explicitly so that the byte comparison below has a known mapping mode to hold the
        // import to.
        stored.Set(icclink::kMappingMode, icclink::kSimple);

        // The import works on a copy, since the expected record is built from the same starting
        // point.
        SettingsRecord record = stored;
        icclink::ImportGamutSettings(folder.Path(), record);

        SettingsRecord expected = stored;
        expected.Set(icclink::kInputProfile, c.inputProfile);
        expected.Set(icclink::kGamutFile, c.gamutFile);
        EXPECT_EQ(record.Get(icclink::kInputProfile), c.inputProfile) << c.what;
        EXPECT_EQ(record.Get(icclink::kGamutFile), c.gamutFile) << c.what;
        // The two checks above give readable messages for the named fields; this one compares the
        // whole record and so catches a write to any other field.
        EXPECT_TRUE(std::equal(record.Data(), record.Data() + record.Size(), expected.Data()))
            << c.what << ": nothing else changes, the mapping mode included";
        if (c.file) {
            EXPECT_EQ(folder.ReadFile("tiffgamut.cfg"), *c.file) << c.what << ": tiffgamut.cfg is only read";
        }
    }
}
