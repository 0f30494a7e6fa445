#pragma once

#include <wx/font.h>

#include "app/profile_info/scene_text.h"

// The font of a scene's text of `size`: sans-serif whose em is `size`
// pixels, as an SVG viewer draws font-size="size" (a CSS pixel is 0.75
// point). A font asked for by pixel size would be smaller: the toolkit fits
// its line height, ascent and descent together, to the size.
wxFont SceneFont(double size);

// Widths of texts in that font, as the toolkit draws them.
TextMeasure ToolkitTextMeasure();
