#pragma once

#include <functional>
#include <utility>

#include <wx/testing.h>

// Runs the check on the dialog of type T that is shown modally, instead of
// showing it; the check returns the code the showing ends with.
template <class T>
class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>> {
public:
    explicit ExpectDialog(std::function<int(T&)> check) : m_check(std::move(check)) {}

protected:
    int OnInvoked(T* dialog) const override { return m_check(*dialog); }

private:
    std::function<int(T&)> m_check;
};
