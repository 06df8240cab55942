#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/TrueTypeFont.h"
#include "engine/render/Texture.h"

namespace vx {

/// Texts that a screen is about to show, laid out and painted ahead on a worker thread, so that
/// the label which first shows one spends its step on neither. Each is there for one showing.
class TextCache {
public:
    struct Text {
        TextBlock block;
        RefPtr<Texture> texture;
    };

    /// Unless it is there or on its way. A missing font is left to the label, which logs it.
    void prepare(const TextStyle& style, const std::string& text);
    /// The text once it is ready, or null.
    const Text* find(const TextStyle& style, const std::string& text) const;
    /// The same, which the cache then lets go of.
    std::optional<Text> take(const TextStyle& style, const std::string& text);
    /// Drops the texts that no label has taken. Those on their way are forgotten with their
    /// requests, when the loader stops.
    void removeUnused();

private:
    class Coming;

    std::unordered_map<std::string, Text> ready;
    std::unordered_set<std::string> coming;
};

TextCache& texts();

}  // namespace vx
