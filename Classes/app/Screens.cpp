#include "Classes/app/Screens.h"

#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"

void releaseUnusedPictures() {
    vx::frames().removeUnused();
    vx::textures().removeUnused();
    vx::audio().releaseUnusedEffects();
}
