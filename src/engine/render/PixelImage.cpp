/*
 * Turns RGBA pixels into PNG files and PNG bytes back into pixels, and reads single pixels. Both
 * directions go through stb, whose function bodies the two IMPLEMENTATION macros compile here, so
 * defining them in another source file too would clash at link time. Encoding, I/O and decoding
 * failures come back as false with a message, while a pixel outside the image throws.
 */
#include "engine/render/PixelImage.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "support/io/AtomicFile.h"
#include "support/io/IoErrors.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

std::uint32_t PixelImage::At(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(fmt::format("pixel ({}, {}) outside a {}x{} image", x, y, width, height));
    // Four bytes per pixel, rows without padding: in an image 10 wide, (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92. Widening before the multiplication keeps large images from overflowing 32
    // bits.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return static_cast<std::uint32_t>(rgba[at]) << 24 | static_cast<std::uint32_t>(rgba[at + 1]) << 16 |
           static_cast<std::uint32_t>(rgba[at + 2]) << 8 | rgba[at + 3];
}

bool WritePng(const PixelImage& image, const std::string& path, std::string& error) {
    // The signs are tested first, since a negative size cast to size_t would become huge. A 2x3
    // image must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        error = fmt::format("cannot write '{}': the image holds no pixels", path);
        return false;
    }
    // Encoded in memory, then written as every other output is: private to the user, whole or not
    // at all.
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer stb takes; the string
    // arrives through `into`.
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                                static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0) {
        error = fmt::format("cannot write '{}': the image could not be encoded", path);
        return false;
    }
    try {
        support::WriteFileAtomically(path, png);
    } catch (const support::IoError& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

bool DecodePng(std::span<const std::uint8_t> bytes, PixelImage& image, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // stb takes the length as an int, so longer input is refused before the cast could change it.
    stbi_uc* pixels = bytes.size() > static_cast<std::size_t>(INT32_MAX)
                          ? nullptr
                          : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                                  &height, &channels, 4);
    if (!pixels) {
        // The size is tested again because stb, not called for oversized input, has no reason to
        // give.
        error = fmt::format("not a PNG image: {}", bytes.size() > static_cast<std::size_t>(INT32_MAX)
                                                       ? "too large"
                                                       : stbi_failure_reason());
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
