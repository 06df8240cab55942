#pragma once

#include <vector>

#include "Classes/libs/SingleTon.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

/// Offers the back key to the registered `KeypadDelegate`s, newest first, until one handles it. It
/// does so when the key goes down and again when it comes up.
class KeypadDispatchCenter : public vx::Ref, public SingleTon<KeypadDispatchCenter> {
public:
    /// Keeps the object alive until it is removed.
    void addDelegate(vx::Ref* object);
    void removeDelegate(vx::Ref* object);

    virtual void keyBackClicked();
    virtual void keyMenuClicked() {}

private:
    friend SingleTon;
    KeypadDispatchCenter();

    std::vector<vx::RefPtr<vx::Ref>> delegates;
    std::vector<vx::Subscription> keyboardListener;
};
