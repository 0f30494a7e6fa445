#include "framework/help_keys.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/toolbar.h>

#include "framework/toolbar_focus.h"

namespace {

// A link as the page shows it: the run of words it covers.
struct PageLink {
    const wxHtmlCell* first;
    const wxHtmlCell* last;
};

// The page's selection is the toolkit's own way to mark text, and the only
// one it draws; it keeps it to itself, so it is reached through a member
// pointer taken where the toolkit lets a derived class take it.
struct SelectionAccess : wxHtmlWindow {
    static wxHtmlSelection* wxHtmlWindow::*Member() { return &SelectionAccess::m_selection; }
};

void Select(wxHtmlWindow& page, const PageLink* link)
{
    wxHtmlSelection*& selection = page.*SelectionAccess::Member();
    delete selection;
    selection = nullptr;
    if (link) {
        selection = new wxHtmlSelection;
        selection->Set(link->first, link->last);
        // Scrolled into view, with a line of what comes before it.
        const wxPoint at = link->first->GetAbsPos();
        int unitX = 1, unitY = 1;
        page.GetScrollPixelsPerUnit(&unitX, &unitY);
        int viewX = 0, viewY = 0;
        page.GetViewStart(&viewX, &viewY);
        const int height = page.GetClientSize().y;
        if (unitY > 0 && (at.y < viewY * unitY || at.y + link->first->GetHeight() > viewY * unitY + height))
            page.Scroll(-1, std::max(0, at.y - link->first->GetHeight()) / unitY);
    }
    page.Refresh();
}

std::vector<PageLink> LinksOf(const wxHtmlWindow& page)
{
    std::vector<PageLink> links;
    const wxHtmlContainerCell* root = page.GetInternalRepresentation();
    if (!root || !root->GetFirstTerminal())
        return links;
    const wxHtmlLinkInfo* previous = nullptr;
    for (wxHtmlTerminalCellsInterator cell(root->GetFirstTerminal(), root->GetLastTerminal()); cell; ++cell) {
        const wxHtmlLinkInfo* link = cell->GetLink();
        if (link && previous && link->GetHref() == previous->GetHref() && link->GetTarget() == previous->GetTarget())
            links.back().last = *cell;
        else if (link)
            links.push_back({*cell, *cell});
        previous = link;
    }
    return links;
}

// Where Tab stops in one help window, and which stop it reached.
class HelpKeys {
public:
    HelpKeys(wxHtmlHelpWindow& help, bool leaveAtEnds) : m_help(help), m_leaveAtEnds(leaveAtEnds) {}

    void OnKey(wxKeyEvent& event)
    {
        const int key = event.GetKeyCode();
        const int modifiers = event.GetModifiers();
        if (key == WXK_TAB && (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT)) {
            Move(modifiers == wxMOD_NONE);
            return;
        }
        if ((key == WXK_LEFT || key == WXK_RIGHT) && modifiers == wxMOD_NONE && MoveAmongTools(key == WXK_RIGHT))
            return;
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && modifiers == wxMOD_NONE && FollowReachedLink())
            return;
        event.Skip();
    }

private:
    wxHtmlWindow& Page() const { return *m_help.GetHtmlWindow(); }

    // The page's links; none reached once another page shows.
    std::vector<PageLink> CurrentLinks()
    {
        if (Page().GetInternalRepresentation() != m_page) {
            m_page = Page().GetInternalRepresentation();
            m_link = -1;
        }
        return LinksOf(Page());
    }

    // The stops in order: the toolbar, as one stop as GTK has it (the arrow
    // keys go from tool to tool), then each link.
    static constexpr int kToolbar = -1;

    std::vector<int> Stops(const std::vector<PageLink>& links) const
    {
        std::vector<int> stops;
        if (!Tools().empty())
            stops.push_back(kToolbar);
        for (int i = 0; i < int(links.size()); ++i)
            stops.push_back(i);
        return stops;
    }

    // The positions of the tools that can be pressed, in order.
    std::vector<int> Tools() const
    {
        std::vector<int> tools;
        if (wxToolBar* toolbar = m_help.GetToolBar())
            for (int i = 0; i < int(toolbar->GetToolsCount()); ++i) {
                const wxToolBarToolBase* tool = toolbar->GetToolByPos(i);
                if (tool && !tool->IsSeparator() && tool->IsEnabled())
                    tools.push_back(i);
            }
        return tools;
    }

    int FocusedTool() const { return m_help.GetToolBar() ? FocusedToolPosition(*m_help.GetToolBar()) : -1; }

    int CurrentStop(const std::vector<int>& stops) const
    {
        const bool onTool = FocusedTool() >= 0;
        const bool onLink = !onTool && m_link >= 0 && wxWindow::FindFocus() == &Page();
        for (int i = 0; i < int(stops.size()); ++i)
            if ((onTool && stops[i] == kToolbar) || (onLink && stops[i] == m_link))
                return i;
        return -1;
    }

    void Move(bool forward)
    {
        const std::vector<PageLink> links = CurrentLinks();
        const std::vector<int> stops = Stops(links);
        const int count = int(stops.size());
        int at = CurrentStop(stops);
        for (int tried = 0; tried < count; ++tried) {
            if (at < 0)
                at = forward ? 0 : count - 1;
            else
                at += forward ? 1 : -1;
            if (at < 0 || at >= count) {
                if (m_leaveAtEnds) {
                    Leave(forward);
                    return;
                }
                at = forward ? 0 : count - 1;
            }
            if (Reach(stops[at], links))
                return;
        }
        if (m_leaveAtEnds)
            Leave(forward);
    }

    bool Reach(int stop, const std::vector<PageLink>& links)
    {
        if (stop == kToolbar) {
            for (int tool : Tools()) {
                if (FocusToolAt(*m_help.GetToolBar(), tool)) {
                    m_link = -1;
                    Select(Page(), nullptr);
                    return true;
                }
            }
            return false;
        }
        m_link = stop;
        Page().SetFocus();
        Select(Page(), &links[stop]);
        return true;
    }

    // Left and Right on a tool: the tool beside it, round the toolbar.
    bool MoveAmongTools(bool forward)
    {
        const int focused = FocusedTool();
        if (focused < 0)
            return false;
        const std::vector<int> tools = Tools();
        const auto here = std::find(tools.begin(), tools.end(), focused);
        if (here == tools.end())
            return false;
        const int count = int(tools.size());
        int at = int(here - tools.begin());
        for (int tried = 1; tried < count; ++tried) {
            at = (at + (forward ? 1 : count - 1)) % count;
            if (FocusToolAt(*m_help.GetToolBar(), tools[at]))
                break;
        }
        return true;
    }

    void Leave(bool forward)
    {
        if (m_link >= 0)
            Select(Page(), nullptr);
        m_link = -1;
        // The toolkit moves on from the window that has the focus: the pane
        // itself, not the page inside it, which its neighbours do not know.
        m_help.SetFocus();
        m_help.Navigate(forward ? wxNavigationKeyEvent::IsForward : wxNavigationKeyEvent::IsBackward);
    }

    bool FollowReachedLink()
    {
        const std::vector<PageLink> links = CurrentLinks();
        if (m_link < 0 || m_link >= int(links.size()) || wxWindow::FindFocus() != &Page())
            return false;
        wxHtmlLinkInfo link = *links[m_link].first->GetLink();
        link.SetHtmlCell(links[m_link].first);
        Select(Page(), nullptr);
        m_link = -1;
        Page().OnLinkClicked(link);
        return true;
    }

    wxHtmlHelpWindow& m_help;
    bool m_leaveAtEnds;
    const wxHtmlContainerCell* m_page = nullptr;
    int m_link = -1;
};

}  // namespace

void AddHelpKeys(wxHtmlHelpWindow& help, bool leaveAtEnds)
{
    auto keys = std::make_shared<HelpKeys>(help, leaveAtEnds);
    help.Bind(wxEVT_CHAR_HOOK, [keys](wxKeyEvent& event) { keys->OnKey(event); });
}
