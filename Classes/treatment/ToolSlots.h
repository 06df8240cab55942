#pragma once

#include "Classes/libs/kfr_extends/BQWidgetLayer.h"

class CustomLevelLayer;

// What the popups that list a level's tools have in common.

/// Shows each counted tool of the level in the popup's image `prefix`_n, and hides the slots that
/// are left over. Returns how many slots are in use.
int fillToolSlots(const namespaceBQ::BQWidgetLayer& popup, const char* prefix,
                  const CustomLevelLayer& level);

/// The done mark of a slot, counted from 1, or null.
vx::Widget* findDoneMark(const namespaceBQ::BQWidgetLayer& popup, int slot);

void playPopupButtonSound(const vx::Widget& button);
