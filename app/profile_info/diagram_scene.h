#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <wx/string.h>

#include "app/profile_info/box_geometry.h"
#include "app/profile_info/gamut_geometry.h"
#include "app/profile_info/profile_reader.h"
#include "app/profile_info/scene_text.h"

// The profile window's pictures as plain drawing items in pixels (y grows
// downwards), so that the screen, PNG and SVG all draw the same thing.
struct Rgba {
    unsigned char r = 0, g = 0, b = 0, a = 255;
};

struct ScenePath {
    std::vector<XyPoint> points;
    bool closed = false;
    Rgba stroke;
    double width = 1;  // 0: not stroked
    bool dashed = false;
    std::optional<Rgba> fill;
};

struct SceneMarker {
    XyPoint centre;
    double radius = 4;
    Rgba stroke;
    Rgba fill;
};

struct SceneText {
    enum Anchor { kStart, kMiddle, kEnd };
    XyPoint at;  // on the baseline
    wxString text;
    Rgba colour;
    double size = 11;  // pixels
    Anchor anchor = kStart;
};

using SceneItem = std::variant<ScenePath, SceneMarker, SceneText>;

struct Scene {
    double width = 0;
    double height = 0;
    Rgba background{255, 255, 255, 255};
    std::vector<SceneItem> items;  // drawn in this order
    Box legend;                    // where the legend's box lies; empty when there is none
};

// Where a text lies once drawn: from its baseline up to the height of
// capitals, and as wide as `measure` says.
Box TextBox(const SceneText& text, const TextMeasure& measure);

// The colour of the first, second, ... profile in both pictures.
Rgba ProfileColour(std::size_t index);

// The CIE 1931 xy diagram: spectral locus closed by the purple line, sRGB as
// a dashed reference, each profile's gamut and white point, and a legend in
// a box of its own inside the plot. Texts are fitted with `measure`: a name
// too long for the legend ends in "…", and a wavelength label that would
// touch the locus, an axis number or the legend moves to the locus's other
// side or is left out.
Scene ChromaticityScene(const std::vector<const ProfileInfo*>& profiles, double width, double height,
                        const TextMeasure& measure = EstimatedTextWidth);

// The profiles' tone curves, output against input; the second profile's dashed.
Scene CurvesScene(const std::vector<const ProfileInfo*>& profiles, double width, double height,
                  const TextMeasure& measure = EstimatedTextWidth);

// The scene as a standalone SVG document, UTF-8.
std::string SvgDocument(const Scene& scene);
// The scene as an <svg> element alone, to be put inside another document.
std::string SvgElement(const Scene& scene);
// Text as XML character data, UTF-8, with &, <, > and " escaped.
std::string XmlText(const wxString& text);
