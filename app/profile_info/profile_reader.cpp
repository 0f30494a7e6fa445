/*
 * Turns the bytes of an ICC profile into a ProfileInfo, or into a sentence saying why that failed.
 * ReadProfileFile loads the file and hands it to ReadProfileBytes, which checks size and signature
 * itself before Little CMS opens the data. Header texts and the tag list are filled in first, then
 * the white point, the gamut and the tone curves. One DeviceWhite is built per profile and passed
 * down, because colours come out of Little CMS relative to D50 and must be brought to the device's
 * own white before their xy is taken. A missing white, adaptation, colorant or curve tag leads to
 * a fallback or a shorter result, not to a failed read.
 */
#include "app/profile_info/profile_reader.h"

#include <array>
#include <cmath>
#include <ctime>
#include <memory>

#include <lcms2.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/profile_info/lcms_handles.h"

namespace {

// Profiles with large tables reach a few megabytes; anything past this is
// not one, and is not worth reading into memory to find that out.
constexpr wxFileOffset kLargestProfile = 64 * 1024 * 1024;
// The 128-byte header and the 4-byte tag count after it; the first tag entry starts here.
constexpr std::size_t kHeaderAndTagCount = 132;
// Points darker than this (white: Y = 1) have no reliable chromaticity.
constexpr double kDarkestBoundaryY = 0.005;
// Intervals along one edge of the channel cube, so each edge gives 17 samples with both ends.
constexpr int kEdgeSteps = 16;
// 128 equal intervals, so that 0, 0.5 and 1 are all sampled exactly (indices 0, 64 and 128).
constexpr int kCurveSamples = 129;

using Matrix = std::array<double, 9>;  // row-major

// Little CMS reports problems through its context; the first one is the
// one that explains a failure.
struct LcmsMessages {
    std::string first;
};

// Little CMS calls this with the context whose user data is the LcmsMessages of the current read.
// Later messages are dropped because the first one is kept.
void CollectMessage(cmsContext context, cmsUInt32Number, const char* text)
{
    auto* messages = static_cast<LcmsMessages*>(cmsGetContextUserData(context));
    if (messages && messages->first.empty() && text)
        messages->first = text;
}

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    // Each byte is widened before the shift: as a plain int, a first byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// Takes the four bytes from the highest down, so 0x52474220 gives "RGB " with its trailing space.
// Bytes outside printable ASCII become '?', which keeps the text at four characters.
wxString SignatureText(std::uint32_t signature)
{
    wxString text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((signature >> shift) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

// The tag table as the file gives it. Little CMS drops an entry whose data
// lie outside the profile, and reports a tag it has read at the size it
// would write it with; the list shows every entry and the size it gives.
std::vector<ProfileInfo::Tag> ReadTagTable(const std::vector<unsigned char>& bytes, std::uint32_t profileSize)
{
    std::vector<ProfileInfo::Tag> tags;
    // The caller must have made sure that bytes holds at least profileSize bytes and that
    // profileSize is no less than 132; nothing is checked again here.
    const std::uint32_t count = BigEndian32(&bytes[kHeaderAndTagCount - 4]);
    // The count comes from the file and may be far too large, so the loop also stops at the last
    // entry that fits whole. The 64-bit position cannot wrap.
    for (std::uint64_t i = 0, at = kHeaderAndTagCount; i < count && at + 12 <= profileSize; ++i, at += 12) {
        ProfileInfo::Tag tag;
        tag.signature = SignatureText(BigEndian32(&bytes[at]));
        tag.offset = BigEndian32(&bytes[at + 4]);
        tag.size = BigEndian32(&bytes[at + 8]);
        // Added in 64 bits, since two large 32-bit values could wrap to a small sum. Offset 4000
        // with size 200 in a profile of 4100 bytes ends at 4200 and is marked damaged.
        tag.damaged = std::uint64_t(tag.offset) + tag.size > profileSize;
        tags.push_back(tag);
    }
    return tags;
}

wxString Failure(const wxString& path, const wxString& reason)
{
    return wxString::Format("\"%s\" is not a usable ICC profile: %s.", path, reason);
}

wxString InfoText(cmsHPROFILE profile, cmsInfoType type)
{
    // Without a buffer the call returns the size needed, in bytes rather than characters; the
    // second call then fills the text.
    const cmsUInt32Number bytes = cmsGetProfileInfo(profile, type, "en", "US", nullptr, 0);
    if (bytes == 0)
        return {};
    // One element more than the text needs, so that the terminator set below never overwrites a
    // character of it.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    cmsGetProfileInfo(profile, type, "en", "US", text.data(), bytes);
    text.back() = L'\0';
    return wxString(text.data()).Trim();
}

// The raw signature follows the name, as in "Display (mntr)", so that a class not listed here can
// still be told apart.
wxString ClassName(cmsProfileClassSignature signature)
{
    const char* name = "Unknown";
    switch (signature) {
    case cmsSigInputClass:
        name = "Input device";
        break;
    case cmsSigDisplayClass:
        name = "Display";
        break;
    case cmsSigOutputClass:
        name = "Output device";
        break;
    case cmsSigLinkClass:
        name = "Device link";
        break;
    case cmsSigAbstractClass:
        name = "Abstract";
        break;
    case cmsSigColorSpaceClass:
        name = "Colour space";
        break;
    case cmsSigNamedColorClass:
        name = "Named colour";
        break;
    default:
        break;
    }
    return wxString::Format("%s (%s)", name, SignatureText(signature));
}

wxString SpaceName(cmsColorSpaceSignature signature)
{
    switch (signature) {
    case cmsSigGrayData:
        return "Gray";
    case cmsSigYCbCrData:
        return "YCbCr";
    default:
        // Signatures are padded with spaces to four characters; trimming makes "RGB " read "RGB".
        return SignatureText(signature).Trim();
    }
}

wxString IntentName(cmsUInt32Number intent)
{
    switch (intent) {
    case INTENT_PERCEPTUAL:
        return "Perceptual";
    case INTENT_RELATIVE_COLORIMETRIC:
        return "Relative colorimetric";
    case INTENT_SATURATION:
        return "Saturation";
    case INTENT_ABSOLUTE_COLORIMETRIC:
        return "Absolute colorimetric";
    default:
        return wxString::Format("Unknown (%u)", intent);
    }
}

wxString CreationDate(cmsHPROFILE profile)
{
    // std::tm counts years from 1900 and months from 0, hence the additions below. A header whose
    // date is all zeros has year 0 and gives an empty text.
    std::tm when{};
    if (!cmsGetHeaderCreationDateTime(profile, &when) || when.tm_year + 1900 < 1)
        return {};
    return wxString::Format("%04d-%02d-%02d %02d:%02d:%02d", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
                            when.tm_hour, when.tm_min, when.tm_sec);
}

// Divides the matrix of cofactors, transposed, by the determinant.
std::optional<Matrix> Inverse(const Matrix& m)
{
    const double det =
        m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
    // Written as a negated comparison so that a NaN determinant is refused along with one close to
    // zero.
    if (!(std::fabs(det) > 1e-12))
        return std::nullopt;
    return Matrix{
        (m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
        (m[5] * m[6] - m[3] * m[8]) / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
        (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
}

Xyz Apply(const Matrix& m, const Xyz& v)
{
    return {m[0] * v.X + m[1] * v.Y + m[2] * v.Z, m[3] * v.X + m[4] * v.Y + m[5] * v.Z,
            m[6] * v.X + m[7] * v.Y + m[8] * v.Z};
}

Xyz FromLcms(const cmsCIEXYZ& v)
{
    return {v.X, v.Y, v.Z};
}

// Takes colours from the connection space's relative scale (media white at
// D50) to the device's own white, the way the profile adapted them.
class DeviceWhite {
public:
    // Works out the device's white once. The media white is D50 when the profile stores none, and
    // m_stored then stays empty so that callers can tell the two cases apart.
    explicit DeviceWhite(cmsHPROFILE profile)
    {
        const auto* stored = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaWhitePointTag));
        m_media = stored ? FromLcms(*stored) : FromLcms(*cmsD50_XYZ());
        if (stored)
            m_stored = m_media;
        // The tag's matrix takes colours from the device's white to D50, so its inverse leads
        // back. If it has no inverse, m_undo stays empty and the profile is treated as though it
        // had no such tag.
        if (const auto* chad =
                static_cast<const cmsFloat64Number*>(cmsReadTag(profile, cmsSigChromaticAdaptationTag))) {
            Matrix m;
            std::copy(chad, chad + 9, m.begin());
            m_undo = Inverse(m);
        }
        // With a media white of D50 and an adaptation from D65, undoing it gives roughly (0.95, 1,
        // 1.09), which is D65 again.
        m_white = m_undo ? Apply(*m_undo, m_media) : m_media;
    }

    const Xyz& White() const { return m_white; }
    const std::optional<Xyz>& Stored() const { return m_stored; }
    bool Adapted() const { return m_undo.has_value(); }

    // Both routes take D50 itself to White(), so the gamut and the white point stay on the same
    // footing. With an adaptation matrix, the colour is scaled by media white over D50 and the
    // adaptation undone; otherwise Little CMS adapts it from D50 to the white.
    Xyz FromRelative(const Xyz& v) const
    {
        const cmsCIEXYZ& d50 = *cmsD50_XYZ();
        if (m_undo) {
            const Xyz absolute{v.X * m_media.X / d50.X, v.Y * m_media.Y / d50.Y, v.Z * m_media.Z / d50.Z};
            return Apply(*m_undo, absolute);
        }
        cmsCIEXYZ result, white{m_white.X, m_white.Y, m_white.Z}, value{v.X, v.Y, v.Z};
        // If no adaptation can be computed, the colour stays relative to D50.
        if (!cmsAdaptToIlluminant(&result, &d50, &white, &value))
            return v;
        return FromLcms(result);
    }

private:
    Xyz m_media;
    std::optional<Xyz> m_stored;
    // Inverse of the profile's adaptation matrix; empty when the tag is missing or cannot be
    // inverted.
    std::optional<Matrix> m_undo;
    Xyz m_white;
};

// Links, abstract and named-colour profiles have no channel cube to walk, and XYZ, Lab, Luv and
// Yxy describe colours rather than device channels.
bool IsDeviceSpace(cmsHPROFILE profile)
{
    switch (cmsGetDeviceClass(profile)) {
    case cmsSigLinkClass:
    case cmsSigAbstractClass:
    case cmsSigNamedColorClass:
        return false;
    default:
        break;
    }
    switch (cmsGetColorSpace(profile)) {
    case cmsSigXYZData:
    case cmsSigLabData:
    case cmsSigLuvData:
    case cmsSigYxyData:
        return false;
    default:
        return true;
    }
}

// Tells which range the channels have: in floating-point formats Little CMS counts inks from 0 to
// 100 and other channels from 0 to 1.
bool IsInkSpace(cmsUInt32Number format)
{
    const cmsUInt32Number space = T_COLORSPACE(format);
    return space == PT_CMY || space == PT_CMYK || (space >= PT_MCH5 && space <= PT_MCH15);
}

// The xy outline of everything the device can show: every edge of its
// channel cube (full and empty channels), mapped through the profile. An RGB
// device's primaries are its cube's red, green and blue corners.
void ReadDeviceOutline(cmsContext context, cmsHPROFILE profile, const DeviceWhite& white, ProfileInfo& info)
{
    // Zero bytes per sample together with the float flag is how Little CMS writes "double", which
    // matches the vector filled below.
    const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(profile, 0, TRUE);
    const int channels = cmsChannelsOfColorSpace(cmsGetColorSpace(profile));
    // The limit of 8 also bounds the work, as the number of corners doubles with each channel.
    if (format == 0 || channels < 2 || channels > 8)
        return;
    const ProfilePtr xyz(cmsCreateXYZProfileTHR(context));
    // The relative intent gives the D50 scale that FromRelative expects. Without optimisation the
    // profile's own steps are evaluated, not a resampled grid made from them. The transform is
    // declared after the XYZ profile and so is released before it.
    const TransformPtr transform(cmsCreateTransformTHR(context, profile, format, xyz.get(), TYPE_XYZ_DBL,
                                                       INTENT_RELATIVE_COLORIMETRIC,
                                                       cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE));
    if (!xyz || !transform)
        return;
    const double full = IsInkSpace(format) ? 100.0 : 1.0;
    std::vector<double> device;
    // Bit c of corner says whether channel c is full while another one moves. For CMYK, corner 1
    // with moving channel 1 gives cyan 100, magenta from 0 to 100 in steps of 6.25, and yellow and
    // black 0.
    for (unsigned corner = 0; corner < (1u << channels); ++corner)
        for (int moving = 0; moving < channels; ++moving) {
            // An edge is walked only from the end where its moving channel is empty, so it is not
            // sampled twice: 12 edges for RGB, 32 for CMYK.
            if (corner & (1u << moving))
                continue;
            for (int step = 0; step <= kEdgeSteps; ++step)
                for (int c = 0; c < channels; ++c)
                    device.push_back(c == moving ? full * step / kEdgeSteps : (corner & (1u << c)) ? full : 0.0);
        }
    // The transform counts colours, not channel values: 12 RGB edges of 17 samples are 204
    // colours.
    const std::size_t count = device.size() / channels;
    std::vector<cmsCIEXYZ> mapped(count);
    cmsDoTransform(transform.get(), device.data(), mapped.data(), static_cast<cmsUInt32Number>(count));
    std::vector<XyPoint> points;
    for (const cmsCIEXYZ& v : mapped) {
        // The negated test also drops NaN.
        if (!(v.Y >= kDarkestBoundaryY))
            continue;
        if (const auto xy = ToXy(white.FromRelative(FromLcms(v))))
            points.push_back(*xy);
    }
    // Mapped edges may run inside the outline, as those through dark mixtures can; the hull keeps
    // only the outermost points.
    info.gamut = ConvexHull(points);
    // Only RGB has corners named by primaries. With fewer than three outline points ReadGamut
    // discards the gamut, so no primaries are added that would outlive it.
    if (cmsGetColorSpace(profile) != cmsSigRgbData || info.gamut.size() < 3)
        return;
    // Full red, green and blue, one after another, on the 0 to 1 scale of RGB.
    const double corners[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    cmsCIEXYZ primaries[3];
    cmsDoTransform(transform.get(), corners, primaries, 3);
    const char* names[] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        const Xyz XYZ = white.FromRelative(FromLcms(primaries[i]));
        info.primaries.push_back({names[i], XYZ, ToXy(XYZ).value_or(XyPoint{})});
    }
}

void ReadCurves(cmsHPROFILE profile, ProfileInfo& info)
{
    struct Channel {
        cmsTagSignature tag;
        const char* name;
    };
    static const Channel rgb[] = {{cmsSigRedTRCTag, "Red"}, {cmsSigGreenTRCTag, "Green"}, {cmsSigBlueTRCTag, "Blue"}};
    static const Channel gray[] = {{cmsSigGrayTRCTag, "Gray"}};
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    // For other colour spaces both pointers are null, so the loop does not run and the profile
    // gets no curves.
    const Channel* begin = space == cmsSigRgbData ? std::begin(rgb)
        : space == cmsSigGrayData                 ? std::begin(gray)
                                                  : nullptr;
    const Channel* end = space == cmsSigRgbData ? std::end(rgb) : space == cmsSigGrayData ? std::end(gray) : nullptr;
    for (const Channel* channel = begin; channel != end; ++channel) {
        // The curve belongs to the profile and must not be freed here. A missing channel is
        // skipped and the others are still read.
        const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(profile, channel->tag));
        if (!curve)
            continue;
        ProfileInfo::ToneCurve tone;
        tone.channel = channel->name;
        for (int i = 0; i < kCurveSamples; ++i)
            tone.samples.push_back(
                cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(double(i) / (kCurveSamples - 1))));
        // Loose enough to name sRGB's curve "about 2.2", as its users do.
        tone.gamma = cmsEstimateGamma(curve, 0.1);
        // The gamma is stored as cmsEstimateGamma returns it, which is -1 when no single exponent
        // fits within the tolerance.
        info.curves.push_back(tone);
    }
}

// Leaves the gamut either empty or with at least three points, and gamutKind says which route was
// taken or why there is none. Matrix profiles are read straight from their colorant tags; others
// are mapped through a transform.
void ReadGamut(cmsContext context, cmsHPROFILE profile, const DeviceWhite& white, ProfileInfo& info)
{
    static const std::pair<cmsTagSignature, const char*> colorants[] = {
        {cmsSigRedColorantTag, "Red"}, {cmsSigGreenColorantTag, "Green"}, {cmsSigBlueColorantTag, "Blue"}};
    if (cmsGetColorSpace(profile) == cmsSigRgbData && cmsIsMatrixShaper(profile)) {
        for (const auto& [tag, name] : colorants) {
            const auto* colorant = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tag));
            if (!colorant)
                break;
            // Colorants are stored relative to D50 and need the same conversion as mapped colours.
            const Xyz XYZ = white.FromRelative(FromLcms(*colorant));
            info.primaries.push_back({name, XYZ, ToXy(XYZ).value_or(XyPoint{})});
            info.gamut.push_back(info.primaries.back().xy);
        }
        if (info.primaries.size() == 3) {
            info.gamutKind = "triangle of the primaries";
            return;
        }
        // A missing colorant may have left one or two entries; they must go before the transform
        // route adds its own.
        info.primaries.clear();
        info.gamut.clear();
    }
    if (!IsDeviceSpace(profile)) {
        info.gamutKind = "none: the profile describes no device";
        return;
    }
    if (cmsChannelsOfColorSpace(cmsGetColorSpace(profile)) == 1) {
        info.gamutKind = "none: one channel has a single chromaticity";
        return;
    }
    ReadDeviceOutline(context, profile, white, info);
    if (info.gamut.size() < 3) {
        info.gamut.clear();
        info.gamutKind = "none: the device space could not be mapped";
        return;
    }
    info.gamutKind = "outline of the device space's boundary";
}

}  // namespace

ProfileReadResult ReadProfileFile(const wxString& path)
{
    // Silences the toolkit's log until the function returns, on every path.
    wxLogNull quiet;  // failures are reported in the result, not by the toolkit's log
    if (!wxFileName::FileExists(path))
        return {std::nullopt, Failure(path, "there is no such file")};
    wxFile file;
    if (!file.Open(path))
        return {std::nullopt, Failure(path, "the file cannot be opened")};
    const wxFileOffset length = file.Length();
    if (length < 0)
        return {std::nullopt, Failure(path, "the file cannot be read")};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (length > kLargestProfile)
        return {std::nullopt, Failure(path, wxString::Format("the file is too large (%lld bytes)", (long long)length))};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    // An empty file is not read at all; ReadProfileBytes reports it. A short read counts as a
    // failure, since the rest of the buffer would be zeros.
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return {std::nullopt, Failure(path, "the file cannot be read")};
    return ReadProfileBytes(bytes, path);
}

ProfileReadResult ReadProfileBytes(const std::vector<unsigned char>& bytes, const wxString& path)
{
    // Little CMS takes a short profile as far as it goes, silently dropping
    // the tags that lie past its end: check the header's own size first.
    if (bytes.empty())
        return {std::nullopt, Failure(path, "the file is empty")};
    // From here on the fixed header fields and the tag count can be read without further checks.
    if (bytes.size() < kHeaderAndTagCount)
        return {std::nullopt,
                Failure(path,
                        wxString::Format("the file holds only %zu bytes, too few for a profile header", bytes.size()))};
    if (SignatureText(BigEndian32(&bytes[36])) != "acsp")
        return {std::nullopt, Failure(path, "the file does not carry the ICC profile signature")};
    const std::uint32_t declared = BigEndian32(&bytes[0]);
    if (declared < kHeaderAndTagCount)
        return {std::nullopt,
                Failure(path, wxString::Format("its header gives an impossible size (%u bytes)", declared))};
    // Bytes beyond the declared size are accepted. After this test the declared size lies between
    // 132 and the buffer's size, as ReadTagTable requires.
    if (declared > bytes.size())
        return {std::nullopt,
                Failure(path,
                        wxString::Format("the file is cut short: its header gives %u bytes, the file "
                                         "holds %zu",
                                         declared, bytes.size()))};

    // Order matters: the context keeps a pointer to messages, and the profile belongs to the
    // context. Being destroyed in reverse, the profile goes first and the messages last.
    LcmsMessages messages;
    const ContextPtr context(cmsCreateContext(nullptr, &messages));
    if (!context)
        return {std::nullopt, Failure(path, "Little CMS could not start")};
    // Installed before the profile is opened, so that the reason for a failed opening is caught.
    cmsSetLogErrorHandlerTHR(context.get(), CollectMessage);
    const ProfilePtr profile(
        cmsOpenProfileFromMemTHR(context.get(), bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
    if (!profile)
        return {std::nullopt,
                Failure(path,
                        messages.first.empty() ? std::string("Little CMS cannot read it")
                                               : "Little CMS: " + messages.first)};
    cmsHPROFILE h = profile.get();

    ProfileInfo info;
    info.path = path;
    info.size = bytes.size();
    info.description = InfoText(h, cmsInfoDescription);
    info.manufacturer = InfoText(h, cmsInfoManufacturer);
    info.model = InfoText(h, cmsInfoModel);
    info.copyright = InfoText(h, cmsInfoCopyright);
    info.deviceClass = ClassName(cmsGetDeviceClass(h));
    info.colourSpace = SpaceName(cmsGetColorSpace(h));
    info.connectionSpace = SpaceName(cmsGetPCS(h));
    const cmsUInt32Number version = cmsGetEncodedICCversion(h);
    // The version is packed in the top two bytes, the major number in the first and two half-byte
    // numbers in the second: 0x04300000 gives "4.3.0".
    info.version = wxString::Format("%u.%u.%u", version >> 24, (version >> 20) & 0xF, (version >> 16) & 0xF);
    info.renderingIntent = IntentName(cmsGetHeaderRenderingIntent(h));
    info.created = CreationDate(h);
    // Read from the raw bytes, not through the profile handle, so damaged entries are listed too.
    info.tags = ReadTagTable(bytes, declared);

    const DeviceWhite white(h);
    info.whitePoint = white.White();
    info.storedWhitePoint = white.Stored();
    info.adapted = white.Adapted();
    // A white without a chromaticity becomes (0, 0), and the test on y below then skips the colour
    // temperature.
    info.whiteXy = ToXy(info.whitePoint).value_or(XyPoint{});
    cmsCIExyY xyY{info.whiteXy.x, info.whiteXy.y, 1.0};
    double kelvin = 0;
    if (info.whiteXy.y > 0 && cmsTempFromWhitePoint(&kelvin, &xyY))
        info.cct = kelvin;

    ReadGamut(context.get(), h, white, info);
    // The comparison needs an outline; profiles without one get no references.
    if (!info.gamut.empty())
        info.references = CompareWithReferences(info.gamut);
    ReadCurves(h, info);
    // An empty second member means there is no failure to report.
    return {std::move(info), {}};
}
