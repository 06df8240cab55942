#pragma once

/// Something that may want the back key.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    /// True when it has handled the key, which then goes no further.
    virtual bool onBackKeyDown() { return false; }
};
