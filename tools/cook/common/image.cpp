/*
 * Holds the pixel work of the cooking: cairo draws a picture, its pixels are changed to plain
 * colour with separate alpha, and they can then be cropped, pasted, bled and written as PNG.
 * Pixels lie row after row without gaps, which the copying and the PNG writer both rely on.
 */
#include "common/image.h"

#include "common/files.h"

#include <png.h>

#include <algorithm>
#include <memory>

namespace dravel::cook {
namespace {

// Cairo stores colours already multiplied by alpha. At alpha 128 a stored 64 gives (64 * 255 + 64)
// / 128 = 128. Half the alpha is added to round to the nearest, and the cap keeps a value above
// its alpha from wrapping round.
Pixel unpremultiplied(std::uint32_t argb) {
  const unsigned alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    const unsigned value = argb >> shift & 255;
    return std::uint8_t(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

void appendToString(png_structp png, png_bytep bytes, std::size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

} // namespace

Image Image::paint(int width, int height, const std::function<void(cairo_t*)>& draw) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  draw(context.get());
  // Cairo keeps the first error in the context, so one check after drawing also catches a surface
  // that could not be made.
  if (const cairo_status_t status = cairo_status(context.get()))
    throw std::runtime_error(cairo_status_to_string(status));
  // Cairo may hold drawing back, so it must be flushed before the memory is read.
  cairo_surface_flush(surface.get());

  // Rows of 32-bit pixels need no padding, so the surface is one run of them.
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  Image image(width, height);
  std::transform(argb, argb + image.pixels_.size(), image.pixels_.begin(), unpremultiplied);
  return image;
}

PixelRect Image::visibleBounds() const {
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest visible one is the lowest and needs no `max`.
      bottom = y;
    }
  return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie within the image, as nothing is clipped here.
Image Image::cropped(PixelRect rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) std::copy_n(&at(rect.x, rect.y + y), rect.width, &part.at(0, y));
  return part;
}

// Source pixel 0, 0 lands at x, y, and the border is added outside that. With an extrusion of 1,
// column -1 repeats column 0, so the target needs a pixel to spare on each side. Pixels are
// replaced, not blended.
void Image::paste(const Image& source, int x, int y, int extrusion) {
  for (int row = -extrusion; row < source.height_ + extrusion; ++row)
    for (int column = -extrusion; column < source.width_ + extrusion; ++column)
      at(x + column, y + row) =
          source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
}

// Smooth scaling mixes in the colour of clear neighbours, which would otherwise show as a dark
// fringe. Working in place is sound because a filled pixel keeps alpha 0 and so is never taken as
// a source for the next.
void Image::bleed() {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a != 0) continue;
      Pixel strongest;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column)
          if (at(column, row).a > strongest.a) strongest = at(column, row);
      at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
}

void Image::writePng(const std::filesystem::path& file) const {
  const bool opaque = std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The bytes gather in memory, so there is nothing to flush.
  png_set_write_fn(png, &bytes, appendToString, [](png_structp) {});
  png_set_IHDR(png, info, width_, height_, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Of the filters that shrink gradients, this one is the cheapest for the game to undo.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 4);
  png_write_info(png, info);
  // An opaque picture is stored without alpha, but its rows still hold four bytes a pixel. This
  // makes libpng skip the fourth.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < height_; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&at(0, y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  writeFile(file, bytes);
}

} // namespace dravel::cook
