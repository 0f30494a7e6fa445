#pragma once

#include <functional>

#include <wx/graphics.h>
#include <wx/window.h>

#include "app/profile_info/diagram_scene.h"

// Draws a scene anti-aliased, on the screen or into a picture.
void DrawScene(wxGraphicsContext& gc, const Scene& scene);

// A picture drawn from a scene made for its current size.
class ScenePanel : public wxWindow {
public:
    ScenePanel(wxWindow* parent, std::function<Scene(double, double)> make, const wxSize& minimum);

    // Called after every paint.
    void SetPaintedHook(std::function<void()> hook) { m_painted = std::move(hook); }

private:
    void OnPaint(wxPaintEvent& event);

    std::function<Scene(double, double)> m_make;
    std::function<void()> m_painted;
};
