#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vx {

/// A picture that GL can draw. It may safely outlive the GL context, and then draws nothing.
class Texture : public Ref {
public:
    /// An image with premultiplied alpha. Any thread can make one, and so spare the main one.
    ///
    /// A large opaque picture, such as a background, is kept in 16 bits a pixel (5 of red, 6 of
    /// green, 5 of blue), dithered so that its gradients do not band, and takes half the memory;
    /// its `image` then keeps its size and loses its pixels. A canvas that GL draws into is never.
    struct Pixels {
        enum class Use { Picture, Canvas };
        /// Of fewer pixels than this, a picture is not worth its loss of colour.
        static constexpr int LEAST_PACKED_PIXELS = 512 * 512;

        Pixels(Image straight, Use use = Use::Picture);

        /// What the pixels take in memory.
        std::size_t getBytes() const;
        /// What all pixels alive take, on every thread: those decoded for textures still to come,
        /// and any that are kept once their texture is made.
        static std::size_t getLiveBytes();

        Image image;
        bool opaque = true;
        std::vector<std::uint16_t> packed;

    private:
        /// Adds the bytes of one `Pixels` to those alive, as it is made, copied, moved and gone.
        class Tally {
        public:
            Tally() = default;
            Tally(const Tally& other) { set(other.bytes); }
            Tally(Tally&& other) noexcept : bytes(std::exchange(other.bytes, 0)) {}
            Tally& operator=(const Tally& other) {
                set(other.bytes);
                return *this;
            }
            Tally& operator=(Tally&& other) noexcept {
                set(0);
                bytes = std::exchange(other.bytes, 0);
                return *this;
            }
            ~Tally() { set(0); }

            void set(std::size_t value);

        private:
            std::size_t bytes = 0;
        };
        Tally tally;
    };

    explicit Texture(const Pixels& pixels);
    /// One that no cache knows of.
    static Texture* create(const Pixels& pixels) { return make<Texture>(pixels); }

    Size getSize() const { return size; }
    bool isOpaque() const { return opaque; }
    /// The `Quad::source` of these pixels, which count from the top left.
    Rect toSource(const Rect& pixels) const;
    /// Switches to nearest-neighbour sampling, under which tiles meet without a seam.
    void setAliased();

    /// Makes it GL's current texture; false when its context is gone, or while it is set aside.
    bool bind() const;
    unsigned getName() const { return name; }

    /// The picture file that the pixels came from, if any.
    void setSource(std::string path) { source = std::move(path); }
    const std::string& getSource() const { return source; }
    /// Lets GL's copy of the pixels go, for as long as nothing shows them, if they came from a
    /// file. Until `restore` brings them back it draws nothing.
    void setAside();
    bool isSetAside() const { return setAsideNow; }
    /// Takes back the pixels of a texture set aside, decoded from its file again.
    void restore(const Pixels& pixels);

    /// The memory that all textures hold.
    static std::size_t getTotalBytes();

protected:
    ~Texture() override;

private:
    void upload(const Pixels& pixels);
    bool hasContext() const;
    std::size_t getBytes() const;

    Size size;
    bool opaque;
    /// In 16 bits a pixel.
    bool packed;
    int contextId;
    bool aliased = false;
    std::string source;
    unsigned name = 0;
    bool setAsideNow = false;
};

}  // namespace vx
