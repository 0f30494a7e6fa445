/*
 * Keeps typed values in one flat block of bytes, at offsets the caller's field descriptions give.
 * Each Get and Set first passes CheckFits, then moves numbers through the two little-endian
 * helpers and texts by plain copying. Nothing here fills in the size field: it is zero after
 * construction and is set by whoever saves the record.
 */
#include "framework/settings_record.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

std::uint32_t ReadLittleEndian32(const unsigned char* p)
{
    // Each byte is widened before its shift, so a high last byte cannot run into an int's sign.
    // Bytes 2C 01 00 00 give 0x2C + 0x100 = 300.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void WriteLittleEndian32(unsigned char* p, std::uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace

SettingsRecord::SettingsRecord(std::size_t size) : m_bytes(size, 0)
{
    if (size < 4)
        throw std::invalid_argument("a settings record holds at least its size field");
}

void SettingsRecord::Clear()
{
    // The size field is zeroed along with the rest.
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
}

void SettingsRecord::CheckFits(std::size_t offset, std::size_t width) const
{
    // Subtracting after the offset test avoids the overflow that offset + width could have. In a
    // 10-byte record, offset 8 with width 4 fails because 4 > 10 - 8.
    if (width == 0 || offset > m_bytes.size() || width > m_bytes.size() - offset)
        throw std::out_of_range("field lies outside the settings record");
}

std::int32_t SettingsRecord::Get(IntField field) const
{
    CheckFits(field.offset, 4);
    return static_cast<std::int32_t>(ReadLittleEndian32(&m_bytes[field.offset]));
}

void SettingsRecord::Set(IntField field, std::int32_t value)
{
    CheckFits(field.offset, 4);
    WriteLittleEndian32(&m_bytes[field.offset], static_cast<std::uint32_t>(value));
}

float SettingsRecord::Get(RealField field) const
{
    CheckFits(field.offset, 4);
    const std::uint32_t bits = ReadLittleEndian32(&m_bytes[field.offset]);
    float value;
    static_assert(sizeof value == sizeof bits, "reals are 32-bit IEEE floats");
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void SettingsRecord::Set(RealField field, float value)
{
    CheckFits(field.offset, 4);
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteLittleEndian32(&m_bytes[field.offset], bits);
}

std::string SettingsRecord::Get(TextField field) const
{
    // This also refuses a width of 0, for which width - 1 below would wrap around.
    CheckFits(field.offset, field.width);
    const char* begin = reinterpret_cast<const char*>(&m_bytes[field.offset]);
    const std::size_t most = field.width - 1;
    const void* zero = std::memchr(begin, '\0', most);
    return std::string(begin, zero ? static_cast<const char*>(zero) - begin : most);
}

void SettingsRecord::Set(TextField field, std::string_view text)
{
    CheckFits(field.offset, field.width);
    const std::size_t kept = std::min(text.size(), field.width - 1);
    unsigned char* dest = &m_bytes[field.offset];
    std::memcpy(dest, text.data(), kept);
    // Zeroing the whole tail ends the text and removes what a longer earlier one left: 3
    // characters in a field of 8 are followed by 5 zeros.
    std::memset(dest + kept, 0, field.width - kept);
}
