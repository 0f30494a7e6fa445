#!/usr/bin/env python3
"""Compares the working folders of two runs of the Displays workflow, one by
the Linux program and one by the Windows program (scripts/windows-compare).

Every file must be in both. Settings files must be equal byte for byte; the
program's own settings hold each run's bin folder. Run logs, the simulator's
log and the simulator's outputs must be equal once each run's paths (the
program's folder, ".exe", the working folder) are put in common words. The
profile must be equal but for its creation date, the platform Little CMS
names in it (Apple's on Linux, Microsoft's on Windows) and the ID made from
them.

    compare_displays_runs.py LINUX_FOLDER LINUX_BIN WINDOWS_FOLDER WINDOWS_BIN
"""

import json
import os
import sys

PROGRAMS = ("dispcal", "targen", "dispread", "colprof")
APP_SETTINGS = "tintracms.cfg"
APP_RECORD_SIZE = 1032


def as_wine_sees(path):
    """A path of this machine as Windows programs under Wine name it."""
    return "Z:" + os.path.realpath(path).replace("/", "\\")


class Run:
    def __init__(self, folder, bin_folder, windows):
        self.path = folder
        self.folder = as_wine_sees(folder) if windows else folder
        self.bin = as_wine_sees(bin_folder) if windows else bin_folder
        self.windows = windows

    def read(self, name):
        with open(os.path.join(self.path, name), "rb") as f:
            return f.read()

    def programs_run(self):
        return [entry["program"] for entry in self.simulator_log() if "argv" in entry]

    def program_path(self, program):
        if self.windows:
            return self.bin.rstrip("\\") + "\\" + program + ".exe"
        return self.bin.rstrip("/") + "/" + program

    def in_common_words(self, text):
        """The text with this run's paths, as they are and as JSON writes
        them, replaced by the same words for both."""
        for program in PROGRAMS:
            path = self.program_path(program)
            text = text.replace(path, "<bin>/" + program)
            text = text.replace(json.dumps(path)[1:-1], "<bin>/" + program)
        return text

    def simulator_log(self):
        lines = []
        for line in self.read("toolsim.log").decode("latin-1").splitlines():
            entry = json.loads(line)
            if "argv" in entry:
                entry["argv"][0] = self.in_common_words(entry["argv"][0])
            if "cwd" in entry:
                assert entry["cwd"] == self.folder, (entry["cwd"], self.folder)
                entry["cwd"] = "<working folder>"
            lines.append(entry)
        return lines


def compare(linux, windows):
    problems = []
    for run in (linux, windows):
        if run.programs_run() != list(PROGRAMS):
            problems.append("the %s run ran %s, not the whole workflow" %
                            ("Windows" if run.windows else "Linux", run.programs_run()))
    names = sorted(os.listdir(linux.path))
    other = sorted(os.listdir(windows.path))
    if names != other:
        problems.append("files differ: Linux %s, Windows %s" % (names, other))
    for name in sorted(set(names) & set(other)):
        a, b = linux.read(name), windows.read(name)
        if name == APP_SETTINGS:
            for run, data in ((linux, a), (windows, b)):
                expected = (APP_RECORD_SIZE.to_bytes(4, "little") +
                            run.bin.encode("latin-1").ljust(1024, b"\0") + bytes(4))
                if data != expected:
                    problems.append("%s of the %s run does not hold its bin folder alone" %
                                    (name, "Windows" if run.windows else "Linux"))
        elif name == "toolsim.log":
            if linux.simulator_log() != windows.simulator_log():
                problems.append("toolsim.log differs:\n  %s\n  %s" %
                                (linux.simulator_log(), windows.simulator_log()))
        elif name.endswith(".cfg"):
            if a != b:
                problems.append("%s differs" % name)
        elif name.endswith(".icm") or name.endswith(".icc"):
            # the header's creation date (24-35), platform (40-43) and profile ID (84-99)
            def masked(data):
                return data[:24] + bytes(12) + data[36:40] + bytes(4) + data[44:84] + bytes(16) + data[100:]
            if masked(a) != masked(b):
                problems.append("%s differs beyond its date" % name)
        else:
            ta = linux.in_common_words(a.decode("latin-1"))
            tb = windows.in_common_words(b.decode("latin-1"))
            if ta != tb:
                problems.append("%s differs:\n  Linux:   %r\n  Windows: %r" % (name, ta, tb))
    return names, problems


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    linux = Run(argv[1], argv[2], windows=False)
    windows = Run(argv[3], argv[4], windows=True)
    names, problems = compare(linux, windows)
    for problem in problems:
        print("compare: " + problem)
    if problems:
        return 1
    print("compare: the Linux and Windows runs left the same %d files: %s" % (len(names), " ".join(names)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
