#include "engine/render/ShaderSource.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// Colours arrive as sRGB, as designers write them; light is added in linear space and the result
// written back as sRGB, since the framebuffer holds sRGB values without converting itself.
constexpr std::string_view COMMON = R"(
vec3 ToLinear(vec3 srgb) { return pow(max(srgb, vec3(0.0)), vec3(2.2)); }
vec3 ToSrgb(vec3 linear) { return pow(max(linear, vec3(0.0)), vec3(1.0 / 2.2)); }
)";

constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_tint;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_tint;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_tint = a_tint;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

constexpr std::string_view MESH_FRAGMENT = R"(
in vec3 v_normal;
in vec3 v_tint;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 albedo = ToLinear(u_color.rgb * v_tint);
    vec3 color = albedo;
    if (u_lit != 0) {
        float diffuse = max(dot(normalize(v_normal), u_lightDirection), 0.0);
        color = albedo * (u_ambientColor + u_lightColor * diffuse);
    }
    o_color = vec4(ToSrgb(color), u_color.a);
}
)";

// The sea: a flat grid lifted by the wave function, faceted by normals taken from the screen-space
// slope of the surface, tinted from near to far and lighter on the crests.
constexpr std::string_view WATER_VERTEX = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec4 u_waves[4];
uniform float u_waveSpeeds[4];
uniform int u_waveCount;
uniform float u_time;
out vec3 v_world;
out float v_height;
float WaveHeight(vec2 point) {
    float height = 0.0;
    for (int i = 0; i < 4; ++i) {
        if (i >= u_waveCount) break;
        vec4 wave = u_waves[i];
        float k = 6.28318530718 / wave.w;
        height += wave.z * sin(k * (dot(wave.xy, point) - u_waveSpeeds[i] * u_time));
    }
    return height;
}
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_height = WaveHeight(world.xz);
    world.y += v_height;
    v_world = world.xyz;
    gl_Position = u_viewProjection * world;
}
)";

constexpr std::string_view WATER_FRAGMENT = R"(
in vec3 v_world;
in float v_height;
uniform vec3 u_cameraPosition;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform vec3 u_nearColor;
uniform vec3 u_farColor;
uniform vec3 u_crestColor;
uniform vec3 u_hazeColor;
uniform vec2 u_depthRange;
uniform float u_amplitude;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 normal = normalize(cross(dFdy(v_world), dFdx(v_world)));
    vec3 toCamera = normalize(u_cameraPosition - v_world);
    if (dot(normal, toCamera) < 0.0) normal = -normal;
    float distance = length(v_world.xz - u_cameraPosition.xz);
    float depth = smoothstep(u_depthRange.x, u_depthRange.y, distance);
    vec3 albedo = mix(ToLinear(u_nearColor), ToLinear(u_farColor), depth);
    float crest = smoothstep(0.35, 1.0, v_height / max(u_amplitude, 0.001));
    albedo = mix(albedo, ToLinear(u_crestColor), crest * 0.6);
    float diffuse = max(dot(normal, u_lightDirection), 0.0);
    vec3 color = albedo * (u_ambientColor + u_lightColor * diffuse * 0.6 + 0.25);
    float glint = pow(max(dot(reflect(-u_lightDirection, normal), toCamera), 0.0), 48.0);
    color += u_lightColor * glint * 0.35;
    float haze = smoothstep(u_depthRange.y, u_depthRange.y * 3.0, distance);
    color = mix(color, ToLinear(u_hazeColor), haze * 0.55);
    o_color = vec4(ToSrgb(color), 1.0);
}
)";

// A triangle covering the screen; each pixel takes the gradient at the elevation of its view ray.
constexpr std::string_view SKY_VERTEX = R"(
out vec2 v_ndc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 0.0, 1.0);
}
)";

constexpr std::string_view SKY_FRAGMENT = R"(
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_topColor;
uniform vec3 u_horizonColor;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 nearPoint = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float t = pow(clamp(direction.y / 0.45, 0.0, 1.0), 0.7);
    o_color = vec4(mix(u_horizonColor, u_topColor, t), 1.0);
}
)";

// Vertex-coloured world geometry: rope ribbons, immediate discs, particle billboards. A corner
// coordinate other than zero rounds a quad off into a soft dot.
constexpr std::string_view COLOR_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_corner;
uniform mat4 u_viewProjection;
out vec4 v_color;
out vec2 v_corner;
void main() {
    v_color = a_color;
    v_corner = a_corner;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr std::string_view COLOR_FRAGMENT = R"(
in vec4 v_color;
in vec2 v_corner;
layout(location = 0) out vec4 o_color;
void main() {
    float edge = 1.0 - smoothstep(0.7, 1.0, length(v_corner));
    o_color = vec4(v_color.rgb, v_color.a * edge);
}
)";

// The UI, in pixels from the top-left corner. Each quad carries its own shape: the offset from its
// rectangle's centre and half size (for rounded corners and fills), the corner radius, the fill
// method, amount and origin.
constexpr std::string_view UI_VERTEX = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_fill;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
out vec4 v_fill;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_fill = a_fill;
    gl_Position = vec4(a_position.x / u_screenSize.x * 2.0 - 1.0, 1.0 - a_position.y / u_screenSize.y * 2.0, 0.0, 1.0);
}
)";

constexpr std::string_view UI_FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
in vec4 v_fill;
uniform sampler2D u_texture;
uniform int u_textureMode;
layout(location = 0) out vec4 o_color;
// Fraction of a full turn from the origin's direction to the point, in the fill's direction.
float TurnFraction(vec2 point, int origin, bool clockwise) {
    vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
    float counter = atan(start.x * point.y - start.y * point.x, dot(start, point));
    float angle = clockwise ? -counter : counter;
    return fract(angle / 6.28318530718 + 1.0);
}
void main() {
    vec4 color = v_color;
    if (u_textureMode == 1) color *= texture(u_texture, v_uv);
    else if (u_textureMode == 2) color.a *= texture(u_texture, v_uv).r;
    vec2 local = v_shape.xy;
    vec2 half_size = max(v_shape.zw, vec2(0.001));
    float radius = min(v_fill.x, min(half_size.x, half_size.y));
    if (radius > 0.0) {
        vec2 q = abs(local) - (half_size - radius);
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - outside, 0.0, 1.0);
    }
    int method = int(v_fill.y + 0.5);
    float amount = v_fill.z;
    int origin = int(v_fill.w + 0.5) % 4;
    bool clockwise = int(v_fill.w + 0.5) >= 4;
    if (method == 1 || method == 2) {
        float along = method == 1 ? local.x / half_size.x : -local.y / half_size.y;
        float f = (origin == 1 ? -along : along) * 0.5 + 0.5;
        float size = method == 1 ? half_size.x : half_size.y;
        color.a *= clamp((amount - f) * size * 2.0 + 0.5, 0.0, 1.0);
    } else if (method == 3) {
        vec2 point = vec2(local.x, -local.y);
        float f = TurnFraction(point, origin, clockwise);
        float reach = length(point) * 6.28318530718;
        color.a *= amount >= 1.0 ? 1.0 : clamp((amount - f) * reach + 0.5, 0.0, 1.0);
    }
    if (color.a <= 0.0) discard;
    o_color = color;
}
)";

constexpr std::array<ShaderSource, 5> SOURCES{{
    {"mesh", MESH_VERTEX, MESH_FRAGMENT},
    {"water", WATER_VERTEX, WATER_FRAGMENT},
    {"sky", SKY_VERTEX, SKY_FRAGMENT},
    {"color", COLOR_VERTEX, COLOR_FRAGMENT},
    {"ui", UI_VERTEX, UI_FRAGMENT},
}};

}  // namespace

std::span<const ShaderSource> ShaderSources() {
    return SOURCES;
}

const ShaderSource& FindShaderSource(std::string_view name) {
    for (const ShaderSource& source : SOURCES)
        if (source.name == name) return source;
    throw std::out_of_range("no shader program named '" + std::string(name) + "'");
}

std::string ShaderText(const ShaderSource& source, ShaderStage stage, GlslDialect dialect) {
    std::string text = dialect == GlslDialect::Gl330Core ? "#version 330 core\n"
                                                         : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    text.append(COMMON);
    text.append(stage == ShaderStage::Vertex ? source.vertex : source.fragment);
    return text;
}

}  // namespace engine
