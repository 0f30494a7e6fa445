/*
 * Makes the fonts for scene texts and measures with the same ones, since drawing and measuring
 * both pass through SceneFonts::Select.
 */
#include "app/profile_info/scene_font.h"

#include <memory>

wxFont SceneFont(double size)
{
    // Pixels to points: a size of 16 gives 12 points.
    return wxFont(wxFontInfo(size * 0.75).Family(wxFONTFAMILY_SWISS));
}

void SceneFonts::Select(wxGraphicsContext& gc, double size, const wxColour& colour)
{
    // The colour is part of the key because a wxGraphicsFont carries its own.
    const auto key = std::make_pair(size, colour.GetRGBA());
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        if (!m_dpi) {
            m_dpi.emplace();
            gc.GetDPI(&m_dpi->x, &m_dpi->y);
        }
        found = m_fonts.emplace(key, gc.GetRenderer()->CreateFontAtDPI(SceneFont(size), *m_dpi, colour)).first;
    }
    gc.SetFont(found->second);
}

TextMeasure ToolkitTextMeasure()
{
    struct Measuring {
        std::unique_ptr<wxGraphicsContext> context;
        SceneFonts fonts;
    };
    // Shared because a std::function must be copyable and the context is not; copies of the
    // measure use one font cache.
    auto measuring = std::make_shared<Measuring>();
    measuring->context.reset(wxGraphicsRenderer::GetDefaultRenderer()->CreateMeasuringContext());
    return [measuring](const wxString& text, double size) {
        if (!measuring->context)
            return EstimatedTextWidth(text, size);
        measuring->fonts.Select(*measuring->context, size, *wxBLACK);
        double width = 0, height = 0;
        measuring->context->GetTextExtent(text, &width, &height);
        return width;
    };
}
