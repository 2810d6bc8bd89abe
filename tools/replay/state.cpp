/*
 * Reads the game's state by name through two tables, each pairing a name with a function that
 * fetches its value from a View. One table can be read at any time, the other only while there is
 * a level. Both single lookups and the full JSON dump build a new View for each call and go
 * through the same tables, so a row added to a table shows up in both.
 */
#include "replay/state.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dravel {
namespace {

struct View {
  Replay& replay;
  const Services* services; // none in the first frame
  const Level* level;

  // Needs both services and a level. The hero's offset from the stage's centre is divided by the
  // texture scale: 300 across at a scale of 2 gives 150.
  Point feet() const {
    return (level->hero().pos - replay.stage().centre()) / services->graphics.textureScalar;
  }
  const LevelInfo& info() const { return level->currentLevelInfo(); }
};

struct Field {
  std::string_view name;
  // A plain function pointer, so the readers in the tables can't capture anything and must take
  // all they need from the View.
  FieldValue (*read)(const View&);
};

// Enumerations come out as their numbers, and a fraction would be cut towards zero.
FieldValue whole(auto value) { return static_cast<long>(value); }

// These are read even with no level and in the first frame, so a reader that uses services needs a
// fallback.
constexpr Field gameFields[] = {
    {"frame", [](const View& v) { return whole(v.replay.stage().frame()); }},
    {"screen", [](const View& v) { return whole(v.services ? v.services->scenes.current() : State::none); }},
    {"buttonLevel",
     [](const View& v) { return whole(v.services ? v.services->buttonLevels.currentPopupLevel : 0); }},
    {"unlocked",
     [](const View& v) { return whole(v.services ? v.services->profile.numberLevelsUnlocked : 0); }},
    {"rescues", [](const View& v) { return whole(v.services ? v.services->profile.numberTarrins : 0); }},
    {"music", [](const View& v) { return FieldValue(v.replay.audio().playingMusic()); }},
    {"nodes", [](const View& v) { return whole(v.replay.stage().nodeCount()); }},
    {"textures", [](const View& v) { return whole(v.replay.stage().textures().alive()); }},
    {"missing", [](const View& v) { return FieldValue(v.replay.resources().missing()); }},
};

// These readers use the level without checking it, so callers must do so first.
constexpr Field levelFields[] = {
    {"chapter", [](const View& v) { return whole(v.level->choice().currentChapter); }},
    {"level", [](const View& v) { return whole(v.level->choice().currentLevel); }},
    {"room", [](const View& v) { return whole(v.level->currentRoom()); }},
    {"playState", [](const View& v) { return whole(v.level->state()); }},
    {"heroState", [](const View& v) { return whole(v.level->hero().state); }},
    {"form", [](const View& v) { return whole(v.level->hero().powerupState); }},
    {"dir", [](const View& v) { return whole(v.level->hero().dir); }},
    {"x", [](const View& v) { return FieldValue(v.feet().x); }},
    {"y", [](const View& v) { return FieldValue(v.feet().y); }},
    {"pieces", [](const View& v) { return whole(v.level->numSegment()); }},
    {"collected", [](const View& v) { return whole(v.info().numberCollected); }},
    {"total", [](const View& v) { return whole(v.info().totalCollectables); }},
    {"mutations", [](const View& v) { return whole(v.info().numberMutations); }},
    {"kills", [](const View& v) { return whole(v.info().numberEnemiesKilled); }},
    {"walls", [](const View& v) { return whole(v.info().numberWallsDestroyed); }},
    {"steps", [](const View& v) { return FieldValue(v.info().stepsCounter); }},
    {"bonus", [](const View& v) { return whole(v.level->bonusTimer()); }},
    {"lives", [](const View& v) { return whole(v.level->livesLeft()); }},
};

const Field* find(std::span<const Field> fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

View viewOf(Replay& replay) { return {replay, replay.app().services(), replay.app().level()}; }

} // namespace

// Knows level fields even when no level is on show, which tells a misspelt name from one that has
// no value yet, as field() returns nothing for both.
bool isField(std::string_view name) { return find(gameFields, name) || find(levelFields, name); }

std::optional<double> numberIn(const FieldValue& value) {
  if (const auto* number = std::get_if<long>(&value)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return std::nullopt;
}

std::string toJson(const FieldValue& value) {
  // Fixed at eight decimals, so 1.5 prints as 1.50000000.
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{:.8f}", *number);
  const auto json = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<FieldValue> Replay::field(std::string_view name) {
  const View view = viewOf(*this);
  const Field* found = find(gameFields, name);
  if (!found && view.level) found = find(levelFields, name);
  if (!found) return std::nullopt;
  return found->read(view);
}

std::string Replay::state() {
  const View view = viewOf(*this);
  std::string json;
  // The first field finds the text empty and opens the brace, later ones put a comma, across both
  // tables. Without a level its keys are left out, not printed as null.
  const auto print = [&](std::span<const Field> fields) {
    for (const auto& [name, read] : fields)
      json += fmt::format("{}\"{}\":{}", json.empty() ? '{' : ',', name, toJson(read(view)));
  };
  print(gameFields);
  if (view.level) print(levelFields);
  return json + '}';
}

} // namespace dravel
