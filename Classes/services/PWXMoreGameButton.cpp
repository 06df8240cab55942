/*
 * Shows a button whose pictures Java supplies, and keeps it hidden until they can be loaded.
 * init() registers the button as the manager's delegate, asks for a refresh and schedules a first
 * build(). If pictures are missing, build() gives up quietly, and downloadImagesFinished()
 * schedules another try. The first build that succeeds plays the entrance; later ones only renew
 * the pictures. On the big button a timer also changes the icon, walking through a list whose
 * position all buttons share.
 */
#include "Classes/services/PWXMoreGameButton.h"

#include <utility>

#include "Classes/libs/Assertion.h"
#include "Classes/libs/CallIfSet.h"
#include "engine/actions/Actions.h"
#include "engine/core/Time.h"
#include "engine/scene/ClippingNode.h"

using namespace vx;

namespace {

constexpr Size SMALL_BUTTON_SIZE{90, 96};
constexpr Size BIG_BUTTON_SIZE{103, 142};
constexpr Size ICON_SIZE{160, 160};

/// The entry of the icons list that comes next, shared by all buttons. A button starts out with
/// the first app's icon, so the changes start at the second.
std::size_t nextIconIndex = 1;

PWXMoreGameManager& manager() {
    return *PWXMoreGameManager::getInstance();
}

// A size counts as unset only when both sides are 0.
Size orDefault(Size size, Size defaultSize) {
    return size == Size{} ? defaultSize : size;
}

}  // namespace

PWXMoreGameButton* PWXMoreGameButton::create(bool small) {
    return createWith<PWXMoreGameButton>([](PWXMoreGameButton& button) { return button.init(); },
                                         small);
}

bool PWXMoreGameButton::init() {
    constexpr float ICON_SECONDS = 7;
    if (!Sprite::init()) return false;
    setVisible(false);
    // Empty sizes select the defaults. The first build comes a step later, so sizes set right
    // after create() still count for it.
    setSmallButtonSize({});
    setBigButtonSize({});
    setIconSize({});

    // The manager knows one delegate only, so from here on the previous button hears of no more
    // downloads.
    manager().setDelegate(this);
    manager().refresh();
    listenToTaps();
    // Tries without waiting for the event, as the pictures may be there from an earlier download.
    buildIn(1);
    if (!small) getTimers().every("changeIcon", ICON_SECONDS, [this](float) { changeIcon(); });
    return true;
}

PWXMoreGameButton::~PWXMoreGameButton() {
    // The button of the next screen may have taken its place already.
    if (manager().getDelegate() == this) manager().setDelegate(nullptr);
}

void PWXMoreGameButton::setSmallButtonSize(Size size) {
    smallButtonSize = orDefault(size, SMALL_BUTTON_SIZE);
}

void PWXMoreGameButton::setBigButtonSize(Size size) {
    bigButtonSize = orDefault(size, BIG_BUTTON_SIZE);
}

void PWXMoreGameButton::setIconSize(Size size) {
    iconSize = orDefault(size, ICON_SIZE);
}

void PWXMoreGameButton::setClickCall(std::function<void(PWXMoreGameButton*)> callback) {
    clickCall = std::move(callback);
}

void PWXMoreGameButton::downloadImagesFinished() {
    // On the next frame: events arrive before the timers run, so this step counts as the first.
    buildIn(2);
}

// Asks Java anew on each call. The big button needs both files, the small one just its own. A
// missing file gives nullopt, which stops build() and makes a tap do nothing.
std::optional<PWXMoreGameButton::Pictures> PWXMoreGameButton::askForPictures() const {
    Pictures pictures;
    if (!small) pictures.icon = manager().getFirstAppIconPath();
    pictures.button = small ? manager().getSmallButtonImagePath() : manager().getButtonImagePath();
    if (pictures.button.empty() || (!small && pictures.icon.empty())) return std::nullopt;
    return pictures;
}

void PWXMoreGameButton::buildIn(int steps) {
    getTimers().once("build", static_cast<float>(steps * STEP_SECONDS), [this] { build(); });
}

void PWXMoreGameButton::build() {
    const std::optional<Pictures> pictures = askForPictures();
    if (!pictures || !setFile(pictures->button)) return;
    const Size size = getButtonSize();
    // Each axis is stretched to the wanted size by itself: a picture of 206 x 284 gets the scale
    // 0.5 x 0.5 at the default 103 x 142. It has to follow setFile(), because the content size
    // depends on the picture.
    setScale({size.width / getContentSize().width, size.height / getContentSize().height});

    if (!small) {
        // The mask and the icon are added once; a later build only changes the icon's file.
        if (!icon) addIcon();
        showIcon(pictures->icon);
    }
    // exchange() returns the old value, so the first successful build goes on to the entrance and
    // the others leave here.
    if (std::exchange(cameIntoView, true)) return;
    small ? spinIntoView() : popIntoView();
}

void PWXMoreGameButton::addIcon() {
    constexpr float ICON_Y = 176;
    Sprite* stencil = Sprite::create("moregames/moregame_mask.png");
    if (!stencil) logAssertion("Can not find moregames/moregame_mask.png");

    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setAlphaThreshold(0);
    clipper->setPosition({getContentSize().width / 2, ICON_Y});
    addChild(clipper);
    icon = Sprite::create();
    clipper->addChild(icon);
}

void PWXMoreGameButton::showIcon(const std::string& path) {
    if (path.empty() || !icon->setFile(path)) return;
    // One factor, taken from the width, keeps the icon's proportions: a file 320 wide gets 0.5 at
    // the default 160. The button's own scale applies on top.
    icon->setScale(iconSize.width / icon->getContentSize().width);
}

void PWXMoreGameButton::changeIcon() {
    if (!icon) return;
    const std::vector<std::string> paths = manager().getIconsPath();
    // Checked before use, since the list may have shrunk since the last change. With three paths
    // the index runs 1, 2, 0, 1; with an empty list it falls back to 0 and the first app's icon is
    // shown.
    if (nextIconIndex >= paths.size()) nextIconIndex = 0;
    const bool listed = !paths.empty() && !paths[nextIconIndex].empty();
    showIcon(listed ? paths[nextIconIndex] : manager().getFirstAppIconPath());
    ++nextIconIndex;
}

void PWXMoreGameButton::spinIntoView() {
    constexpr float SECONDS = 0.3f;
    // Read before the scale is set to 0, as it is where the animation has to end.
    const Vec2 fullScale = getScale();
    setVisible(true);
    setRotation(-180);
    setScale(0);
    runAction(act::sequence({act::rotateTo(SECONDS, 0), act::scaleTo(SECONDS, fullScale)}));
}

void PWXMoreGameButton::popIntoView() {
    constexpr float SECONDS = 0.2f;
    const bool placed = getPosition() != Vec2{};
    // The owner places the button after creating it, so this tries again through a timer until the
    // position is set. A button left at exactly 0, 0 therefore stays hidden.
    if (!placed) return getTimers().once("awaitPlace", 0, [this] { popIntoView(); });

    // build() has made and scaled the icon by now. Only the icon grows; the button itself appears
    // at once.
    const Vec2 fullScale = icon->getScale();
    setVisible(true);
    icon->setScale(0);
    icon->runAction(act::scaleTo(SECONDS, fullScale, Ease::BackInOut));
}

void PWXMoreGameButton::listenToTaps() {
    TouchListener* listener = listenToTouch(TouchListener::Swallow::Yes, [this](Touch& touch) {
        // Returning false leaves the touch to other listeners.
        if (!isTouched(touch)) return false;
        tint(GRAY);
        return true;
    });
    listener->onEnded = [this](Touch& touch) {
        // The finger has to be lifted on the button as well, so sliding off it cancels the tap.
        if (isTouched(touch) && askForPictures()) callIfSet(clickCall, this);
        tint(WHITE);
    };
    listener->onCancelled = [this](Touch&) { tint(WHITE); };
}

bool PWXMoreGameButton::isTouched(const Touch& touch) const {
    // The listener exists from init() on, so a button that is still hidden must refuse touches
    // itself.
    if (!isVisible() || !getParent()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to those and not
    // to the button's own.
    return getBoundingBox().contains(getParent()->toLocal(touch.getLocation()));
}

void PWXMoreGameButton::tint(Color color) {
    setColor(color);
    // There is no icon on the small button, nor on the big one before its first build.
    if (icon) icon->setColor(color);
}
