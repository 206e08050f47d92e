#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/reflect/ImageRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine {

// What the renderer needs to draw one image, as of the latest layout.
struct ImageDraw {
    // The image's rectangle (pixels, top-left origin), fitted to the picture when it keeps aspect.
    ScreenRect rect;
    // Colour with the button tint and the input groups' alpha.
    Color color;
    // The picture's resource path; empty: a solid colour.
    std::string sprite;
    // Radius of the rounded corners in pixels, at most half the shorter side; 0: square corners.
    float cornerRadius = 0;
    FillMethod fillMethod = FillMethod::None;
    FillGeometry fill;
    // Position in the canvas's draw list (bottom first) and depth (see UiRect::Depth).
    std::int32_t drawOrder = -1;
    float depth = 0;
};

// A rectangle drawn in a solid colour, with rounded corners, or with a picture (tinted by the
// colour), whole or filled part way.
class Image : public Graphic {
public:
    ImageRef sprite;
    // Canvas units; scaled to pixels with the rectangle.
    float cornerRadius = 0;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Keep the picture's proportions inside the rectangle, placed by the pivot.
    bool preserveAspect = false;

    template <class V>
    static void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", &Image::sprite);
        v("cornerRadius", &Image::cornerRadius);
        v("fillMethod", &Image::fillMethod);
        v("fillOrigin", &Image::fillOrigin);
        v("fillAmount", &Image::_fillAmount);
        v("fillClockwise", &Image::fillClockwise);
        v("preserveAspect", &Image::preserveAspect);
    }

    // 0..1; a value outside is clamped and NaN taken as 0. Takes effect at once.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The draw values. pictureSize, the picture's size in pixels as the renderer loaded it, is needed
    // only for preserveAspect; without it the whole rectangle is used.
    ImageDraw GetDraw(std::optional<glm::vec2> pictureSize = std::nullopt) const;

private:
    float _fillAmount = 1;
};

// The largest rectangle of the picture's proportions inside rect, placed by the pivot (fractions of
// the free space from the left and from the bottom). A degenerate picture size answers rect.
ScreenRect FitPreservingAspect(const ScreenRect& rect, glm::vec2 pictureSize, glm::vec2 pivot);

}  // namespace engine
