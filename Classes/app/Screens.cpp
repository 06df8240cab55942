#include "Classes/app/Screens.h"

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"

void releaseUnusedPictures() {
    vx::frames().removeUnused();
    vx::textures().removeUnused();
    vx::texts().removeUnused();
    vx::audio().releaseUnusedEffects();
}
