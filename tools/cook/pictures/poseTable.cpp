/*
 * Reads a .poses file into a table of clips. Reader takes the lines statement by statement and
 * builds one draft at a time: 'pose' or 'anim' finishes the previous draft and opens a new one,
 * 'key' opens a key frame, and other statements set properties of parts. A finished clip lands in
 * table_, where later clips can build on it, so the order in the file matters. Errors carry
 * place_, the line being read.
 */
#include "pictures/poseTable.h"

#include "pictures/sourceText.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

namespace dravel::cook {
namespace {

enum class Holds { number, flag, word };

struct Property {
  std::string_view name;
  Holds holds = Holds::number;
  // The value in a key frame that says nothing about the property, unless a starting pose or the
  // drawing gives one: 1 for factors such as sx, 0 for offsets such as x.
  double rest = 0;
};

constexpr Property properties[] = {{"x"},
                                   {"y"},
                                   {"rot"},
                                   {"skew"},
                                   {"at"},
                                   {"frame"},
                                   {"s", Holds::number, 1},
                                   {"sx", Holds::number, 1},
                                   {"sy", Holds::number, 1},
                                   {"opacity", Holds::number, 1},
                                   {"draw", Holds::number, 1},
                                   {"speed", Holds::number, 1},
                                   {"show", Holds::flag, 1},
                                   {"pick", Holds::word},
                                   {"follow", Holds::word},
                                   {"play", Holds::word},
                                   {"fill", Holds::word},
                                   {"stroke", Holds::word},
                                   {"color", Holds::word}};

std::optional<Easing> easingNamed(std::string_view word) {
  if (word == "smooth") return Easing::smooth;
  if (word == "linear") return Easing::linear;
  if (word == "step") return Easing::step;
  return std::nullopt;
}

using Parts = decltype(Clip::parts);

// Replaces whole tracks, property by property: rot from above hides rot from below, while an x
// found only below stays.
void overlay(Parts& below, const Parts& above) {
  for (const auto& [id, tracks] : above)
    for (const auto& [property, track] : tracks) below[id][property] = track;
}

class Reader {
public:
  explicit Reader(const DrawnAttribute& drawn) : drawn_(drawn) {}

  PoseTable read(const std::filesystem::path& file) {
    for (const auto& [place, text] : readSourceLines(file)) {
      place_ = place;
      // A key frame takes the statements after it on its own line. On the next line, parts belong
      // to the clip's tracks again.
      Parts* target = nullptr;
      for (const std::string& statement : split(text, ";")) {
        const Words words = split(statement);
        if (words.empty()) continue;
        if (words[0] == "pose" || words[0] == "anim")
          beginClip(words);
        else if (!draft_)
          fail("expected 'pose' or 'anim'");
        else if (words[0] == "key")
          target = &beginKey(words);
        else
          readPart(words, target ? *target : draft_->tracks);
      }
    }
    finishClip();
    return std::move(table_);
  }

private:
  // The clip being read. Its key frames lie over its starting poses, and its tracks over both.
  struct Draft {
    std::string name;
    Clip clip;
    Easing easing = Easing::smooth;
    std::map<double, Parts> keyFrames;
    Parts tracks;
  };

  template <class... Args>
  [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw SourceError(place_, fmt::format(format, std::forward<Args>(args)...));
  }

  const Property& property(const std::string& name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found == std::end(properties)) fail("there is no property '{}'", name);
    return *found;
  }

  Parts combined(std::span<const std::string> names) const {
    Parts parts;
    for (const std::string& name : names) {
      if (!table_.contains(name)) fail("there is no pose '{}' above this line", name);
      overlay(parts, table_.at(name).parts);
    }
    return parts;
  }

  void beginClip(const Words& words) {
    // The previous clip has to be in table_ before the checks below, so that its name counts as
    // taken and it can serve as a base.
    finishClip();
    if (words.size() < 2) fail("expected a name");
    if (table_.contains(words[1])) fail("'{}' is defined twice", words[1]);
    draft_ = Draft{words[1], {.place = place_, .animated = words[0] == "anim"}};
    auto rest = std::span(words).subspan(2);
    if (draft_->clip.animated) {
      if (rest.size() < 2 || toNumber(rest[0], place_) < 1 || (rest[1] != "loop" && rest[1] != "once"))
        fail("expected 'anim NAME FRAMES loop|once'");
      draft_->clip.timing = {int(toNumber(rest[0], place_)), rest[1] == "loop"};
      rest = rest.subspan(2);
    }
    Words bases;
    // What is left are easings, the filler word 'from' and base poses, in any order. A later base
    // overrides an earlier one.
    for (const std::string& word : rest) {
      if (const auto easing = easingNamed(word))
        draft_->easing = *easing;
      else if (word != "from")
        bases.push_back(word);
    }
    draft_->clip.parts = combined(bases);
  }

  Parts& beginKey(const Words& words) {
    if (words.size() < 2) fail("expected 'key FRAME POSE...'");
    // Naming a frame twice adds to the same key frame.
    Parts& parts = draft_->keyFrames[frameNumber(words[1])];
    overlay(parts, combined(std::span(words).subspan(2)));
    return parts;
  }

  double frameNumber(const std::string& word) const {
    const double frame = toNumber(word, place_);
    // The end itself is allowed: in an animation of 8 frames, keys may lie from 0 to 8.
    if (frame < 0 || frame > draft_->clip.timing.frames) fail("frame {} is outside '{}'", word, draft_->name);
    return frame;
  }

  void readPart(Words words, Parts& target) {
    const std::optional<Easing> easing = easingNamed(words.back());
    if (easing) words.pop_back();
    if (words.size() < 2) fail("expected 'PART PROPERTY=VALUE...'");
    for (const std::string& id : split(words[0], ",")) {
      if (!drawn_(id, "id")) fail("the drawing has no part '{}'", id);
      for (std::string name : std::span(words).subspan(1)) {
        const std::string values = cutAt(name, '=').value_or("");
        target[id][name] = readTrack(property(name), values, easing.value_or(draft_->easing));
      }
    }
  }

  Track readTrack(const Property& property, std::string text, Easing easing) const {
    Track track{.easing = property.holds == Holds::number ? easing : Easing::step};
    // In 0~5,0.25,2 the middle 0 stays in text and is read as a key below, while the wave gets
    // amplitude 5, lag 0.25 and 2 cycles.
    if (const auto wave = cutAt(text, '~')) {
      const std::vector<double> numbers = toNumbers(*wave, place_);
      if (numbers.empty() || numbers.size() > 3) fail("expected 'MIDDLE~AMPLITUDE[,LAG[,CYCLES]]'");
      track.wave = {numbers[0], numbers.size() > 1 ? numbers[1] : 0, numbers.size() > 2 ? numbers[2] : 1};
    }

    const Words items = split(text, ",");
    if (items.empty()) fail("'{}' needs a value", property.name);
    const Timing timing = draft_->clip.timing;
    // A loop has one more stretch, from the last value back to the first. With a span of 12, three
    // values lie at 0, 4 and 8 in a loop, but at 0, 6 and 12 if played once. The minimum of 1
    // keeps a single value from dividing by zero.
    const double stretches = std::max(double(items.size()) - (timing.loops ? 0 : 1), 1.0);
    for (std::string item : items) {
      Key key{double(track.keys.size()) * timing.span() / stretches};
      // For 6:20 the exchange hands 6 to frameNumber and leaves 20 in item as the value.
      if (const auto value = cutAt(item, ':')) key.frame = frameNumber(std::exchange(item, *value));
      if (property.holds == Holds::word)
        key.word = item;
      else
        key.number = toNumber(item, place_);
      if (!track.keys.empty() && key.frame <= track.keys.back().frame) fail("frames must increase");
      track.keys.push_back(key);
    }
    return track;
  }

  // What a key frame that is silent about a property gives it. An empty word leaves the drawing as it is.
  Key restingKey(const std::string& id, const std::string& name) {
    // The starting poses are asked first, then the drawing's own display or opacity, then the
    // property's rest. readPart has checked the ids, so the drawing knows the part.
    if (const PartTracks& start = draft_->clip.parts[id]; start.contains(name)) return start.at(name).keys[0];
    if (name == "show") return {.number = drawn_(id, "display") == "none" ? 0.0 : 1.0};
    if (const auto opacity = drawn_(id, "opacity"); name == "opacity" && opacity != "")
      return {.number = toNumber(*opacity, place_)};
    return {.number = property(name).rest};
  }

  // Gives the property a key at each key frame, also where the key frame is silent about it. If
  // nothing else sets rot, keys at 0 and 6 with rot=30 in the second alone turn the part from 0 to
  // 30.
  Track trackThroughKeyFrames(const std::string& id, const std::string& name) {
    Track track{.easing = property(name).holds == Holds::number ? draft_->easing : Easing::step};
    for (auto& [frame, parts] : draft_->keyFrames) {
      track.keys.push_back(parts[id].contains(name) ? parts[id][name].keys[0] : restingKey(id, name));
      // The copied key still has its frame within its own track, which is not that of the key
      // frame.
      track.keys.back().frame = frame;
    }
    return track;
  }

  void finishClip() {
    if (!draft_) return;
    Parts keyed;
    // Collects which properties the key frames mention. The tracks gathered here are replaced in
    // the next step.
    for (const auto& [frame, parts] : draft_->keyFrames) overlay(keyed, parts);
    for (auto& [id, tracks] : keyed)
      for (auto& [name, track] : tracks) track = trackThroughKeyFrames(id, name);
    // This may overwrite starting poses, so it has to wait until restingKey has read them.
    overlay(draft_->clip.parts, keyed);
    overlay(draft_->clip.parts, draft_->tracks);
    table_[draft_->name] = std::move(draft_->clip);
    draft_.reset();
  }

  const DrawnAttribute& drawn_;
  Place place_;
  PoseTable table_;
  std::optional<Draft> draft_;
};

} // namespace

PoseTable readPoseTable(const std::filesystem::path& file, const DrawnAttribute& drawn) {
  return Reader(drawn).read(file);
}

} // namespace dravel::cook
