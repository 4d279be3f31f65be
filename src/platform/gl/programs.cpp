/*
 * Builds GPU programs from one vertex and one fragment source and hands them the parameters of a
 * draw state. The features that a state uses become a text of #define lines, which is both put
 * before the sources and used as the key of the finished program. A combination is compiled and
 * linked when it is first used, then kept until the owner is destroyed. Selecting a program and
 * setting its uniforms go together, as GL sets uniforms on the program in use. All of it needs a
 * current GL context.
 */
#include "platform/gl/programs.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>

namespace mj {
namespace {

// Neither source may start with a #version line: the defines are put in front, and GLSL ES allows
// nothing but comments and white space before #version.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_tex_coord;
attribute vec4 a_color;
uniform mat3 u_mvp_matrix;
varying vec2 v_uv;
varying vec4 v_color;
#if defined(SHAPE) || defined(FLASH) || defined(FROST)
uniform mat3 u_to_box;
varying vec2 v_box;
#endif

void main() {
    gl_Position = vec4((u_mvp_matrix * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_uv = a_tex_coord;
    v_color = a_color;
#ifdef POINTS
    gl_PointSize = 1.0;
#endif
#if defined(SHAPE) || defined(FLASH) || defined(FROST)
    v_box = (u_to_box * vec3(a_position, 1.0)).xy;
#endif
}
)";

// Texels and results are premultiplied by their alpha.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D texture0;
uniform sampler2D u_shape;
uniform vec4 u_shape_region;
uniform vec4 u_color;
uniform vec4 o_color;
uniform float u_amount;
uniform float u_scale;
uniform vec4 u_bar_color;
varying vec2 v_uv;
varying vec4 v_color;
#if defined(SHAPE) || defined(FLASH) || defined(FROST)
varying vec2 v_box;
#endif

#if defined(BLUR_VERTICAL)
vec4 taps(float k) {
    vec2 d = vec2(0.0, k * u_amount);
    return texture2D(texture0, v_uv - d) + texture2D(texture0, v_uv + d);
}
vec4 texel() {
    return texture2D(texture0, v_uv) * 0.18 + taps(1.0) * 0.15 + taps(2.0) * 0.12 + taps(3.0) * 0.09 + taps(4.0) * 0.05;
}
#elif defined(BLUR_HORIZONTAL)
vec4 taps(float k) {
    vec2 d = vec2(k * u_amount, 0.0);
    return texture2D(texture0, v_uv - d) + texture2D(texture0, v_uv + d);
}
vec4 texel() {
    return texture2D(texture0, v_uv) * 0.227027 + taps(1.384615) * 0.316216 + taps(3.230769) * 0.07027;
}
#elif defined(FLASH)
vec4 texel() {
    vec4 s = texture2D(texture0, v_uv) * v_color;
    float reach = 0.12 * u_scale;
    float along = (v_box.x + 1.0 - v_box.y) * 0.5;
    float bar = 1.0 - smoothstep(0.0, reach, abs(along - mix(-reach, 1.0 + reach, u_amount)));
    return vec4(mix(s.rgb, u_bar_color.rgb * s.a, 0.8 * bar * u_bar_color.a), s.a);
}
#elif defined(FROST)
float grain(vec2 p) {
    return fract(sin(dot(floor(p), vec2(12.9898, 78.233))) * 43758.5453);
}
vec4 texel() {
    vec4 s = texture2D(texture0, v_uv) * v_color;
    float crystals = 0.6 * grain(v_box * 140.0) + 0.4 * grain(mat2(0.8, 0.6, -0.6, 0.8) * v_box * 45.0);
    float rim = length(v_box - 0.5);
    float ice = u_amount * clamp(0.1 + 0.45 * crystals + 0.45 * rim, 0.0, 0.9);
    return vec4(mix(s.rgb, vec3(0.86, 0.94, 1.0) * s.a, ice), s.a);
}
#elif defined(PLAIN)
vec4 texel() {
    return vec4(1.0); // the white that a quad of plain colour would sample
}
#else
vec4 texel() {
    return texture2D(texture0, v_uv);
}
#endif

void main() {
    vec4 s = texel();
#ifdef MASK
    if (s.a == 0.0) discard;
#endif
#ifdef GRAY
    s.rgb = vec3(dot(s.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef OFFSET
    s = vec4(s.rgb / max(s.a, 0.001), s.a) * u_color + o_color * s.a;
    if (s.a < 0.01) discard;
    s = clamp(s, 0.0, 1.0);
    s.rgb *= s.a;
#endif
#ifdef SHAPE
    s *= texture2D(u_shape, u_shape_region.xy + clamp(v_box, 0.0, 1.0) * u_shape_region.zw).a;
#endif
#if defined(FLASH) || defined(FROST)
    gl_FragColor = s; // tinted beforehand, or the light could not show on text, whose glyphs are white
#else
    gl_FragColor = s * v_color;
#endif
}
)";

// Names are added in the fixed order of the table, so equal combinations give equal keys. A gray
// picture that raises the stencil gives "#define GRAY" and "#define MASK", each ending its line; a
// state that uses no feature gives the empty string.
std::string definesOf(const DrawState& state, bool plain) {
    const Program program = state.shading.program;
    // The four taken from `program` exclude each other, while the rest can combine with them. MASK
    // is needed because a fragment of zero alpha would still write the stencil unless the shader
    // discards it.
    const std::array<std::pair<bool, const char*>, 10> features{{
        {plain, "PLAIN"},
        {program == Program::Flash, "FLASH"},
        {program == Program::Frost, "FROST"},
        {program == Program::BlurVertical, "BLUR_VERTICAL"},
        {program == Program::BlurHorizontal, "BLUR_HORIZONTAL"},
        {state.gray, "GRAY"},
        {state.offset != ColorOffset{}, "OFFSET"},
        {state.shape.texture != nullptr, "SHAPE"},
        {state.stencil == StencilUse::Raise, "MASK"},
        {state.primitive == Primitive::Points, "POINTS"},
    }};
    std::string defines;
    for (const auto& [used, name] : features) {
        if (used) {
            defines.append("#define ").append(name).append("\n");
        }
    }
    return defines;
}

// Compile results are not checked one by one: a shader that failed to compile makes the link fail
// too, so the link status covers both stages, and their logs are gathered for the exception.
GLuint compile(const std::string& defines) {
    const GLuint program = glCreateProgram();
    std::array<char, 1024> message{};
    std::string messages;
    for (const auto& [stage, source] :
         {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kVertexSource}, {GL_FRAGMENT_SHADER, kFragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        // GL joins the two strings into one source. With null for the lengths, it reads each up to
        // its terminating zero.
        const std::array sources{defines.c_str(), source};
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        messages += message.data();
        glAttachShader(program, shader);
        // Only marks the shader for deletion while it is attached; it goes when the program is
        // deleted.
        glDeleteShader(shader);
    }
    // Attribute locations take effect at the link, so they must be bound before it. Being fixed,
    // they let the same vertex setup serve every variant.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_tex_coord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        glDeleteProgram(program);
        throw std::runtime_error("cannot build a GPU program: " + messages + message.data());
    }
    return program;
}

void setMatrix(GLint location, const Matrix& matrix) {
    // GL reads column by column, so x becomes a * x + c * y + tx. With a = 2, c = 0 and tx = 5, an
    // x of 3 gives 11. The transpose argument must be GL_FALSE in GLES 2.
    const std::array<float, 9> columns{matrix.a, matrix.b, 0, matrix.c, matrix.d, 0, matrix.tx, matrix.ty, 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, columns.data());
}

void setTint(GLint location, const Tint& tint) {
    glUniform4f(location, tint.r, tint.g, tint.b, tint.a);
}

} // namespace

Programs::~Programs() {
    for (const auto& [defines, program] : m_variants) {
        glDeleteProgram(program);
    }
}

void Programs::use(const DrawState& state, const Matrix& projection, const Rect& shapeRegion, bool plain) {
    const std::string defines = definesOf(state, plain);
    auto variant = m_variants.find(defines);
    if (variant == m_variants.end()) {
        // If compile throws, nothing has been added to the map, so the next use of this
        // combination tries to build it again.
        variant = m_variants.emplace(defines, compile(defines)).first;
    }
    const GLuint program = variant->second;
    const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
    glUseProgram(program);
    setMatrix(uniform("u_mvp_matrix"), projection);
    // The variant without features reads no uniform but the matrix and the sampler `texture0`,
    // which is never set and so keeps GL's initial value of 0, the first texture unit.
    if (defines.empty()) {
        return;
    }
    // GL ignores the parameters that a variant does not have.
    setMatrix(uniform("u_to_box"), state.toBox);
    // Samplers start at unit 0, where the picture is, so the shape's must be pointed at unit 1.
    glUniform1i(uniform("u_shape"), 1);
    glUniform4f(uniform("u_shape_region"), shapeRegion.x, shapeRegion.y, shapeRegion.width, shapeRegion.height);
    setTint(uniform("u_color"), state.offsetTint);
    // The shader adds the offset to colours that run from 0 to 1, so red, green and blue are
    // scaled down, 51 becoming 0.2. Alpha is passed as it is.
    setTint(uniform("o_color"), {state.offset.r / 255, state.offset.g / 255, state.offset.b / 255, state.offset.a});
    glUniform1f(uniform("u_amount"), state.shading.amount);
    glUniform1f(uniform("u_scale"), state.shading.scale);
    setTint(uniform("u_bar_color"), Tint::of(state.shading.color));
}

} // namespace mj
