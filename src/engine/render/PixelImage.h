#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory: 8-bit RGBA, rows from the top.
struct PixelImage {
    std::int32_t width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) from the top-left, as 0xRRGGBBAA; raises std::out_of_range outside.
    std::uint32_t At(std::int32_t x, std::int32_t y) const;
};

// Writes the image as PNG, replacing the file. False with `error` naming the path on failure.
bool WritePng(const PixelImage& image, const std::string& path, std::string& error);
// Decodes PNG bytes (any channel count becomes RGBA). False with `error` saying why on failure;
// `image` is then unchanged.
bool DecodePng(std::span<const std::uint8_t> bytes, PixelImage& image, std::string& error);

}  // namespace engine
