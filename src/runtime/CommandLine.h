// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <optional>

namespace rt {
// The program's only options: "--help" prints a short French usage and
// "--version" the version, each on the standard output, before any window
// or display is opened; the exit status to end with is returned. Any other
// argument is left alone (nullopt), as the program has no command line.
std::optional<int> handleCommandLine(int argc, char** argv);
}
