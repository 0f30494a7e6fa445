#include "app/profile_info/scene_font.h"

#include <memory>

#include <wx/graphics.h>

wxFont SceneFont(double size)
{
    return wxFont(wxFontInfo(size * 0.75).Family(wxFONTFAMILY_SWISS));
}

TextMeasure ToolkitTextMeasure()
{
    std::shared_ptr<wxGraphicsContext> context(wxGraphicsRenderer::GetDefaultRenderer()->CreateMeasuringContext());
    return [context](const wxString& text, double size) {
        if (!context)
            return EstimatedTextWidth(text, size);
        context->SetFont(SceneFont(size), *wxBLACK);
        double width = 0, height = 0;
        context->GetTextExtent(text, &width, &height);
        return width;
    };
}
