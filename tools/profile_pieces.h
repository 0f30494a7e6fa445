#pragma once

#include "framework/command.h"
#include "framework/settings_record.h"

// Command-line pieces that colprof and collink take alike.

// The switch alone, when the flag is set.
inline void AppendFlag(Command& command, const SettingsRecord& r, const char* name, IntField flag)
{
    if (r.IsSet(flag))
        command.Option(name);
}

// The switch followed by the quoted text, when the text is not empty.
inline void AppendQuoted(Command& command, const SettingsRecord& r, const char* name, TextField field)
{
    if (!r.Get(field).empty())
        command.Quoted(name, r.Get(field));
}

// The texts written into the new profile's header.
struct ProfileTexts {
    TextField manufacturer, model, description, copyright;
};

inline void AppendProfileTexts(Command& command, const SettingsRecord& r, const ProfileTexts& texts)
{
    AppendQuoted(command, r, "-A", texts.manufacturer);
    AppendQuoted(command, r, "-M", texts.model);
    AppendQuoted(command, r, "-D", texts.description);
    AppendQuoted(command, r, "-C", texts.copyright);
}
