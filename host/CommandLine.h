#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"

/// Why a program cannot start, in words for its user.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A program's options: declare them, then `parse`. Everything here throws `StartError`.
class CommandLine {
public:
    using Reader = std::function<void(const std::string& value)>;

    void flag(const std::string& name, bool& isGiven) { flags[name] = &isGiven; }
    void option(const std::string& name, Reader read) { options[name] = std::move(read); }
    /// Takes the arguments of `main`, the program's name first.
    void parse(std::span<char*> arguments) const;

    /// "640x960"
    static vx::Size toSize(const std::string& text);
    static long toNumber(const std::string& text, long least, long most);

private:
    std::map<std::string, bool*> flags;
    std::map<std::string, Reader> options;
};

/// Runs a program's body. An exception becomes one line on standard error, and a failing status.
int runProgram(const char* name, const std::function<int()>& body);
