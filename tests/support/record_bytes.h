#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Little-endian fields read straight from a settings file's bytes, so that
// the checks hold the offsets of the file format themselves rather than the
// record's own accessors.
inline std::int32_t IntAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return static_cast<std::int32_t>(value);
}

inline float RealAt(const std::string& bytes, std::size_t offset)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(IntAt(bytes, offset));
    float value;
    static_assert(sizeof value == sizeof bits, "32-bit floats");
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A text field: its bytes up to the first zero.
inline std::string TextAt(const std::string& bytes, std::size_t offset, std::size_t width)
{
    const std::string field = bytes.substr(offset, width);
    return field.substr(0, field.find('\0'));
}
