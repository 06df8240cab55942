#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/java/JavaHost.h"
#include "tests/support/EngineTest.h"

/// The bare engine, with the Java services handed over.
class BridgeTest : public EngineTest {
protected:
    /// Holds what JNI's modified UTF-8 gets wrong: a NUL, and a character beyond U+FFFF.
    const std::string awkwardText = std::string("a\0b", 3) + " é 牙 🦷";

    JavaHost java;
};
