// The simulator's Displays chain as data: targen's target, dispread's
// readings of the simulated display, and the profile colprof fits to them,
// checked. Runs the simulator's programs; no display.
#include <vector>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "app/profile_check/profile_check.h"
#include "framework/executable_name.h"
#include "support/icc_samples.h"
#include "support/temp_folder.h"

namespace {

// Runs one of the simulator's programs in the folder, as the chain does.
int RunSimulator(const TempFolder& folder, const std::vector<std::string>& arguments)
{
    const std::string program = ExecutablePath(TOOLSIM_BIN_DIR, arguments.front()).GetFullPath().utf8_string();
    std::vector<const char*> argv{program.c_str()};
    for (std::size_t i = 1; i < arguments.size(); ++i)
        argv.push_back(arguments[i].c_str());
    argv.push_back(nullptr);
    wxExecuteEnv environment;
    environment.cwd = folder.Path();
    wxGetEnvMap(&environment.env);
    return static_cast<int>(wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr, &environment));
}

}  // namespace

TEST(SimulatorCheck, TheFittedProfileComesCloseToItsOwnMeasurementsAndSrgbDoesNot)
{
    TempFolder folder;
    // The command lines of the Displays chain with its dialogs' defaults.
    ASSERT_EQ(RunSimulator(folder, {"targen", "-v", "-d3", "tintradisplay"}), 0);
    ASSERT_EQ(RunSimulator(folder, {"dispread", "-v", "-yc", "-p0.50,0.50,1.00", "-K", "tintradisplay"}), 0);
    ASSERT_EQ(RunSimulator(
                  folder, {"colprof", "-v", "-qm", "-L100", "-al", "-iD50", "-o1931_2", "-tp", "-Ts", "tintradisplay"}),
              0);

    const MeasurementReadResult read = ReadMeasurementFile(folder.File("tintradisplay.ti3"));
    ASSERT_TRUE(read.file) << read.error;
    EXPECT_EQ(read.file->patches.size(), 64u) << "targen's default grid";
    EXPECT_EQ(read.file->measuredAs, "XYZ");

    const CheckOutcome own = CheckProfile(folder.File("tintradisplay.icm"), *read.file);
    ASSERT_TRUE(own.result) << own.error;
    // Close, but not exact: the display's black and the instrument's noise
    // are beyond a matrix and three gammas.
    EXPECT_GT(own.result->deltaE00.average, 0.05);
    EXPECT_LT(own.result->deltaE00.average, 1.0);
    EXPECT_LT(own.result->deltaE00.maximum, 2.5);

    folder.WriteFile("srgb.icc", [] {
        const IccSamples::Bytes bytes = IccSamples::Srgb();
        return std::string(bytes.begin(), bytes.end());
    }());
    const CheckOutcome srgb = CheckProfile(folder.File("srgb.icc"), *read.file);
    ASSERT_TRUE(srgb.result) << srgb.error;
    EXPECT_GT(srgb.result->deltaE00.average, 3.0);
    EXPECT_GT(srgb.result->deltaE00.average, 10 * own.result->deltaE00.average);

    RecordProperty("own_average", std::to_string(own.result->deltaE00.average));
    RecordProperty("own_maximum", std::to_string(own.result->deltaE00.maximum));
    RecordProperty("srgb_average", std::to_string(srgb.result->deltaE00.average));
    RecordProperty("srgb_maximum", std::to_string(srgb.result->deltaE00.maximum));
}
