// Build-time tool: decodes the XPM pictures into pixel arrays that the
// program uses as they are, so that no picture is parsed at start-up.
//   xpm_pixels OUTPUT.inc PICTURE.xpm...
// Each picture becomes an entry of kPicturePixels, named by its file name:
// 8-bit RGB triples, and an alpha plane where the picture has transparent
// pixels ("None"). A file named NAME@2x.xpm is NAME.xpm drawn for a screen
// of two pixels per point: its entry is named NAME.xpm, with scale 2.
// Only what draw_pictures.py writes is understood: one "c" colour per entry,
// "#RRGGBB" or "None".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    std::string name;
    int scale = 1;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    std::vector<unsigned char> alpha;  // empty when every pixel is opaque
};

[[noreturn]] void Fail(const std::string& path, const std::string& why)
{
    std::cerr << "xpm_pixels: " << path << ": " << why << "\n";
    std::exit(1);
}

// The picture's C strings, in order.
std::vector<std::string> Strings(const std::string& text)
{
    std::vector<std::string> strings;
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos)
            break;
        strings.push_back(text.substr(at + 1, end - at - 1));
        at = end;
    }
    return strings;
}

Picture Decode(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(path, "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::vector<std::string> strings = Strings(buffer.str());

    Picture picture;
    picture.name = path.substr(path.find_last_of("/\\") + 1);
    const std::size_t at = picture.name.rfind('@');
    if (at != std::string::npos) {
        if (std::sscanf(picture.name.c_str() + at, "@%dx.xpm", &picture.scale) != 1 || picture.scale < 1)
            Fail(path, "a scale is written NAME@<scale>x.xpm");
        picture.name = picture.name.substr(0, at) + ".xpm";
    }
    int colours = 0, perPixel = 0;
    if (strings.empty() ||
        std::sscanf(strings[0].c_str(), "%d %d %d %d", &picture.width, &picture.height, &colours, &perPixel) != 4 ||
        picture.width <= 0 || picture.height <= 0 || colours <= 0 || perPixel <= 0)
        Fail(path, "no XPM header");
    if (strings.size() < std::size_t(1 + colours + picture.height))
        Fail(path, "fewer rows than the header says");

    struct Colour {
        unsigned char r, g, b, a;
    };
    std::map<std::string, Colour> palette;
    for (int i = 1; i <= colours; ++i) {
        const std::string& entry = strings[i];
        std::istringstream words(entry.substr(perPixel));
        std::string key, value;
        words >> key >> value;
        unsigned r = 0, g = 0, b = 0;
        if (key != "c")
            Fail(path, "colour entry without \"c\": " + entry);
        if (value == "None")
            palette[entry.substr(0, perPixel)] = {0, 0, 0, 0};
        else if (std::sscanf(value.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3 && value.size() == 7)
            palette[entry.substr(0, perPixel)] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                                  static_cast<unsigned char>(b), 255};
        else
            Fail(path, "colour not understood: " + entry);
    }

    bool transparent = false;
    std::vector<unsigned char> alpha;
    for (int y = 0; y < picture.height; ++y) {
        const std::string& row = strings[1 + colours + y];
        if (row.size() != std::size_t(picture.width * perPixel))
            Fail(path, "row " + std::to_string(y) + " has the wrong width");
        for (int x = 0; x < picture.width; ++x) {
            const auto found = palette.find(row.substr(x * perPixel, perPixel));
            if (found == palette.end())
                Fail(path, "pixel of a colour not in the palette");
            const Colour& c = found->second;
            picture.rgb.insert(picture.rgb.end(), {c.r, c.g, c.b});
            alpha.push_back(c.a);
            transparent = transparent || c.a == 0;
        }
    }
    if (transparent)
        picture.alpha = alpha;
    return picture;
}

void WriteBytes(std::ostream& out, const std::string& name, const std::vector<unsigned char>& bytes)
{
    out << "const unsigned char " << name << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : " ") << int(bytes[i]) << ",";
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: xpm_pixels OUTPUT.inc PICTURE.xpm...\n";
        return 2;
    }
    std::ostringstream out;
    out << "// Written by xpm_pixels from the XPM pictures at build time.\n";
    std::ostringstream table;
    for (int i = 2; i < argc; ++i) {
        const Picture picture = Decode(argv[i]);
        const std::string stem = "picture" + std::to_string(i - 2);
        WriteBytes(out, stem + "_rgb", picture.rgb);
        if (!picture.alpha.empty())
            WriteBytes(out, stem + "_alpha", picture.alpha);
        table << "    {\"" << picture.name << "\", " << picture.scale << ", " << picture.width << ", " << picture.height
              << ", " << stem << "_rgb, " << (picture.alpha.empty() ? "nullptr" : stem + "_alpha") << "},\n";
    }
    out << "const PicturePixels kPicturePixels[] = {\n" << table.str() << "};\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    return file ? 0 : 1;
}
