/*
 * Turns a layout description into a tree of widgets. Loading reads the description, refuses one
 * with too many widgets, adds its sprite sheets and then builds from the root down, with one
 * builder function for each type. Preparing walks the same description earlier, hands texts to the
 * text cache and leaves the parsed description in a shared map, from which the next load takes it.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/assets/Field.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextCache.h"
#include "engine/core/Immortal.h"
#include "engine/render/View.h"
#include "engine/storage/Files.h"
#include "engine/ui/BitmapTextWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextWidget.h"

namespace vx {
namespace {

/// Makes a widget of one type. The size is the one that the layout gives it, if any.
using Builder = Widget* (*)(const Field& description, std::optional<Size> size);

/// For something that has logged its own line when it is null.
template <class T>
T& required(T* dependency) {
    // The exception leaves the whole build, so one missing frame fails the layout and not just its
    // own widget.
    if (!dependency) throw BadDependency();
    return *dependency;
}

SpriteFrame* readFrame(const Field& name) {
    return &required(frames().get(name.text()));
}

Widget* buildPanel(const Field&, std::optional<Size>) {
    return Widget::create();
}

template <std::derived_from<ImageView> T>
T* makePicture(const Field& description) {
    T* widget = make<T>();
    widget->setFrame(readFrame(description["frame"]));
    if (const Field slice = description["slice"]; slice.exists()) {
        const std::vector<float> borders = slice.numbers(4);
        // No size has been given to the widget yet, so this is the size of the frame set above.
        const Size whole = widget->getContentSize();
        // The order is left, top, right, bottom. On a frame of 100 by 60, the borders 40, 10, 60,
        // 10 just fit, because 40 + 60 does not exceed 100.
        if (std::ranges::min(borders) < 0 || borders[0] + borders[2] > whole.width ||
            borders[1] + borders[3] > whole.height)
            slice.fail("does not fit the frame");
        widget->setBorders({borders[0], borders[1], borders[2], borders[3]});
    }
    widget->setStretched(description["stretch"].boolean(true));
    return widget;
}

template <class T>
Widget* buildPicture(const Field& description, std::optional<Size>) {
    return makePicture<T>(description);
}

Widget* buildCheckBox(const Field& description, std::optional<Size>) {
    auto* box = makePicture<CheckBox>(description);
    // The picture already set from `frame` becomes the unchecked one, so only the checked frame is
    // read here.
    box->setFrames(box->getFrame(), readFrame(description["checkedFrame"]));
    box->setChecked(description["checked"].boolean(false));
    return box;
}

Widget* buildLoadingBar(const Field& description, std::optional<Size>) {
    auto* bar = makePicture<LoadingBar>(description);
    bar->setPercent(description["percent"].numberIn(0, LoadingBar::FULL, LoadingBar::FULL));
    return bar;
}

// Used both to prepare a text and to build it, so the two work from the same reading of the
// description. Without a size the wrap width is 0.
TextStyle readTextStyle(const Field& description, std::optional<Size> size) {
    constexpr float LARGEST_FONT = 512;
    constexpr float THICKEST_OUTLINE = 64;
    using Align = TextStyle::Align;
    return {
        .fontFile = description["font"].text(),
        .fontSize = description["fontSize"].numberIn(1, LARGEST_FONT),
        .color = description["color"].color(WHITE),
        .align = description["align"].choice<Align>(
            {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}},
            Align::Center),
        .wrapWidth = size ? size->width : 0,
        .outline = description["outline"].numberIn(0, THICKEST_OUTLINE, 0),
        .outlineColor = description["outlineColor"].color(BLACK),
    };
}

Widget* buildText(const Field& description, std::optional<Size> size) {
    constexpr float LARGEST_TEXT_AREA = 1024 * 1024;
    using Align = TextStyle::Align;
    const TextStyle style = readTextStyle(description, size);
    const std::string text = description["text"].text();
    TrueTypeLabel* label = TrueTypeLabel::create(style, text);
    // The font has logged its loss. One text that cannot be shown must not cost the screen its
    // buttons.
    if (!label) return make<TextWidget>(text);
    // The area is that of the text as laid out: 2048 by 512 is exactly the limit and passes, 2048
    // by 513 does not.
    if (label->getContentSize().area() > LARGEST_TEXT_AREA)
        description["text"].fail("is too large");
    // The widget puts the label's anchor on the same point of itself, so in a widget wider than
    // its text a left-aligned text keeps to the left edge.
    if (style.align != Align::Center)
        label->setAnchor(style.align == Align::Left ? anchor::LEFT : anchor::RIGHT);
    return make<TextWidget>(*label);
}

Widget* buildBitmapText(const Field& description, std::optional<Size>) {
    const std::string font = description["font"].text();
    return make<BitmapTextWidget>(required(BitmapLabel::create(font, description["text"].text())));
}

Widget* buildScrollView(const Field& description, std::optional<Size>) {
    auto* scrollView = make<ScrollView>();
    scrollView->setInnerSize(description["innerSize"].size());
    return scrollView;
}

// The size to force on a widget, or none to let it follow its content. `fill` wins over `size`.
std::optional<Size> readSize(const Field& description, Size parentSize) {
    if (description["fill"].boolean(false)) return parentSize;
    if (!description["size"].exists()) return std::nullopt;
    return description["size"].size();
}

// Builds one widget and, by calling itself, those below it. Children come last because their
// `fill` and `pin` are measured against their holder, which must have its size by then.
Widget* build(const Field& description, Size parentSize) {
    const auto builder = description["type"].choice<Builder>({
        {"panel", buildPanel},
        {"image", buildPicture<ImageView>},
        {"button", buildPicture<Button>},
        {"checkBox", buildCheckBox},
        {"text", buildText},
        {"bitmapText", buildBitmapText},
        {"scrollView", buildScrollView},
        {"loadingBar", buildLoadingBar},
    });
    const std::optional<Size> size = readSize(description, parentSize);
    // The builder needs the size as well, since a text takes its wrap width from it before it is
    // laid out.
    Widget* widget = builder(description, size);
    // Done after the builder, so that the given size replaces the one taken from the frame or
    // text.
    if (size) widget->setContentSize(*size);
    widget->setName(description["name"].text(""));
    // `pin` is a fraction of the parent's size and `position` an offset from there. In a parent of
    // 400 by 300, pin 0.5, 1 and position 10, -20 give 210, 280.
    widget->setPosition(parentSize.at(description["pin"].vec2(Vec2{})) +
                        description["position"].vec2(Vec2{}));
    widget->setAnchor(description["anchor"].vec2(anchor::MIDDLE));
    widget->setRotation(description["rotation"].number(0));
    widget->setScale(description["scale"].vec2(Vec2{1, 1}));
    widget->setOpacity(description["opacity"].integerIn(0, 255, 255));
    widget->setVisible(description["visible"].boolean(true));
    // Without `touch` the widget keeps what its constructor chose, such as on for a button and off
    // for a panel.
    widget->setTouchEnabled(description["touch"].boolean(widget->isTouchEnabled()));

    auto* scrollView = dynamic_cast<ScrollView*>(widget);
    // What a scroll view holds must go into its inner area, or it would not move with the
    // scrolling.
    Widget* holder = scrollView ? scrollView->getInnerArea() : widget;
    for (const Field& child : description["children"].items())
        holder->addChild(build(child, holder->getContentSize()));
    return widget;
}

/// Only where the layout gives the size that a text is broken to, if any: a text that fills a
/// picture is left to be laid out when it is built.
void prepareTexts(const Field& description, std::optional<Size> parentSize,
                  const std::map<std::string, std::string>& setTexts) {
    const bool fills = description["fill"].boolean(false);
    const std::optional<Size> size = fills ? parentSize : readSize(description, Size{});
    // Ends the walk for this whole branch, children included. Their texts are laid out when they
    // are built.
    if (fills && !parentSize) return;
    if (description["type"].text("") == "text") {
        // The screen's text goes before the layout's, so that the text prepared is the one to be
        // shown.
        const auto set = setTexts.find(description["name"].text(""));
        texts().prepare(readTextStyle(description, size),
                        set != setTexts.end() ? set->second : description["text"].text());
    }
    for (const Field& child : description["children"].items()) prepareTexts(child, size, setTexts);
}

/// Layouts read to prepare their texts, each kept for the one build that follows, so that the
/// step which shows the screen or popup neither reads nor parses it. By the whole path, so that
/// another folder of resources is read anew.
std::unordered_map<std::string, Field>& readAhead() {
    static Immortal<std::unordered_map<std::string, Field>> layouts;
    return *layouts;
}

Field readLayout(const std::string& file) {
    const auto kept = readAhead().find(files().getFullPath(file));
    if (kept == readAhead().end()) return Field::load(file);
    // Moved out first, because the erase destroys the entry. With the entry gone, a further load
    // reads the file again unless it has been prepared anew.
    Field layout = std::move(kept->second);
    readAhead().erase(kept);
    return layout;
}

// A widget counts itself and those below it: a panel with two images makes 3.
int countWidgets(const Field& description) {
    int count = 1;
    for (const Field& child : description["children"].items()) count += countWidgets(child);
    return count;
}

}  // namespace

Widget* loadLayout(const std::string& file) {
    constexpr int MOST_WIDGETS = 300;
    return readAsset(file, [&] {
        const Field layout = readLayout(file);
        // Counted on the description, before any sheet is added or widget made. 300 widgets pass
        // and 301 do not.
        if (countWidgets(layout["root"]) > MOST_WIDGETS) throw BadAsset("has too many widgets");
        // The sheets come before the build, which looks up frames by name.
        for (const Field& sheet : layout["sheets"].items()) {
            if (!frames().addSheet(sheet.text())) throw BadDependency();
        }
        return build(layout["root"], view().getWindowSize());
    });
}

void prepareLayoutTexts(const std::string& file,
                        const std::map<std::string, std::string>& setTexts) {
    readAsset(file, [&] {
        const Field layout = Field::load(file);
        prepareTexts(layout["root"], view().getWindowSize(), setTexts);
        // Reached only when no text has thrown, so a layout that fails here is not kept. Preparing
        // the same file twice replaces the earlier entry.
        readAhead().insert_or_assign(files().getFullPath(file), layout);
        return true;
    });
}

}  // namespace vx
