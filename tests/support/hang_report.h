#pragma once

// A test process still running this long after it started is hung: it then
// writes the stacks of its threads and of the programs it started to the
// standard error stream, where the test's log keeps them. The test's time
// limit still ends it. Does nothing where the platform has no debugger to
// ask, or with 0 seconds.
void ReportStacksIfStillRunningAfter(int seconds);
