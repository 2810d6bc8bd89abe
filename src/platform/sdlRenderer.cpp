#include "platform/sdlRenderer.h"

#include "engine/files.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dravel {
namespace {

// Where a picture has no transparency at all: for each row, the runs of opaque pixels, left to right.
class OpaqueRuns {
public:
  OpaqueRuns() = default; // all of it
  explicit OpaqueRuns(const SDL_Surface& pixels);

  // Of the pixels from (left, top) up to (right, bottom).
  bool cover(int left, int top, int right, int bottom) const;

private:
  using Run = std::pair<int, int>; // first pixel, pixel after the last
  bool isWhole_ = true;
  std::vector<std::vector<Run>> rows_;
};

OpaqueRuns::OpaqueRuns(const SDL_Surface& pixels) {
  const bool mayBeSeenThrough = SDL_ISPIXELFORMAT_ALPHA(pixels.format->format) ||
                                SDL_ISPIXELFORMAT_INDEXED(pixels.format->format) ||
                                SDL_HasColorKey(const_cast<SDL_Surface*>(&pixels));
  if (!mayBeSeenThrough) return;
  isWhole_ = false;
  SdlSurface converted;
  if (pixels.format->format != SDL_PIXELFORMAT_RGBA32)
    converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&pixels), SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* rgba = converted ? converted.get() : &pixels;
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) return;
  rows_.resize(static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
    for (int x = 0; x < rgba->w;) {
      while (x < rgba->w && row[x * 4 + 3] != SDL_ALPHA_OPAQUE) ++x;
      const int first = x;
      while (x < rgba->w && row[x * 4 + 3] == SDL_ALPHA_OPAQUE) ++x;
      if (x > first) rows_[static_cast<std::size_t>(y)].emplace_back(first, x);
    }
  }
}

bool OpaqueRuns::cover(int left, int top, int right, int bottom) const {
  if (isWhole_) return true;
  if (top < 0 || bottom > std::ssize(rows_)) return false;
  for (int y = top; y < bottom; ++y) {
    const auto& runs = rows_[static_cast<std::size_t>(y)];
    const auto after = std::ranges::upper_bound(runs, left, {}, &Run::first);
    if (after == runs.begin() || std::prev(after)->second < right) return false;
  }
  return true;
}

struct SdlImage final : Image {
  SdlImage(SdlRenderer& owner, SDL_Texture* texture, Size extent, OpaqueRuns opaque = {})
      : owner(owner), texture(texture), extent(extent), opaque(std::move(opaque)) {}
  // Quads that wait to be drawn may still need the texture.
  ~SdlImage() override { owner.flush(); }
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;
  Size size() const override { return extent; }

  // Whether the texels round a quad, as far as filtering reaches, are all opaque.
  bool isOpaqueUnder(const std::array<Point, 4>& texels) const {
    auto [low, high] = std::ranges::minmax(texels, {}, &Point::x);
    auto [lowest, highest] = std::ranges::minmax(texels, {}, &Point::y);
    const int width = static_cast<int>(extent.width);
    const int height = static_cast<int>(extent.height);
    const std::array<int, 4> box{std::max(0, static_cast<int>(std::floor(low.x)) - 1),
                                 std::max(0, static_cast<int>(std::floor(lowest.y)) - 1),
                                 std::min(width, static_cast<int>(std::ceil(high.x)) + 1),
                                 std::min(height, static_cast<int>(std::ceil(highest.y)) + 1)};
    const auto [known, isNew] = opaqueBoxes.try_emplace(box, false);
    if (isNew) known->second = opaque.cover(box[0], box[1], box[2], box[3]);
    return known->second;
  }

  SdlRenderer& owner;
  SdlOwned<SDL_Texture, SDL_DestroyTexture> texture;
  Size extent;
  OpaqueRuns opaque;
  mutable std::map<std::array<int, 4>, bool> opaqueBoxes;
};

// Sends drawing to a texture until it goes out of scope.
class Target {
public:
  Target(SdlRenderer& owner, SDL_Renderer* renderer, SDL_Texture* texture)
      : owner_(owner), renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
    owner_.flush();
    SDL_SetRenderTarget(renderer, texture);
  }
  ~Target() {
    owner_.flush();
    SDL_SetRenderTarget(renderer_, previous_);
  }
  SDL_Texture* previous() const { return previous_; }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

private:
  SdlRenderer& owner_;
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
};

SDL_FPoint toSdl(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

SDL_Vertex toSdl(Point position, Point texel, Color color) {
  return {toSdl(position), {color.red, color.green, color.blue, color.alpha}, toSdl(texel)};
}

// A corner of a quad as it is cut to the target: in double, so that one a long way off still cuts true.
struct Corner {
  Point position;
  Point texel; // as a share of the picture's width and height
};

// A triangle with what lies on one side of a line cut off, or all that is left of one after several cuts.
struct Polygon {
  std::array<Corner, 3 + 4> corners; // each of the target's four sides adds a corner at most
  int count = 0;
};

Corner between(const Corner& from, const Corner& to, double share) {
  return {from.position + (to.position - from.position) * share,
          from.texel + (to.texel - from.texel) * share};
}

// Keeps what lies on the side of `edge`, along that axis, that `side` points to: 1 above it, -1 below.
Polygon cut(const Polygon& polygon, double Point::*axis, double edge, double side) {
  Polygon kept;
  const auto inside = [&](const Corner& corner) { return side * (corner.position.*axis - edge); };
  const auto keep = [&](const Corner& corner) -> Corner& {
    // Rounding may leave what is cut a hair short of convex, and then one cut could add two corners: the
    // last of them is not worth a write past the end.
    if (kept.count < std::ssize(kept.corners)) ++kept.count;
    return kept.corners[kept.count - 1] = corner;
  };
  for (int at = 0; at < polygon.count; ++at) {
    const Corner& from = polygon.corners[at];
    const Corner& to = polygon.corners[(at + 1) % polygon.count];
    const double fromInside = inside(from);
    const double toInside = inside(to);
    if (fromInside >= 0) keep(from);
    // Put on the edge itself, a new corner is inside for every later cut too.
    if ((fromInside < 0) != (toInside < 0))
      keep(between(from, to, fromInside / (fromInside - toInside))).position.*axis = edge;
  }
  return kept;
}

// Beyond this many pixels, double no longer cuts to a small share of a pixel.
constexpr double farthest = 1e14;

bool isWithin(const Corner& corner, const Box& box) {
  const auto [x, y] = corner.position;
  return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
}

// SDL's software renderer works out a triangle's texels in fixed point, which overflows when a corner lies
// some thousands of pixels off the target: it then draws the wrong texels, or reads past the picture and
// crashes. What lies off the target is of no use anyway, so it is cut off first; what is left keeps its
// texels. A triangle with a corner at no real place, or too far to cut true, is left out whole.
Polygon onTarget(const std::array<Corner, 3>& triangle, const Box& target) {
  const auto isReal = [](const Corner& corner) {
    const auto [x, y] = corner.position;
    return std::abs(x) <= farthest && std::abs(y) <= farthest && std::isfinite(corner.texel.x) &&
           std::isfinite(corner.texel.y);
  };
  if (!std::ranges::all_of(triangle, isReal)) return {};
  Polygon polygon;
  std::ranges::copy(triangle, polygon.corners.begin());
  polygon.count = 3;
  if (std::ranges::all_of(triangle, [&](const Corner& corner) { return isWithin(corner, target); }))
    return polygon;
  const double right = target.x + target.width;
  const double bottom = target.y + target.height;
  polygon = cut(polygon, &Point::x, target.x, 1);
  polygon = cut(polygon, &Point::x, right, -1);
  polygon = cut(polygon, &Point::y, target.y, 1);
  return cut(polygon, &Point::y, bottom, -1);
}

// SDL's software renderer also finds each pixel's texel from a texel's coordinate times twice the
// triangle's area, at half a pixel, in 32 bits: past 2^29 texels by pixels², as with half of a picture that
// fills a large display, it draws wild texels and reads outside the picture. Such a triangle goes to it in
// pieces, with a good margin.
constexpr double largestTexelArea = 1 << 27;

// A turn by a multiple of a right angle leaves corners some 1e-13 of a pixel off true. Squared up, such a
// quad is copied as a box, and not drawn as two large triangles.
Quad squaredUp(Quad quad) {
  constexpr double hair = 1.0 / 1024; // of a pixel
  auto& [c0, c1, c2, c3] = quad.corners;
  const auto near = [](double a, double b) { return std::abs(a - b) < hair; };
  if (near(c0.y, c1.y) && near(c1.x, c2.x) && near(c2.y, c3.y) && near(c3.x, c0.x)) {
    c1.y = c0.y;
    c2.x = c1.x;
    c3.y = c2.y;
    c3.x = c0.x;
  }
  return quad;
}

// An upright box with the picture upright in it, perhaps flipped, which SDL's software renderer copies.
bool isPlainCopy(const Quad& quad) {
  const auto isBox = [](const std::array<Point, 4>& c) {
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
  };
  return isBox(quad.corners) && isBox(quad.texels);
}

// What may be drawn on, with a pixel's margin so that no pixel on it is drawn any differently, in the units
// of the corners.
Box targetOf(SDL_Renderer* renderer) {
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  return {-1, -1, static_cast<double>(view.w) + 2, static_cast<double>(view.h) + 2};
}

// Hands SDL a triangle that lies on the target, in as many pieces as its fixed point needs.
struct Triangle {
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  Size extent;
  Color color;
  double devicePixels; // to one of the target's

  // The largest texel coordinate that SDL works with, whole.
  double texelOf(const Corner& corner) const {
    return std::max(std::abs(corner.texel.x) * extent.width, std::abs(corner.texel.y) * extent.height) + 1;
  }

  void draw(const std::array<Corner, 3>& triangle, int halvings) const {
    const auto& [a, b, c] = triangle;
    const Point ab = b.position - a.position;
    const Point ac = c.position - a.position;
    const double twiceArea = std::abs(ab.x * ac.y - ab.y * ac.x) * devicePixels;
    const double texel = std::max({texelOf(a), texelOf(b), texelOf(c)});
    if (twiceArea * texel <= largestTexelArea || halvings == 0) {
      const std::array vertices{toSdl(a.position, a.texel, color), toSdl(b.position, b.texel, color),
                                toSdl(c.position, c.texel, color)};
      SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), nullptr, 0);
      return;
    }
    // Halved across its longest side, it keeps its shape within a factor of two.
    const auto length = [&](int from) {
      const Point side = triangle[(from + 1) % 3].position - triangle[from].position;
      return side.x * side.x + side.y * side.y;
    };
    int longest = 0;
    for (const int side : {1, 2})
      if (length(side) > length(longest)) longest = side;
    const Corner& from = triangle[longest];
    const Corner& to = triangle[(longest + 1) % 3];
    const Corner& opposite = triangle[(longest + 2) % 3];
    const Corner middle = between(from, to, 0.5);
    draw({from, middle, opposite}, halvings - 1);
    draw({middle, to, opposite}, halvings - 1);
  }
};

void drawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, Size extent,
                   const std::array<Corner, 4>& corners, Color color) {
  float xScale = 1;
  float yScale = 1;
  SDL_RenderGetScale(renderer, &xScale, &yScale);
  const Triangle drawer{renderer, texture, extent, color, static_cast<double>(xScale) * yScale};
  const Box target = targetOf(renderer);
  for (const auto& triangle :
       {std::array{corners[0], corners[1], corners[2]}, std::array{corners[0], corners[2], corners[3]}}) {
    const Polygon left = onTarget(triangle, target);
    // The largest picture across the largest display takes twelve halvings.
    for (int at = 1; at + 1 < left.count; ++at)
      drawer.draw({left.corners[0], left.corners[at], left.corners[at + 1]}, 16);
  }
}

// Left to itself, glibc learns to keep freed blocks the size of a picture, and the game ends up tens of
// megabytes larger.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// SDL falls back on these when there is no display at all, and the game would run unseen.
bool isUnseenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

SdlSurface decodePng(const std::filesystem::path& file, double largest) {
  const auto size = pngSize(file);
  if (!size || std::max(size->width, size->height) > largest) return nullptr;
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return nullptr;
  SdlSurface pixels(IMG_LoadPNG_RW(stream));
  SDL_RWclose(stream);
  return pixels;
}

SdlRenderer::SdlRenderer(Size size, const char* title, Uint32 windowFlags) {
  returnLargeBlocksWhenFreed();
  if (video_.isUp())
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), windowFlags));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) throw std::runtime_error(fmt::format("cannot open a display: {}", SDL_GetError()));
}

std::unique_ptr<SdlRenderer> SdlRenderer::windowed(Size display, const char* title) {
  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.isUp() || isUnseenDriver()) throw std::runtime_error("cannot open a display: none was found");
  std::unique_ptr<SdlRenderer> self(
      new SdlRenderer(display, title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_RenderSetLogicalSize(self->renderer_.get(), static_cast<int>(display.width),
                           static_cast<int>(display.height));
  return self;
}

std::unique_ptr<SdlRenderer> SdlRenderer::headless() {
  // The environment's own choice of driver, if it makes one, goes before this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
  return std::unique_ptr<SdlRenderer>(new SdlRenderer({16, 16}, "", SDL_WINDOW_HIDDEN));
}

void SdlRenderer::clear() {
  flush();
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::present(const std::function<void()>& paint) {
  clear();
  paint();
  flush();
  SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  flush();
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::unique_ptr<Image> SdlRenderer::loadImage(const std::filesystem::path& file, Sampling sampling) {
  const SdlSurface pixels = decodePng(file);
  SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer_.get(), pixels.get()) : nullptr;
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, sampling == Sampling::smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return std::make_unique<SdlImage>(*this, texture,
                                    Size{static_cast<double>(pixels->w), static_cast<double>(pixels->h)},
                                    OpaqueRuns(*pixels));
}

void SdlRenderer::draw(const Image* image, const Quad& given) {
  const auto* source = static_cast<const SdlImage*>(image);
  const Quad quad = squaredUp(given);
  SDL_BlendMode blend = quad.blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Not blending is much cheaper where the drawing is done in software.
  if (quad.blend == Blend::normal && quad.color.alpha == SDL_ALPHA_OPAQUE &&
      (!source || source->isOpaqueUnder(quad.texels)))
    blend = SDL_BLENDMODE_NONE;

  SDL_Texture* texture = source ? source->texture.get() : nullptr;
  const Size extent = source ? source->extent : Size{1, 1};
  std::array<Corner, 4> corners;
  for (std::size_t at = 0; at < corners.size(); ++at) {
    const Point texel = quad.texels[at];
    corners[at] = {quad.corners[at] + Point{0, nudge_}, {texel.x / extent.width, texel.y / extent.height}};
  }

  if (texture != batch_.texture || blend != batch_.blend) flush();
  // SDL's software renderer takes two triangles that make an upright box for a plain copy, even when the
  // picture lies on its side in them. One at a time, they are drawn as they are, and only what falls on the
  // target.
  const Box target = targetOf(renderer_.get());
  if (!isPlainCopy(quad) ||
      !std::ranges::all_of(corners, [&](const Corner& corner) { return isWithin(corner, target); })) {
    flush();
    setBlend(texture, blend);
    drawTriangles(renderer_.get(), texture, extent, corners, quad.color);
    return;
  }
  batch_.texture = texture;
  batch_.blend = blend;
  const auto first = static_cast<int>(batch_.vertices.size());
  for (const auto& [position, texel] : corners) batch_.vertices.push_back(toSdl(position, texel, quad.color));
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(first + corner);
}

void SdlRenderer::setBlend(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture)
    SDL_SetTextureBlendMode(texture, blend);
  else
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
}

void SdlRenderer::flush() {
  if (batch_.indices.empty()) return;
  setBlend(batch_.texture, batch_.blend);
  SDL_RenderGeometry(renderer_.get(), batch_.texture, batch_.vertices.data(),
                     static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                     static_cast<int>(batch_.indices.size()));
  batch_.vertices.clear();
  batch_.indices.clear();
}

SDL_Texture* SdlRenderer::makeTarget(Size size) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                        static_cast<int>(size.width), static_cast<int>(size.height));
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

std::unique_ptr<Image> SdlRenderer::renderToImage(Size size, const std::function<void()>& paint) {
  SDL_Texture* texture = makeTarget(size);
  if (!texture) return nullptr;
  const Target target(*this, renderer_.get(), texture);
  clear();
  paint();
  return std::make_unique<SdlImage>(*this, texture, size);
}

double SdlRenderer::pixelsPerDisplayPixel(Size display) const {
  float xScale = 0;
  float yScale = 0;
  SDL_RenderGetScale(renderer_.get(), &xScale, &yScale);
  // In the display's pixels, rounded down.
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_.get(), &view);
  const bool isWhole = std::abs(view.w - display.width) < 1 && std::abs(view.h - display.height) < 1;
  return xScale == yScale && isWhole ? xScale : 0;
}

std::unique_ptr<Image> SdlRenderer::renderDisplay(Size display, double pixelsPerPixel,
                                                  const std::function<void()>& paint) {
  const Size size{std::ceil(display.width * pixelsPerPixel), std::ceil(display.height * pixelsPerPixel)};
  SDL_Texture* texture = makeTarget(size);
  if (!texture) return nullptr;
  const Target target(*this, renderer_.get(), texture);
  const auto scale = static_cast<float>(pixelsPerPixel);
  SDL_RenderSetScale(renderer_.get(), scale, scale);
  clear();
  // The window's rows run the other way from a texture's, and with them the rule that gives a pixel whose
  // centre lies on an edge to one side. Drawn a hair lower, such a pixel falls as it would in the window.
  if (!target.previous()) nudge_ = 1.0 / 256 / pixelsPerPixel;
  paint();
  nudge_ = 0;
  return std::make_unique<SdlImage>(*this, texture, size);
}

// SDL_image can write PNG too, but only at a compression that takes longer than a whole level may take to
// start.
std::string SdlRenderer::encodePng(const Image& image) {
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(image.size().width),
                   .height = static_cast<png_uint_32>(image.size().height),
                   .format = PNG_FORMAT_RGB,
                   .flags = PNG_IMAGE_FLAG_FAST};
  const int pitch = static_cast<int>(PNG_IMAGE_ROW_STRIDE(header));
  std::vector<png_byte> pixels(std::size_t{header.height} * pitch);
  const Target target(*this, renderer_.get(), static_cast<const SdlImage&>(image).texture.get());
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), pitch) != 0)
    return {};

  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string png(length, '\0');
  if (!png_image_write_to_memory(&header, png.data(), &length, 0, pixels.data(), pitch, nullptr)) return {};
  png.resize(length);
  return png;
}

} // namespace dravel
