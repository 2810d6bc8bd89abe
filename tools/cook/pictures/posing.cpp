/*
 * Writes a clip's values at one frame into the elements of an SVG tree. applyClip finds each part
 * of the clip and has a PartPoser change it in four steps: its transform, its paint, the reveal of
 * its strokes and the clip of a picture it places. PartPoser looks up tracks by property name,
 * with a fallback where the clip has none, and measures paths for strokes and for parts that
 * follow them.
 */
#include "pictures/posing.h"

#include "pictures/pathMeasure.h"
#include "pictures/sourceText.h"

#include <fmt/format.h>

#include <algorithm>

namespace dravel::cook {
namespace {

void setShown(pugi::xml_node element, bool shown) {
  ensureAttribute(element, "display") = shown ? "inline" : "none";
}

// One part at one moment.
struct PartPoser {
  const Drawing& drawing;
  const Clip& clip;
  const PartTracks& tracks;
  pugi::xml_node part;
  double frame;

  double number(const char* property, double otherwise = 0) const {
    return tracks.contains(property) ? tracks.at(property).numberAt(frame, clip.timing) : otherwise;
  }

  std::string word(const char* property) const {
    return tracks.contains(property) ? tracks.at(property).keyAt(frame).word : "";
  }

  pugi::xml_node required(pugi::xml_node within, const std::string& id) const {
    if (const pugi::xml_node found = findById(within, id)) return found;
    throw SourceError(clip.place, fmt::format("'{}' finds no '{}'", part.attribute("id").value(), id));
  }

  PathMeasure measure(pugi::xml_node path) const {
    return {path.attribute("d").value(), drawing.placeOf(path)};
  }

  void move() const {
    const auto xy = toNumbers(part.attribute("data-pivot").as_string("0 0"), drawing.placeOf(part));
    if (xy.size() != 2) throw SourceError(drawing.placeOf(part), "a pivot is two numbers");
    Point to{xy[0], xy[1]};
    // On a path the pivot leaves its place in the drawing and lands on the path. x and y then
    // shift it from there.
    if (const std::string path = word("follow"); !path.empty())
      to = measure(required(part.root(), path)).pointAt(number("at"));
    to += Point{number("x"), number("y")};

    // A matrix that cannot be inverted is an error to the renderer.
    const auto scale = [&](const char* axis) {
      const double factor = number(axis, 1) * number("s", 1);
      return std::abs(factor) < 1e-3 ? 1e-3 : factor;
    };
    // Read from the right: the pivot goes to the origin, the part is scaled, skewed and turned
    // there, and the pivot moves to its place; the drawing's own transform applies last. With
    // pivot 10 20 and x=5, the point 10 20 comes to 15 20 before that transform.
    ensureAttribute(part, "transform") =
        fmt::format("{} translate({} {}) rotate({}) skewX({}) scale({} {}) translate({} {})",
                    part.attribute("transform").value(), to.real(), to.imag(), number("rot"), number("skew"),
                    scale("sx"), scale("sy"), -xy[0], -xy[1])
            .c_str();
  }

  void paint() const {
    if (tracks.contains("opacity")) ensureAttribute(part, "opacity") = number("opacity");
    if (tracks.contains("show")) setShown(part, number("show") > 0);
    for (const char* property : {"fill", "stroke", "color"})
      if (!word(property).empty()) ensureAttribute(part, property) = word(property).c_str();
    // Picking shows one element and hides its siblings.
    if (const std::string id = word("pick"); !id.empty()) {
      const pugi::xml_node picked = required(part, id);
      for (const pugi::xml_node child : picked.parent().children()) setShown(child, child == picked);
    }
  }

  void revealStrokes() const {
    const double share = number("draw", 1);
    if (share >= 1) return;
    if (share <= 0) return setShown(part, false);
    for (const pugi::xml_node path : elementsOf(part)) {
      if (!path.attribute("d")) continue;
      const double length = measure(path).length();
      // A share of 0.25 on a path of length 40 gives a dash of 10 and a gap of 80, longer than the
      // path, so no second dash appears.
      ensureAttribute(path, "stroke-dasharray") = fmt::format("{} {}", share * length, 2 * length).c_str();
    }
  }

  void playPlaced() const {
    double start = 0;
    if (const std::string name = word("play"); !name.empty()) {
      ensureAttribute(part, "data-play") = name.c_str();
      // Key frames that repeat the clip's name don't start it again.
      const Track& track = tracks.at("play");
      // If keys at 0 and 4 both say walk, the search goes back from the key at 4 to the one at 0,
      // so at frame 6 and normal speed the clip's time is 6, not 2.
      const Key* key = &track.keyAt(frame);
      while (key != track.keys.data() && key[-1].word == name) --key;
      start = key->frame;
    }
    // A frame track takes precedence over the running time.
    ensureAttribute(part, "data-frame") = number("frame", (frame - start) * number("speed", 1));
  }
};

} // namespace

void applyClip(pugi::xml_node root, const Drawing& drawing, const Clip& clip, double frame) {
  for (const auto& [id, tracks] : clip.parts) {
    const PartPoser poser{drawing, clip, tracks, findById(root, id), frame};
    poser.move();
    // Runs before revealStrokes, so that draw=0 hides a part even if show is on.
    poser.paint();
    poser.revealStrokes();
    poser.playPlaced();
  }
}

pugi::xml_attribute ensureAttribute(pugi::xml_node element, const char* name) {
  const pugi::xml_attribute attribute = element.attribute(name);
  return attribute ? attribute : element.append_attribute(name);
}

} // namespace dravel::cook
