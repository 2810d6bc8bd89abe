/*
 * Hands out one live texture per name, putting off the decoding until image() is first called.
 * Loaded and adopted textures alike pass through count, which keeps the tally behind alive().
 */
#include "engine/texture.h"

#include "engine/files.h"

#include <utility>

namespace dravel {

const Image* Texture::image() {
  // The exchange empties decoder_ before the decoder runs, so it runs once at most, and a picture
  // that failed stays null without being tried or reported again.
  if (decoder_) image_ = std::exchange(decoder_, nullptr)();
  return image_.get();
}

bool isTooLargeAPicture(const std::filesystem::path& file, double largest) {
  const auto size = pngSize(file);
  return size && std::max(size->width, size->height) > largest;
}

std::shared_ptr<Texture> Textures::load(const std::string& name, Sampling sampling) {
  auto& known = byName_[name];
  if (auto texture = known.lock()) return texture;

  auto texture = count(std::make_unique<Texture>([this, name, sampling, file = resources_.require(name)] {
    if (file && isTooLargeAPicture(*file)) {
      resources_.reportMissing(name, "too large a picture");
      return std::unique_ptr<Image>();
    }
    auto image = file ? renderer_.loadImage(*file, sampling) : nullptr;
    if (!image) resources_.reportMissing(name, "not a picture");
    return image;
  }));
  known = texture;
  return texture;
}

std::shared_ptr<Texture> Textures::adopt(std::unique_ptr<Image> image) {
  return count(std::make_unique<Texture>(std::move(image)));
}

std::shared_ptr<Texture> Textures::count(std::unique_ptr<Texture> texture) {
  ++alive_;
  // The deleter holds `this`, so the Textures must outlive every texture it gives out.
  return {texture.release(), [this](const Texture* last) {
            --alive_;
            delete last;
          }};
}

} // namespace dravel
