#pragma once

#include <string>
#include <vector>

namespace qs {

/// A program on the PATH and its arguments. No shell ever reads them.
using CommandLine = std::vector<std::string>;

/// Runs a program to its end and gives what it printed, in the C locale; empty when it cannot be started.
std::string OutputOf(const CommandLine& command);

/// Starts a program that lives on by itself. False when it cannot be started.
bool Launch(const CommandLine& command);

}  // namespace qs
