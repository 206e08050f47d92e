#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/reflect/EnumCodec.h"
#include "engine/ui/GlyphMetrics.h"

namespace engine {

// The UI's typefaces.
enum class FontFace : std::uint8_t { Regular, Bold };

constexpr auto EnumNames(FontFace) {
    return std::to_array<EnumName<FontFace>>({{FontFace::Regular, "Regular"}, {FontFace::Bold, "Bold"}});
}

// The font files of the UI, read through SDL2_ttf (which needs no video), the same files the
// renderer rasterises: DejaVu Sans and DejaVu Sans Bold (Debian's fonts-dejavu-core). Metrics are
// taken unhinted from a large size and scaled, so that they are the same at every size. A face whose
// file cannot be opened logs one error line naming the file and the reason, and measures every glyph
// as half an em wide so that layout goes on. Loaded faces are a process-wide cache of unchanging
// data. Main thread only.
class Fonts {
public:
    static constexpr const char* DEFAULT_DIRECTORY = "/usr/share/fonts/truetype/dejavu";

    // The file of a face inside the font directory.
    static const char* FileName(FontFace face);
    // The path the face is (or would be) read from.
    static std::string PathOf(FontFace face);
    // Replaces the directory for faces not loaded yet (tests, packaged builds); empty: the default.
    static void SetDirectory(std::string directory);

    // The face's metrics, loading it on first use.
    static const GlyphMetrics& Metrics(FontFace face);

    // Metrics read from a font file, for the cache above and for tools: the fallback metrics (and one
    // error line) when it cannot be read or opened.
    static std::unique_ptr<GlyphMetrics> Open(const std::string& path);
};

}  // namespace engine
