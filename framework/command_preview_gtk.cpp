// The preview as a selectable GTK label, whose Pango attributes keep each
// argument on one line.
#include <algorithm>

#include <gtk/gtk.h>

#include "framework/argument_spans.h"
#include "framework/command_preview.h"

namespace {

GtkLabel* LabelOf(const wxWindow& window)
{
    return GTK_LABEL(window.GetHandle());
}

// The size of a text in the widget's font.
wxSize PixelSize(GtkWidget* widget, const char* text)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text);
    wxSize size;
    pango_layout_get_pixel_size(layout, &size.x, &size.y);
    g_object_unref(layout);
    return size;
}

PangoAttrList* KeepingWhole(const std::vector<ByteSpan>& spans)
{
    PangoAttrList* attributes = pango_attr_list_new();
    // A hyphen where a long path breaks would read as part of it.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    for (const ByteSpan& span : spans) {
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = guint(span.begin);
        whole->end_index = guint(span.end);
        pango_attr_list_insert(attributes, whole);
    }
    return attributes;
}

// The lines the label's text takes at that width, unlimited: measured on a
// copy of the label's own layout, so that its font, attributes and wrapping
// are the ones it will draw with.
int LineCount(GtkLabel* label, int width)
{
    PangoLayout* layout = pango_layout_copy(gtk_label_get_layout(label));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    pango_layout_set_height(layout, -1);
    pango_layout_set_width(layout, width * PANGO_SCALE);
    const int lines = pango_layout_get_line_count(layout);
    g_object_unref(layout);
    return lines;
}

// The font comes from the style, which the toolkit may apply only once the
// label is realised: the text is fitted again with the font it will show in.
void OnStyleUpdated(GtkWidget*, gpointer preview)
{
    static_cast<CommandPreview*>(preview)->Refit();
}

}  // namespace

CommandPreview::CommandPreview(wxWindow* parent)
    : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE,
                   "commandPreview")
{
    SetFont(wxFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    GtkLabel* label = LabelOf(*this);
    gtk_label_set_selectable(label, TRUE);
    gtk_label_set_line_wrap(label, TRUE);
    gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
    gtk_label_set_lines(label, kMostLines);
    gtk_label_set_ellipsize(label, PANGO_ELLIPSIZE_END);
    gtk_label_set_xalign(label, 0);
    gtk_label_set_yalign(label, 0);
    // A width of its own would be the whole command on one line.
    const wxSize character = PixelSize(GTK_WIDGET(label), "0");
    SetMinSize(wxSize(20 * character.x, kLines * character.y));
    Bind(wxEVT_SIZE, &CommandPreview::OnSize, this);
    g_signal_connect(label, "style-updated", G_CALLBACK(OnStyleUpdated), this);
}

void CommandPreview::ShowText()
{
    gtk_label_set_text(LabelOf(*this), m_text.utf8_str());
    const int width = m_fittedWidth > 0 ? m_fittedWidth : GetMinSize().x;
    FitToWidth(width);
}

void CommandPreview::FitToWidth(int width)
{
    if (width <= 0)
        return;
    m_fittedWidth = width;
    GtkWidget* widget = GetHandle();
    const std::string text = m_text.utf8_string();
    const wxSize character = PixelSize(widget, "0");
    PangoAttrList* attributes = KeepingWhole(SpansToKeepWhole(text, std::size_t(std::max(1, width / character.x))));
    gtk_label_set_attributes(LabelOf(*this), attributes);
    pango_attr_list_unref(attributes);
    const int lines = std::clamp(LineCount(LabelOf(*this), width), kLines, kMostLines);
    SetHeight(lines * character.y);
}

void CommandPreview::SelectAllText()
{
    gtk_label_select_region(LabelOf(*this), 0, -1);
}

bool CommandPreview::HasSelectedText() const
{
    int start = 0;
    int end = 0;
    return gtk_label_get_selection_bounds(LabelOf(*this), &start, &end) && start != end;
}

std::vector<std::size_t> CommandPreview::LineStarts() const
{
    std::vector<std::size_t> starts;
    for (GSList* line = pango_layout_get_lines_readonly(gtk_label_get_layout(LabelOf(*this))); line; line = line->next)
        starts.push_back(std::size_t(static_cast<PangoLayoutLine*>(line->data)->start_index));
    return starts;
}
