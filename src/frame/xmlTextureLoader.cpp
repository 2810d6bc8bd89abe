/*
 * Builds an atlas and a parallel list of names from XML, then answers searches by name with frame
 * numbers that animations are made of. The constructor does all the reading through `parse`, and
 * one bad element makes it drop the whole sheet. Since the uncut picture is frame 1, the name at
 * index 0 belongs to frame 2.
 */
#include "frame/xmlTextureLoader.h"

#include "engine/text.h"
#include "frame/utils.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace dravel {
namespace {

// Reads the lengths of one element, and remembers whether all of them made sense.
class Lengths {
public:
  explicit Lengths(pugi::xml_node element) : element_(element) {}

  // An absent attribute takes the fallback. One that is absent without a fallback, is no number or
  // lies beyond 32768 either way gives 0 and marks the element as unsound for good, so the caller
  // can read everything and ask once.
  double operator()(const char* name, std::optional<double> fallback = std::nullopt) {
    constexpr double longest = 1 << 15;
    const auto attribute = element_.attribute(name);
    const auto value = attribute ? parseNumber<double>(attribute.value()) : fallback;
    // A NaN fails this comparison too.
    if (value && std::abs(*value) <= longest) return *value;
    sound_ = false;
    return 0;
  }
  bool areSound() const { return sound_; }

private:
  pugi::xml_node element_;
  bool sound_ = true;
};

std::optional<Frame> readFrame(pugi::xml_node element) {
  Lengths length(element);
  Frame frame{.source = {length("x"), length("y")},
              .size = {length("w"), length("h")},
              .offset = {length("oX", 0), length("oY", 0)},
              .turned = std::string_view(element.attribute("r").value()) == "y"};
  // Must come before the canvas, whose defaults are the swapped lengths: a turned frame with w 10
  // and h 40 becomes 40 by 10, on a canvas of 40 by 10 unless oW and oH say otherwise.
  if (frame.turned) std::swap(frame.size.width, frame.size.height);
  frame.canvas = {length("oW", frame.size.width), length("oH", frame.size.height)};
  if (!length.areSound() || !element.attribute("n")) return std::nullopt;
  return frame;
}

} // namespace

std::vector<int> addEndElementToTheFront(std::vector<int> frames) {
  // 2, 3, 4 becomes 4, 2, 3, 4. An empty list stays empty.
  if (!frames.empty()) frames.insert(frames.begin(), int{frames.back()});
  return frames;
}

SpriteSheet::SpriteSheet(std::string file, Resources& resources, Textures& textures, Sampling sampling)
    : file_(std::move(file)), resources_(resources) {
  const auto description = resources.read(file_);
  if (!description || parse(*description, textures, sampling)) return;
  // Reached only when the text was read but `parse` gave up, perhaps with some frames already
  // stored, so both lists are emptied together.
  resources.reportMissing(file_, "not an atlas description");
  atlas_ = {};
  names_.clear();
}

bool SpriteSheet::parse(std::string_view description, Textures& textures, Sampling sampling) {
  pugi::xml_document document;
  if (!document.load_buffer(description.data(), description.size())) return false;
  const auto root = document.child("TextureAtlas");
  Lengths length(root);
  const Size size{length("width"), length("height")};
  if (!length.areSound()) return false;

  // Keeps the slash, so "a/b.xml" gives "a/". Without a slash, npos + 1 wraps to 0 and the folder
  // is empty.
  const std::string folder = file_.substr(0, file_.rfind('/') + 1);
  atlas_ = Atlas::whole(textures.load(folder + root.attribute("imagePath").value(), sampling), size);
  for (const auto element : root.children()) {
    if (element.type() != pugi::node_element) continue;
    const auto frame = readFrame(element);
    if (!frame) return false;
    // Kept, so that the frames after it keep their numbers, but it shows nothing.
    if (frame->size.width == 0 || frame->size.height == 0)
      resources_.reportMissing(fmt::format("{} {}", file_, element.attribute("n").value()),
                               "a frame of size 0");
    atlas_.frames.push_back(*frame);
    names_.emplace_back(element.attribute("n").value());
  }
  return true;
}

std::vector<int> SpriteSheet::getFramesWithTextString(std::string_view text, bool exactString) const {
  std::vector<int> frames;
  int number = 1;
  for (const std::string& name : names_) {
    // Raised before the test, so that the first name counts as 2.
    ++number;
    if (exactString ? name == text : findPattern(name, text) != std::string_view::npos)
      frames.push_back(number);
  }
  // A sheet that could not be read has been reported as a whole.
  if (frames.empty() && atlas_.texture)
    resources_.reportMissing(fmt::format("{} {}", file_, text), "no such frame");
  return frames;
}

AnimationRef SpriteSheet::animation(std::string_view text, double delay) const {
  return createAnimation(atlas_, getFramesWithTextString(text), delay);
}

AnimationRef SpriteSheet::endFirstAnimation(std::string_view text, double delay) const {
  return createAnimation(atlas_, addEndElementToTheFront(getFramesWithTextString(text)), delay);
}

} // namespace dravel
