/*
 * Builds the modal About box in its constructor and ends it when OK is pressed. A framed group
 * holds the picture, the version line and the credits, with the button below it. The order
 * matters: the window is created first, then filled, then fitted to its contents and centred.
 */
#include "app/About.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "resources/pictures.h"

namespace {

const char* const kVersionLine = "Tintra CMS GUI v1.0.08";

// The whole text is the lookup key for wxGetTranslation: after an edit here an existing
// translation no longer matches, and this text itself is shown. A static text does not wrap by
// itself, so the line breaks set its width.
const char* const kCredits = "Tintra CMS GUI is a graphical front-end for the Tintra toolset.\n"
                             "For each program of the toolset it keeps the options in a dialog,\n"
                             "builds the command line and runs the program.\n"
                             "\n"
                             "The Tintra toolset itself is not part of this program:\n"
                             "it is the work of its own authors, obtained and installed\n"
                             "on its own, and distributed under their licence.\n"
                             "\n"
                             "This program is built with the wxWidgets toolkit and its\n"
                             "wxPropertyGrid component, both distributed under\n"
                             "the wxWindows Library Licence, and reads ICC profiles\n"
                             "with Little CMS, distributed under the MIT licence.\n"
                             "\n"
                             "Tintra CMS GUI is free software under the MIT licence;\n"
                             "see the LICENSE file that comes with it.";

}  // namespace

About::About(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps command events from climbing on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    Create(parent, id, title, pos, size, style, "dialog");

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* group = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "groupBox"), wxVERTICAL);
    top->Add(group, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wxWindow* box = group->GetStaticBox();
    // Dialog units follow the font: with characters averaging 8 by 16 pixels, 128 by 64 units give
    // 256 by 128 pixels.
    group->Add(new wxStaticBitmap(box, wxID_STATIC, PictureBundle("TintraMLogo128.xpm"), wxDefaultPosition,
                                  ConvertDialogToPixels(wxSize(128, 64)), 0, "staticBitmap"),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    group->Add(new wxStaticText(box, wxID_STATIC, wxGetTranslation(kVersionLine), wxDefaultPosition, wxDefaultSize, 0,
                                "staticText"),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    group->Add(new wxStaticText(box, wxID_STATIC, wxGetTranslation(kCredits), wxDefaultPosition, wxDefaultSize, 0,
                                "staticText"),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    top->Add(new wxButton(this, wxID_OK, wxGetTranslation("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "button"),
             0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Fits the dialog to its contents and makes that its minimum, whatever size was passed in;
    // centring comes after, as it needs the final size.
    top->SetSizeHints(this);
    CentreOnParent(wxBOTH);

    Bind(wxEVT_BUTTON, &About::OnOk, this, wxID_OK);
}

// The event is not skipped, so wxDialog's own OK handling does not run as well.
void About::OnOk(wxCommandEvent&)
{
    EndModal(wxID_OK);
}
