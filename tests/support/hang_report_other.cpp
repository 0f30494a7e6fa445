// No debugger to ask for the stacks here.
#include "support/hang_report.h"

void ReportStacksIfStillRunningAfter(int) {}
