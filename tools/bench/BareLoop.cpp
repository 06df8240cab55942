/*
 * Draws one picture at many points with plain GL, in a second context on the window that is
 * current. The constructor sets up shader, texture, indices and blending once, and the context
 * keeps them, so a frame only refills the vertices and makes one draw call. `draw` does not switch
 * contexts: it has to stand between `enter` and `leave`.
 */
#include "tools/bench/BareLoop.h"

#include "host/CommandLine.h"

using namespace vx;

namespace {

// `corner` carries the position in xy and the place in the picture in zw. The scale of 2 / size
// maps pixels to -1 to 1: on a width of 640, x = 320 becomes 320 * 2 / 640 - 1 = 0.
const char* const VERTEX_SHADER = R"(
    attribute vec4 corner;
    uniform vec2 scale;
    varying vec2 source;
    void main() {
        gl_Position = vec4(corner.xy * scale - 1.0, 0.0, 1.0);
        source = corner.zw;
    })";

const char* const FRAGMENT_SHADER = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 source;
    void main() { gl_FragColor = texture2D(picture, source); })";

void useShaders(Size screen) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, code] : {std::pair(GL_VERTEX_SHADER, VERTEX_SHADER),
                                     std::pair(GL_FRAGMENT_SHADER, FRAGMENT_SHADER)}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &code, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding takes effect only at the next link, so it comes first. Slot 0 is the one that the
    // constructor feeds.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "scale"), 2 / screen.width, 2 / screen.height);
}

void usePicture(const Image& picture) {
    // The default filter expects mipmaps, and without them the texture would be incomplete. GLES2
    // also asks for clamping where a size is no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
}

void useIndices(std::size_t quadCount) {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < 4 * quadCount; first += 4) {
        // Two triangles share corners 1 and 2; the second quad gives 4, 5, 6, 6, 5, 7. Indices of
        // 16 bits reach 65536 corners, or 16384 quads.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace

BareLoop::BareLoop(const Image& picture, std::size_t quadCount, Size screen)
    : half{picture.width / 2.0f, picture.height / 2.0f}, vertices(4 * quadCount) {
    // Creating the context has also made it current, so the setup below goes to it and not to the
    // engine's.
    if (!context) throw StartError("there is no second GL context");
    useShaders(screen);
    usePicture(picture);
    useIndices(quadCount);
    // No array buffer is bound, so GL reads straight from `vertices` at each draw. The vector must
    // keep its size and storage from here on.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    glEnableVertexAttribArray(0);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    leave();
}

BareLoop::~BareLoop() {
    SDL_GL_DeleteContext(context);
}

// Takes at most `quadCount` points, as the vertices and indices were sized for that many. Fewer
// are fine, since the draw call counts only the points given.
void BareLoop::draw(std::span<const Vec2> middles) {
    Vertex* next = vertices.data();
    for (const Vec2 middle : middles) {
        const Vec2 low = middle - half;
        const Vec2 high = middle + half;
        *next++ = {low.x, low.y, 0, 1};
        *next++ = {high.x, low.y, 1, 1};
        *next++ = {low.x, high.y, 0, 0};
        *next++ = {high.x, high.y, 1, 0};
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, 6 * middles.size(), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
}
