#include "support/key_walk.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

void PressKey(int key, int modifiers)
{
    wxUIActionSimulator keyboard;
    keyboard.Char(key, modifiers);
}

void TypeText(const char* text)
{
    wxUIActionSimulator keyboard;
    keyboard.Text(text);
}

bool TurnUntil(const std::function<bool()>& condition, int turns)
{
    for (int i = 0; i < turns && !condition(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return condition();
}

bool RunLoopUntil(const std::function<bool()>& condition, int seconds)
{
    wxGUIEventLoop loop;
    wxTimer check;
    const wxLongLong end = wxGetLocalTimeMillis() + seconds * 1000;
    check.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Only this loop may be ended here: the timer also fires inside the
        // modal loops the walk runs through.
        if (wxEventLoopBase::GetActive() == &loop && (condition() || wxGetLocalTimeMillis() > end))
            loop.Exit();
    });
    check.Start(10);
    loop.Run();
    return condition();
}

bool BringToFront(wxTopLevelWindow& window)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        window.Raise();
        if (TurnUntil([&window] { return window.IsActive(); }, 100))
            return true;
    }
    return false;
}

namespace {
std::vector<wxDialog*> g_modalDialogs;
}

// Notes each modal dialog as it comes and goes.
class KeyWalk::Hook : public wxModalDialogHook {
public:
    Hook() { Register(); }
    ~Hook() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        g_modalDialogs.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        const auto found = std::find(g_modalDialogs.rbegin(), g_modalDialogs.rend(), dialog);
        if (found != g_modalDialogs.rend())
            g_modalDialogs.erase(std::next(found).base());
    }
};

const std::vector<wxDialog*>& KeyWalk::ModalDialogs()
{
    return g_modalDialogs;
}

KeyWalk::KeyWalk() : m_hook(std::make_unique<Hook>())
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
    m_timer.Start(30);
}

KeyWalk::~KeyWalk()
{
    m_timer.Stop();
}

void KeyWalk::Then(const std::string& what, std::function<wxTopLevelWindow*()> find, std::function<void()> keys)
{
    m_steps.push_back({what, std::move(find), std::move(keys)});
}

void KeyWalk::Poll()
{
    if (m_busy || m_next >= m_steps.size())
        return;
    wxTopLevelWindow* window = m_steps[m_next].find();
    if (!window || !window->IsShown())
        return;
    // Played from the event queue, not from this timer: a key may open a
    // modal window whose loop must see the timer again for the next step.
    m_busy = true;
    const Step step = m_steps[m_next++];
    wxTheApp->CallAfter([this, step] {
        if (wxTopLevelWindow* shown = step.find())
            BringToFront(*shown);
        m_played.push_back(step.what);
        step.keys();
        m_busy = false;
    });
}
