#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where a value lives inside a settings record. Offsets are part of the file
// format: other dialogs read some of them from the owner's file.
struct IntField {
    std::size_t offset;
};
struct RealField {
    std::size_t offset;
};
struct TextField {
    std::size_t offset;
    std::size_t width;  // includes the terminating zero
};

// A fixed-size block of bytes laid out the same on every host: 32-bit
// little-endian integers and IEEE floats, zero-terminated 8-bit texts, no
// padding. The first field always holds the record's own size.
class SettingsRecord {
public:
    static constexpr IntField kSizeField{0};

    explicit SettingsRecord(std::size_t size);

    std::size_t Size() const { return m_bytes.size(); }
    const unsigned char* Data() const { return m_bytes.data(); }
    unsigned char* Data() { return m_bytes.data(); }

    void Clear();

    std::int32_t Get(IntField field) const;
    void Set(IntField field, std::int32_t value);
    bool IsSet(IntField flag) const { return Get(flag) != 0; }

    float Get(RealField field) const;
    void Set(RealField field, float value);

    // Never reads past the field: a text without a zero inside its width is
    // taken as its first width-1 bytes.
    std::string Get(TextField field) const;
    // Stores at most width-1 bytes and zero-fills the rest of the field.
    void Set(TextField field, std::string_view text);

private:
    void CheckFits(std::size_t offset, std::size_t width) const;

    std::vector<unsigned char> m_bytes;
};

// Compile-time guard for a tool's layout: every field must end inside the record.
constexpr bool FitsIn(IntField f, std::size_t recordSize)
{
    return f.offset + 4 <= recordSize;
}
constexpr bool FitsIn(RealField f, std::size_t recordSize)
{
    return f.offset + 4 <= recordSize;
}
constexpr bool FitsIn(TextField f, std::size_t recordSize)
{
    return f.width > 0 && f.offset + f.width <= recordSize;
}
