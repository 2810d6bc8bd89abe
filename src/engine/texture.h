// A picture file as the scene graph sees it: decoded when first drawn, shared by everything that shows it,
// and freed with its last user.
#pragma once

#include "engine/renderer.h"
#include "engine/resources.h"

#include <map>

namespace dravel {

class Texture {
public:
  using Decoder = std::function<std::unique_ptr<Image>()>;

  explicit Texture(Decoder decoder) : decoder_(std::move(decoder)) {}
  explicit Texture(std::unique_ptr<Image> image) : image_(std::move(image)) {}

  // Null when the file is missing or broken.
  const Image* image();

private:
  Decoder decoder_;
  std::unique_ptr<Image> image_;
};

// No display is wider or taller, so no picture that the game ships or makes is either. A larger one is
// refused before it is decoded, as it could take more memory than the device has.
constexpr double largestPicture = 8192;
// Whether the file is a PNG whose header claims more than `largest` pixels a side.
bool isTooLargeAPicture(const std::filesystem::path& file, double largest = largestPicture);

class Textures {
public:
  Textures(Renderer& renderer, Resources& resources) : renderer_(renderer), resources_(resources) {}

  std::shared_ptr<Texture> load(const std::string& name, Sampling sampling = Sampling::smooth);
  std::shared_ptr<Texture> adopt(std::unique_ptr<Image> image);

  int alive() const { return alive_; }

private:
  std::shared_ptr<Texture> count(std::unique_ptr<Texture> texture);

  Renderer& renderer_;
  Resources& resources_;
  std::map<std::string, std::weak_ptr<Texture>> byName_;
  int alive_ = 0;
};

} // namespace dravel
