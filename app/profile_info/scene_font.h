#pragma once

#include <map>
#include <optional>
#include <utility>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include "app/profile_info/scene_text.h"

// The font of a scene's text of `size`: sans-serif whose em is `size`
// pixels, as an SVG viewer draws font-size="size" (a CSS pixel is 0.75
// point). A font asked for by pixel size would be smaller: the toolkit fits
// its line height, ascent and descent together, to the size.
wxFont SceneFont(double size);

// The scene fonts one context draws or measures with, each made once, at
// the context's resolution asked once: a font made by the context asks the
// window system for the resolution every time, which costs a window's first
// paint more than drawing all its texts; and a scene's many texts use few
// sizes and colours.
class SceneFonts {
public:
    // Makes the context draw and measure in the font of `size`, in `colour`.
    void Select(wxGraphicsContext& gc, double size, const wxColour& colour);

private:
    std::optional<wxRealPoint> m_dpi;
    std::map<std::pair<double, wxUint32>, wxGraphicsFont> m_fonts;
};

// Widths of texts in that font, as the toolkit draws them.
TextMeasure ToolkitTextMeasure();
