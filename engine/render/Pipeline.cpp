/*
 * Builds the GL programs, the quad indices and a white texture once, then draws batches of quads
 * with them. `use` comes before `draw`: it fits the programs to the size of the target and decides
 * whether the threshold program replaces the others. The constructor needs a current GL context,
 * and `draw` relies on the index buffer and the vertex arrays that it leaves bound and enabled.
 */
#include "engine/render/Pipeline.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace vx {
namespace {

// These numbers are the attribute slots in every program, so the arrays are enabled once and fit
// whichever program is in use.
enum Attribute : GLuint { POSITION, SOURCE, TINT };

// Points become clip space with the origin at the bottom left: at a width of 400 the scale is
// 0.005, so x = 100 lands at -0.5.
const char* const VERTEX_SHADER = R"(
    attribute vec2 position;
    attribute vec2 source;
    attribute vec4 tint;
    uniform vec2 scale;
    varying vec2 pixelSource;
    varying vec4 pixelTint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        pixelSource = source;
        pixelTint = tint;
    })";

// The definitions put in front choose the variant. The threshold is compared after tinting, and an
// alpha equal to it is discarded too.
const char* const FRAGMENT_SHADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 pixelSource;
    varying vec4 pixelTint;
    void main() {
        vec4 color = texture2D(picture, pixelSource);
        #ifdef TINT
        color *= pixelTint;
        #endif
        #ifdef THRESHOLD
        if (color.a <= threshold) discard;
        #endif
        gl_FragColor = color;
    })";

void attachShader(GLuint program, GLenum kind, const char* definitions, const char* code) {
    const GLuint shader = glCreateShader(kind);
    const char* const pieces[] = {definitions, code};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here and frees it once no program holds it.
    glDeleteShader(shader);
}

GLuint buildProgram(const char* definitions) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, definitions, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, definitions, FRAGMENT_SHADER);
    // Slots take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, SOURCE, "source");
    glBindAttribLocation(program, TINT, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A shader that failed to compile makes the link fail as well, so this one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        log("cannot build the shaders: %s", reason);
    }
    return program;
}

void bindQuadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(6 * Pipeline::MOST_QUADS);
    for (std::size_t quad = 0; quad < Pipeline::MOST_QUADS; ++quad) {
        // Two triangles share the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5, 7.
        // Indices of 16 bits reach 65535, which allows at most 16384 quads.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(4 * quad + corner);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // It stays bound for good, as `draw` names no index buffer of its own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace

Pipeline::Pipeline()
    : plainProgram(buildProgram("")),
      tintProgram(buildProgram("#define TINT\n")),
      thresholdProgram(buildProgram("#define TINT\n#define THRESHOLD\n")) {
    // These are all the shaders that the game has, so the compiler's tables of built-in functions,
    // some megabytes, are of no further use. GL loads them again if a shader is ever compiled.
    glReleaseShaderCompiler();
    bindQuadIndices();
    for (const Attribute attribute : {POSITION, SOURCE, TINT}) glEnableVertexAttribArray(attribute);
    // Over an opaque pixel this leaves an opaque one, so the window never turns see-through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    // Quads without a texture sample this one white pixel, so in the tinted programs the tint
    // alone gives their colour.
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and not show white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &WHITE);
}

void Pipeline::use(Size points, std::optional<float> alphaThreshold) {
    for (const GLuint program : {plainProgram, tintProgram, thresholdProgram}) {
        // `glUniform` writes to the program in use, so each one must be made current in turn.
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "scale"), 2 / points.width, 2 / points.height);
    }
    // This relies on the threshold program being last in the loop above and therefore still
    // current.
    glUniform1f(glGetUniformLocation(thresholdProgram, "threshold"), alphaThreshold.value_or(0));
    hasThreshold = alphaThreshold.has_value();
}

// `corners` must hold at least one quad, four corners each, and no more than `MOST_QUADS` of them.
// A texture that cannot be bound skips the whole batch.
void Pipeline::draw(std::span<const Vertex> corners, const Texture* texture, Mode mode) const {
    if (!texture) glBindTexture(GL_TEXTURE_2D, whiteTexture);
    if (texture && !texture->bind()) return;
    const GLuint program = mode == Mode::Tinted ? tintProgram : plainProgram;
    // The threshold program tints as well, so it can stand in for either of the others.
    glUseProgram(hasThreshold ? thresholdProgram : program);
    (mode == Mode::Opaque ? glDisable : glEnable)(GL_BLEND);

    // Straight from memory: a buffer object would only be one more copy of what changes each frame.
    const Vertex& first = corners.front();
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(SOURCE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.source);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    // Every four corners take six indices, so 8 corners draw 12. The null is an offset into the
    // bound index buffer, and the corners need to live only until this call returns.
    glDrawElements(GL_TRIANGLES, corners.size() / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace vx
