#pragma once

#include <string>

/// A volumes file as the game writes it, with the music at a quarter and the effects muted: values
/// that no fresh file holds, so that a test can tell whether this one was read.
inline const std::string QUIET_VOLUMES = R"(<?xml version="1.0" encoding="UTF-8"?>
<BQUserDefaultRoot>
    <BQKMOLUME>0.250000</BQKMOLUME>
    <BQKSOLUME>0.000000</BQKSOLUME>
</BQUserDefaultRoot>
)";
