#pragma once

#include <iosfwd>

#include "tools/Driver.h"

/// Reads one command a line until the input ends, and answers each with one line of JSON.
void answerCommands(Driver& driver, std::istream& commands, std::ostream& answers);
