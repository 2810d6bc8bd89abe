// Draws nothing, but notes what each frame would show: for tests that look at the display as a player does.
#pragma once

#include "support/testGame.h"

namespace dravel {

class SeeingRenderer final : public Renderer {
public:
  struct Seen {
    const Image* image;
    std::string file;  // without its folders
    Point source;      // where the picture lies in its file
    Point centre;      // in design units from the display's bottom-left
    double alpha;      // 0 to 1
    double height = 0; // design units
    double width = 0;
  };

  // Draws the current frame, and returns what lands on the display and is not wholly transparent.
  std::vector<Seen> look(TestGame& game) {
    seen_.clear();
    game.stage().draw();
    const Size display = game.stage().display();
    const double scale = game.services().graphics.textureScalar;
    std::vector<Seen> onDisplay;
    for (Seen seen : seen_) {
      seen.centre = {seen.centre.x, display.height - seen.centre.y}; // it was measured from the top
      if (seen.alpha > 0 && seen.centre.x >= 0 && seen.centre.x <= display.width && seen.centre.y >= 0 &&
          seen.centre.y <= display.height)
        onDisplay.push_back({seen.image, seen.file, seen.source, seen.centre / scale, seen.alpha,
                             seen.height / scale, seen.width / scale});
    }
    return onDisplay;
  }

  // Whether a drawn picture is the first frame of that animation, or that glyph of a font.
  static bool shows(const Seen& seen, const AnimationRef& animation) {
    return seen.image == animation->texture->image() && seen.source == animation->frames.front().source;
  }
  static bool shows(const Seen& seen, const BitmapFont& font, std::string_view glyph) {
    const auto placed = font.layOut(glyph).glyphs.at(0);
    return seen.image == placed.page->image() && seen.source == placed.frame.source;
  }

  std::unique_ptr<Image> loadImage(const std::filesystem::path& file, Sampling sampling) override {
    auto image = blind_.loadImage(file, sampling);
    if (image) files_[image.get()] = file.filename().string();
    return image;
  }
  void draw(const Image* image, const Quad& quad) override {
    if (!image) return;
    Point sum;
    double top = quad.corners[0].y, left = quad.corners[0].x;
    double bottom = top, right = left;
    for (const Point corner : quad.corners) {
      sum = sum + corner;
      top = std::min(top, corner.y);
      bottom = std::max(bottom, corner.y);
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
    }
    const auto found = files_.find(image);
    seen_.push_back({image, found == files_.end() ? "" : found->second, quad.texels[0], sum / 4,
                     quad.color.alpha / 255.0, bottom - top, right - left});
  }
  std::unique_ptr<Image> renderToImage(Size size, const std::function<void()>& paint) override {
    return blind_.renderToImage(size, paint);
  }
  std::string encodePng(const Image& image) override { return blind_.encodePng(image); }

private:
  BlindRenderer blind_;
  std::map<const Image*, std::string> files_;
  std::vector<Seen> seen_;
};

} // namespace dravel
