#include "engine/render/ShaderSource.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/WaveShader.h"

namespace engine {

namespace {

// Colours arrive as sRGB, as designers write them; light is added in linear space and the result
// written back as sRGB, since the framebuffer holds sRGB values without converting itself. A gamma
// of 2 (a square and a square root) stands in for the sRGB curve: close enough by eye, and far
// cheaper per pixel on a software rasteriser than pow.
constexpr std::string_view COMMON = R"(
vec3 ToLinear(vec3 srgb) { return srgb * srgb; }
vec3 ToSrgb(vec3 linear) { return sqrt(max(linear, vec3(0.0))); }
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
out vec2 v_local;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_tint = a_tint;
    v_local = a_position.xz;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

// LIT: the directional light and ambient, added in linear space; otherwise the colour as it is.
// SOFT: a shadow, its alpha fading out from the centre of the unit disc to its rim.
constexpr std::string_view MESH_FRAGMENT = R"(
in vec3 v_normal;
in vec3 v_tint;
in vec2 v_local;
uniform vec4 u_color;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
layout(location = 0) out vec4 o_color;
void main() {
    vec3 color = u_color.rgb * v_tint;
#ifdef LIT
    float diffuse = max(dot(normalize(v_normal), u_lightDirection), 0.0);
    color = ToSrgb(ToLinear(color) * (u_ambientColor + u_lightColor * diffuse));
#endif
    float alpha = u_color.a;
#ifdef SOFT
    alpha *= 1.0 - smoothstep(0.2, 1.0, length(v_local) * 2.0);
#endif
    o_color = vec4(color, alpha);
}
)";

// The sea: its grid (world units around the water's object, on the rest plane) lifted by the wave
// function. The waves flatten out with distance from the camera, before the grid's coarse far cells
// could alias them into stripes. Each vertex works out its whole colour: the albedo deepening from
// near to far, the crest tint, light and sun glint, then haze into the sky's horizon colour. Near
// the camera each triangle takes one vertex's colour whole (flat), the faceted low-poly look; where
// the waves have calmed the colour interpolates smoothly instead, so that the far sea shows no bands.
constexpr std::string_view WATER_VERTEX = R"(
layout(location = 0) in vec3 a_position;
uniform vec3 u_seaCentre;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
// These four arrive linear.
uniform vec3 u_nearColor;
uniform vec3 u_farColor;
uniform vec3 u_crestColor;
uniform vec3 u_hazeColor;
// Horizontal distances from the camera, world units: near to far colour, full to flat waves, clear
// to hazed.
uniform vec2 u_depthRange;
uniform vec2 u_waveFade;
uniform vec2 u_hazeRange;
// How much steeper the facets are shaded than the gentle waves really are, so that they read.
const float FACET_CONTRAST = 2.0;
flat out vec3 v_facet;
out vec3 v_smooth;
out float v_calm;
void main() {
    vec3 world = u_seaCentre + vec3(a_position.x, 0.0, a_position.z);
    float distance = length(world.xz - u_cameraPosition.xz);
    float waves = 1.0 - smoothstep(u_waveFade.x, u_waveFade.y, distance);
    float height = SeaHeight(world.xz) * waves;
    vec2 slope = SeaSlope(world.xz) * (waves * FACET_CONTRAST);
    world.y += height;
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 toCamera = normalize(u_cameraPosition - world);
    vec3 albedo = mix(u_nearColor, u_farColor, smoothstep(u_depthRange.x, u_depthRange.y, distance));
    float crest = smoothstep(0.45, 1.0, height / max(abs(u_waveHeight), 0.001)) * 0.45 * waves;
    albedo = mix(albedo, u_crestColor, crest);
    float diffuse = max(dot(normal, u_lightDirection), 0.0);
    vec3 color = albedo * (u_ambientColor + u_lightColor * diffuse * 0.55 + 0.3);
    float glint = max(dot(reflect(-u_lightDirection, normal), toCamera), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    glint *= glint;
    color += u_lightColor * (glint * 0.3 * waves);
    color = ToSrgb(mix(color, u_hazeColor, smoothstep(u_hazeRange.x, u_hazeRange.y, distance)));
    v_facet = color;
    v_smooth = color;
    v_calm = 1.0 - waves;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

constexpr std::string_view WATER_FRAGMENT = R"(
flat in vec3 v_facet;
in vec3 v_smooth;
in float v_calm;
layout(location = 0) out vec4 o_color;
void main() {
    o_color = vec4(mix(v_facet, v_smooth, v_calm), 1.0);
}
)";

// A grid of cells over the sky's rows of the screen (u_rows: from, to in device coordinates), at the
// far plane, drawn after the scene with the depth test on, so that only pixels nothing else covers
// take the gradient. Each vertex works out the sine of its view ray's elevation, which is smooth
// across the screen, so that the grid's cells interpolate it within a hair; the gradient's corners
// (at the horizon and at the top colour's elevation) are left to each pixel.
constexpr std::string_view SKY_VERTEX = R"(
uniform vec3 u_rayRight;
uniform vec3 u_rayUp;
uniform vec3 u_rayForward;
uniform vec2 u_rows;
// Columns and rows of cells, each two triangles.
uniform ivec2 u_grid;
const ivec2 SKY_CORNERS[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
out float v_elevation;
void main() {
    int cell = gl_VertexID / 6;
    ivec2 corner = ivec2(cell % u_grid.x, cell / u_grid.x) + SKY_CORNERS[gl_VertexID % 6];
    vec2 at = vec2(corner) / vec2(u_grid);
    vec2 device = vec2(at.x * 2.0 - 1.0, mix(u_rows.x, u_rows.y, at.y));
    // A perspective camera's view ray is linear in the screen position.
    vec3 ray = u_rayForward + u_rayRight * device.x + u_rayUp * device.y;
    v_elevation = ray.y * inversesqrt(dot(ray, ray));
    gl_Position = vec4(device, 1.0, 1.0);
}
)";

// The gradient of SkyGradient::ColorAt (environment/SkyGradient.h) over the view ray's elevation:
// towards the top colour above the horizon, towards the bottom colour below it.
constexpr std::string_view SKY_FRAGMENT = R"(
in float v_elevation;
uniform vec3 u_topColor;
uniform vec3 u_horizonColor;
uniform vec3 u_bottomColor;
uniform float u_topElevation;
layout(location = 0) out vec4 o_color;
void main() {
    float up = min(max(v_elevation, 0.0) / u_topElevation, 1.0);
    float down = min(max(-v_elevation, 0.0), 1.0);
    o_color = vec4(u_horizonColor + (u_topColor - u_horizonColor) * up + (u_bottomColor - u_horizonColor) * down, 1.0);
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

// The UI, in pixels from the top-left corner. PICTURE: a quad's colour is tinted by its texture;
// GLYPHS: its alpha is scaled by a coverage texture's red channel. ROUNDED: each quad also carries
// its shape, the offset from its rectangle's centre and half size, and its corner radius. RADIAL,
// which builds on ROUNDED: a radial fill's start and signed sweep in degrees, clockwise on the screen
// from straight up.
constexpr std::string_view UI_VERTEX = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
#ifdef ROUNDED
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec4 a_fill;
out vec4 v_shape;
out vec4 v_fill;
#endif
void main() {
    v_uv = a_uv;
    v_color = a_color;
#ifdef ROUNDED
    v_shape = a_shape;
    v_fill = a_fill;
#endif
    gl_Position = vec4(a_position.x / u_screenSize.x * 2.0 - 1.0, 1.0 - a_position.y / u_screenSize.y * 2.0, 0.0, 1.0);
}
)";

constexpr std::string_view UI_FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
#ifdef ROUNDED
in vec4 v_shape;
in vec4 v_fill;
#endif
uniform sampler2D u_texture;
layout(location = 0) out vec4 o_color;
void main() {
    vec4 color = v_color;
#ifdef PICTURE
    color *= texture(u_texture, v_uv);
#endif
#ifdef GLYPHS
    color.a *= texture(u_texture, v_uv).r;
#endif
#ifdef ROUNDED
    vec2 local = v_shape.xy;
    vec2 halfSize = max(v_shape.zw, vec2(0.001));
    float radius = min(v_fill.x, min(halfSize.x, halfSize.y));
    if (radius > 0.0) {
        vec2 q = abs(local) - (halfSize - radius);
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - outside, 0.0, 1.0);
    }
#endif
#ifdef RADIAL
    float sweep = v_fill.w;
    float angle = degrees(atan(local.x, -local.y)) - v_fill.z;
    float turned = mod(sweep >= 0.0 ? angle : -angle, 360.0);
    float inside = abs(sweep) - turned;
    color.a *= clamp(radians(inside) * length(local) + 0.5, 0.0, 1.0);
#endif
    if (color.a <= 0.0) discard;
    o_color = color;
}
)";

constexpr std::array<ShaderSource, 15> SOURCES{{
    {"mesh", MESH_VERTEX, MESH_FRAGMENT, {}, "LIT"},
    {"mesh_unlit", MESH_VERTEX, MESH_FRAGMENT},
    {"mesh_shadow", MESH_VERTEX, MESH_FRAGMENT, {}, "SOFT"},
    {"water", WATER_VERTEX, WATER_FRAGMENT, WAVE_SHADER_FUNCTIONS},
    {"sky", SKY_VERTEX, SKY_FRAGMENT},
    {"color", COLOR_VERTEX, COLOR_FRAGMENT},
    {"ui_plain", UI_VERTEX, UI_FRAGMENT},
    {"ui_plain_picture", UI_VERTEX, UI_FRAGMENT, {}, "PICTURE"},
    {"ui_plain_glyphs", UI_VERTEX, UI_FRAGMENT, {}, "GLYPHS"},
    {"ui_rounded", UI_VERTEX, UI_FRAGMENT, {}, "ROUNDED"},
    {"ui_rounded_picture", UI_VERTEX, UI_FRAGMENT, {}, "ROUNDED PICTURE"},
    {"ui_rounded_glyphs", UI_VERTEX, UI_FRAGMENT, {}, "ROUNDED GLYPHS"},
    {"ui_radial", UI_VERTEX, UI_FRAGMENT, {}, "ROUNDED RADIAL"},
    {"ui_radial_picture", UI_VERTEX, UI_FRAGMENT, {}, "ROUNDED RADIAL PICTURE"},
    {"ui_radial_glyphs", UI_VERTEX, UI_FRAGMENT, {}, "ROUNDED RADIAL GLYPHS"},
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
    std::string text = dialect == GlslDialect::Gl330Core
                           ? "#version 330 core\n"
                           : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (std::size_t at = 0; at < source.features.size();) {
        const std::size_t end = std::min(source.features.find(' ', at), source.features.size());
        if (end > at) text.append("#define ").append(source.features.substr(at, end - at)).append("\n");
        at = end + 1;
    }
    text.append(COMMON);
    if (stage == ShaderStage::Vertex) text.append(source.vertexHelpers);
    text.append(stage == ShaderStage::Vertex ? source.vertex : source.fragment);
    return text;
}

}  // namespace engine
