/*
 * Brings the game from launch to the home scene and pauses and resumes it with the application.
 * onLaunch sets up the screen, shows the logo and leaves it to the logo's callback to enter the
 * home scene. The background and foreground handlers mirror each other over the loop and the
 * music.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/HeldFiles.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/StudioLoadingLayer.h"
#include "Classes/clinic/HomeScene.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/services/AdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

using namespace vx;

SurfaceFormat AppDelegate::getSurfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::setUpScreen() {
    constexpr Size DESIGN_BOX{640, 960};
    // A view that is open already is kept, and the format asked for here then plays no part.
    if (!view().isOpen() && !view().open({.title = "XXX", .format = getSurfaceFormat()}))
        return false;
    Engine::get().setShowStatistics(false);
    AdapterScreen::getInstance()->setUpScreenAdapter(DESIGN_BOX.width, DESIGN_BOX.height);
    Engine::get().setFrameInterval(1.0 / 60);
    // Every screen, once it has come, lets go of what only the screen before it used.
    stage().setOnChangeEnd(releaseUnusedFiles);
    return true;
}

bool AppDelegate::onLaunch() {
    constexpr float LOGO_FADE_SECONDS = 2.0f;
    constexpr float LOGO_SECONDS = 5.0f;
    if (!setUpScreen()) return false;
    StudioLoadingLayer* logo = StudioLoadingLayer::create();
    logo->setDisplayTime(LOGO_SECONDS);
    // The callback captures this, so the delegate has to outlive the logo.
    logo->completionCallback = [this] { enterHomeScene(); };
    stage().replace(Scene::createWith(logo), LOGO_FADE_SECONDS);
    // The end of a scene change runs releaseUnusedFiles, which spares what is in use or held, so
    // the preload is given the logo's heldFiles.
    HomeScene::preload(logo->heldFiles);
    return true;
}

void AppDelegate::enterHomeScene() {
    stage().replace(HomeScene::createScene());
}

void AppDelegate::onEnterBackground() {
    notifications().post(APPLICATION_ENTER_BACKGROUND);
    Engine::get().stopLoop();
    audio().pauseMusic();
}

void AppDelegate::onEnterForeground() {
    notifications().post(APPLICATION_ENTER_FOREGROUND);
    Engine::get().startLoop();
    audio().resumeMusic();

    // The cover is added only when no full-screen ad or splash is up and the running scene has no
    // child of that name; before the first scene there is nothing to cover.
    if (AdsManager::getInstance()->isFullScreenShowing()) return;
    if (SplashScreen::isSplashScreenExist()) return;
    Scene* scene = stage().getRunningScene();
    if (scene && !scene->getChildByName(SplashScreen::NAME)) SplashScreen::addAdCover(*scene);
}
