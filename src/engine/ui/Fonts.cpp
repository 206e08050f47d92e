/*
 * Measures UI glyphs through SDL2_ttf and answers every metric as a fraction of the font size.
 * Metrics looks up the face's slot and, while it is empty, fills it with a TtfMetrics opened from
 * PathOf. That object does its file work once, in its constructor, and afterwards answers from the
 * open font or from its defaults. A failed load fills the slot too, so it is neither retried nor
 * logged again, and SetDirectory has to come before a face's first Metrics call to affect it.
 */
#include "engine/ui/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <unordered_map>

#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// Metrics are read at this pixel size and divided by it.
constexpr int MEASURE_SIZE = 256;
constexpr float FALLBACK_ADVANCE = 0.5f;
// The shipped faces are under 1 MB; CJK faces run to some tens.
constexpr support::InputKind FONT_FILE{"font file", 64u << 20};

std::string& Directory() {
    static std::string directory = Fonts::DEFAULT_DIRECTORY;
    return directory;
}

class TtfMetrics final : public GlyphMetrics {
public:
    explicit TtfMetrics(const std::string& path) { Open(path); }
    // The font is closed here, before the members go, so _bytes outlives its last reader.
    ~TtfMetrics() override {
        if (_font) TTF_CloseFont(_font);
    }
    // A copy would close the same font a second time.
    TtfMetrics(const TtfMetrics&) = delete;
    TtfMetrics& operator=(const TtfMetrics&) = delete;

    float Advance(char32_t codePoint) const override {
        if (!_font) return FALLBACK_ADVANCE;
        const auto cached = _advances.find(codePoint);
        if (cached != _advances.end()) return cached->second;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        // An advance of 160 at size 256 gives 0.625. A glyph that cannot be measured gets the
        // fallback, which is cached as well, so the library is asked once per code point.
        const float value = TTF_GlyphMetrics32(_font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0
                                ? static_cast<float>(advance) / MEASURE_SIZE
                                : FALLBACK_ADVANCE;
        _advances.emplace(codePoint, value);
        return value;
    }
    float Kerning(char32_t previous, char32_t codePoint) const override {
        if (!_font) return 0;
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_font, previous, codePoint)) / MEASURE_SIZE;
    }
    float Ascent() const override { return _ascent; }
    float Descent() const override { return _descent; }
    float LineHeight() const override { return _lineHeight; }

private:
    void Open(const std::string& path) {
        try {
            _bytes = support::ReadInputText(path, FONT_FILE);
        } catch (const support::IoError& error) {
            support::PlatformLog::Error("UI font cannot be read: " + std::string(error.what()));
            return;
        }
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            support::PlatformLog::Error("UI font library cannot start: " + std::string(TTF_GetError()));
            return;
        }
        SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
        // The 1 hands the source over: SDL_ttf closes it with the font, or at once when opening
        // fails.
        _font = source ? TTF_OpenFontRW(source, 1, MEASURE_SIZE) : nullptr;
        if (!_font) {
            support::PlatformLog::Error("UI font " + path + " cannot be opened: " + TTF_GetError());
            return;
        }
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
        TTF_SetFontKerning(_font, 1);
        _ascent = static_cast<float>(TTF_FontAscent(_font)) / MEASURE_SIZE;
        // SDL_ttf gives the descent as a negative offset from the baseline, so -64 becomes 0.25.
        _descent = static_cast<float>(-TTF_FontDescent(_font)) / MEASURE_SIZE;
        _lineHeight = static_cast<float>(TTF_FontLineSkip(_font)) / MEASURE_SIZE;
    }

    // TTF reads the face from this buffer for as long as the font is open.
    std::string _bytes;
    TTF_Font* _font = nullptr;
    // These stay in force when Open returns early.
    float _ascent = 0.8f, _descent = 0.2f, _lineHeight = 1.2f;
    mutable std::unordered_map<char32_t, float> _advances;
};

std::unique_ptr<GlyphMetrics>& Loaded(FontFace face) {
    // Indexed by the enum's value, Regular 0 and Bold 1; another face needs another slot.
    static std::unique_ptr<GlyphMetrics> faces[2];
    return faces[static_cast<int>(face)];
}

}  // namespace

const char* Fonts::FileName(FontFace face) {
    return face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::string Fonts::PathOf(FontFace face) {
    return Directory() + "/" + FileName(face);
}

void Fonts::SetDirectory(std::string directory) {
    Directory() = directory.empty() ? DEFAULT_DIRECTORY : std::move(directory);
}

const GlyphMetrics& Fonts::Metrics(FontFace face) {
    std::unique_ptr<GlyphMetrics>& loaded = Loaded(face);
    if (!loaded) loaded = Open(PathOf(face));
    return *loaded;
}

std::unique_ptr<GlyphMetrics> Fonts::Open(const std::string& path) {
    return std::make_unique<TtfMetrics>(path);
}

}  // namespace engine
