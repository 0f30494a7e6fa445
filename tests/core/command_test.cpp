/*
 * Checks that a command keeps two views in step while it is built: the text shown to the user and
 * the argument list. Each test builds a command piece by piece and compares both, as quotes appear
 * in the text but not in the arguments. The last tests cover the formatting helper and the option
 * tables that feed a command.
 */
#include <gtest/gtest.h>

#include "framework/command.h"

using Args = std::vector<std::string>;

TEST(Command, DisplayTextAndArgumentsDescribeTheSamePieces)
{
    Command command("/opt/tintra bin/dispcal");
    command.Option("-v")
        .Option(Format("-p%.2f,%.2f,%.2f", 0.5, 0.5, 1.0))
        .Quoted("-u", "my \"old\" cal.icm")
        .Words({"-kp", "0.00", "0.10"})
        .Quoted("", "out file");
    // A quoted value gets quotes around it in the text, and its own inner quotes are left as they
    // are. In the arguments it is joined to its flag without the outer quotes, so the blanks
    // inside do not split it.
    EXPECT_EQ(command.DisplayText(),
              "/opt/tintra bin/dispcal -v -p0.50,0.50,1.00 -u\"my \"old\" cal.icm\" -kp 0.00 0.10 \"out file\"");
    EXPECT_EQ(command.Arguments(),
              (Args{"/opt/tintra bin/dispcal", "-v", "-p0.50,0.50,1.00", "-umy \"old\" cal.icm", "-kp", "0.00", "0.10",
                    "out file"}));
}

TEST(Command, FreeTextIsShownAsTypedAndSplitAtBlanks)
{
    struct Case {
        std::string text;
        std::string display;
        Args arguments;
    };
    // The text is shown exactly as typed, while the arguments lose their quotes. An empty pair of
    // quotes still gives an empty argument, and an open quote runs to the end. Variables,
    // wildcards and backslashes pass through unchanged, as no shell expands them.
    const Case cases[] = {
        {"", "p -d4", {"p", "-d4"}},
        {" -D1", "p -d4 -D1", {"p", "-d4", "-D1"}},
        {"5 -D2", "p -d45 -D2", {"p", "-d45", "-D2"}},  // no leading blank: joined to -d4
        {" -D \"a b\"  c", "p -d4 -D \"a b\"  c", {"p", "-d4", "-D", "a b", "c"}},
        {" x\"y z\"w", "p -d4 x\"y z\"w", {"p", "-d4", "xy zw"}},
        {" \"\"", "p -d4 \"\"", {"p", "-d4", ""}},
        {" \"open", "p -d4 \"open", {"p", "-d4", "open"}},
        {" $HOME *.ti1 a\\b", "p -d4 $HOME *.ti1 a\\b", {"p", "-d4", "$HOME", "*.ti1", "a\\b"}},
    };
    for (const Case& c : cases) {
        Command command("p");
        command.Option("-d4").FreeText(c.text);
        EXPECT_EQ(command.DisplayText(), c.display) << "text [" << c.text << "]";
        EXPECT_EQ(command.Arguments(), c.arguments) << "text [" << c.text << "]";
    }
}

TEST(Command, FreeTextRightAfterTheProgramNeverJoinsIt)
{
    struct Case {
        std::string text;
        std::string display;
        Args arguments;
    };
    // After an option, text without a leading blank joins it, but here a blank is put in so that
    // the program's name stays whole. A leading blank or tab of the text's own already does this.
    const Case cases[] = {
        {"-xA", "p -xA", {"p", "-xA"}},
        {"\x10 -y", "p \x10 -y", {"p", "\x10", "-y"}},
        {"\"a b\"c", "p \"a b\"c", {"p", "a bc"}},
        {" -xA", "p -xA", {"p", "-xA"}},  // its own blank: nothing added
        {"\t-xA", "p\t-xA", {"p", "-xA"}},
    };
    for (const Case& c : cases) {
        Command command("p");
        command.FreeText(c.text);
        EXPECT_EQ(command.DisplayText(), c.display) << "text [" << c.text << "]";
        EXPECT_EQ(command.Arguments(), c.arguments) << "text [" << c.text << "]";
    }
}

TEST(Command, FormatHasNoLengthLimit)
{
    const std::string path(3000, 'a');
    // 3000 characters plus the blank and two quotes make 3003.
    EXPECT_EQ(Format(" \"%s\"", path.c_str()).size(), 3003u);
    EXPECT_EQ(Format("-B%.2f", double(2)), "-B2.00");
}

TEST(Command, ChoiceTablesAddOnlyPositionsTheyHave)
{
    const ChoiceEntry table[] = {{"None", ""}, {"One", "-x1"}};
    // Only positions 0 and 1 exist. Position 0 has an empty option, which adds nothing, not even a
    // blank; -1, 2 and 99 lie outside the table and are ignored.
    for (int position : {-1, 0, 1, 2, 99}) {
        Command command("p");
        AppendChoice(command, table, position);
        EXPECT_EQ(command.DisplayText(), position == 1 ? "p -x1" : "p") << position;
    }
    EXPECT_EQ(ChoiceLabels(table), (std::vector<const char*>{"None", "One"}));
}
