/*
 * Runs the game from script lines, one command at a time. runLine cuts a line into words and
 * runCommand picks the action; game time moves on by app_.frame() alone, so a command that waits
 * for nothing leaves the game in the same frame. Touches go to the stage, and events gather in
 * events_ through the sinks that the constructor hands out. A bad command or an unmet until throws
 * ScriptError, at which the caller stops the script.
 */
#include "replay/replay.h"

#include "engine/text.h"
#include "replay/state.h"

#include <fmt/format.h>

#include <fstream>

namespace dravel {
namespace {

constexpr double strokeSpeed = 12; // design units a frame
constexpr long defaultPatience = 3600;
constexpr unsigned randomSeed = 1; // so that screenshots repeat too
// It also bounds a stroke's time: the longest leg, from corner to corner, is about 28,284 units,
// or some 2,357 frames.
constexpr double farthest = 1e4;   // design units from the centre, well off the largest display, for a stroke

double real(std::string_view word) {
  const auto number = parseNumber<double>(word.substr(word.starts_with('+') ? 1 : 0));
  if (!number || std::abs(*number) > 1e100) throw ScriptError(fmt::format("\"{}\" is not a number", word));
  return *number;
}

int whole(std::string_view word, int least) {
  const auto number = parseNumber<int>(word);
  if (!number || *number < least)
    throw ScriptError(fmt::format("\"{}\" is not a whole number from {} up", word, least));
  return *number;
}

bool satisfies(const FieldValue& value, char relation, std::string_view wanted) {
  // A text matches bare or in quotes, so both menu and "menu" fit a field that holds menu. Numbers
  // are compared exactly, with no tolerance.
  if (const auto* text = std::get_if<std::string>(&value); text && relation == '=')
    return *text == wanted || '"' + *text + '"' == wanted;
  const auto number = numberIn(value);
  if (!number) throw ScriptError("that field cannot be compared so");
  if (relation == '=') return *number == real(wanted);
  return relation == '<' ? *number < real(wanted) : *number > real(wanted);
}

Log logTo(std::ostream& stream, bool verbose) {
  Log log(stream);
  if (verbose) log.sendDebugTo(stream);
  return log;
}

} // namespace

// Members are set up in the order in which the class declares them, whatever the order here, and
// later ones are handed earlier ones: app_ needs device_, which needs nearly all the rest. The
// event sinks hold this object's address, so it must stay where it is while they are in use.
Replay::Replay(const ReplayOptions& options, const ReplayHost& host)
    : output_(host.output), log_(logTo(host.warnings, options.device.verbose)),
      resources_(options.device.dataFolders(host.dataFolder), log_),
      stage_(options.device.display, host.renderer, resources_, randomSeed),
      audio_(stage_, host.soundLength, eventSink()), browser_(eventSink()),
      online_(stage_, log_, options.device.storage, storage_),
      device_{options.device.info(), log_, resources_, stage_, audio_, online_, online_, browser_, storage_},
      app_(device_, options.flags) {
  online_.onCall = eventSink();
  if (!options.level) return;
  // The frame after the start lets the script's first command find the level already running.
  app_.startLevel(options.level->currentChapter, options.level->currentLevel);
  app_.frame();
}

EventSink Replay::eventSink() {
  return [this](const std::string& event) {
    events_.push_back(event);
    if (onEvent) onEvent(event);
  };
}

// A # starts a comment anywhere in the line, so no argument can contain one. The flush lets a
// program that feeds lines through a pipe read each answer before it sends the next.
void Replay::runLine(std::string_view line) {
  const auto words = splitWords(line.substr(0, line.find('#')));
  if (!words.empty()) runCommand(words.front(), Words(words).subspan(1));
  output_.flush();
}

void Replay::runCommand(std::string_view command, Words arguments) {
  using enum Touch::Phase;
  const auto is = [&](std::string_view name, std::size_t least, std::size_t most) {
    if (command != name) return false;
    if (arguments.size() < least || arguments.size() > most)
      throw ScriptError(fmt::format("wrong number of arguments for {}", name));
    return true;
  };
  const auto point = [&](std::size_t at) { return Point{real(arguments[at]), real(arguments[at + 1])}; };

  if (is("wait", 1, 1)) {
    wait(whole(arguments[0], 0));
  } else if (is("down", 2, 3) || is("move", 2, 3) || is("up", 2, 3)) {
    const Touch::Phase phase = command == "down" ? began : command == "move" ? moved : ended;
    touch(phase, point(0), arguments.size() == 3 ? whole(arguments[2], 1) : 1);
  } else if (is("tap", 2, 2)) {
    touch(began, point(0));
    wait(1);
    touch(ended, point(0));
  } else if (is("stroke", 4, arguments.size() / 2 * 2)) {
    // The upper limit in the condition is the count rounded down to even, so half a point is
    // refused: five arguments have a limit of four, and six a limit of six.
    std::vector<Point> path;
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
      // A stroke lasts as many frames as it is long.
      for (const auto word : arguments.subspan(at, 2))
        if (std::abs(real(word)) > farthest)
          throw ScriptError(fmt::format("\"{}\" lies off every display", word));
      path.push_back(point(at));
    }
    // The whole path has been read by now, so a bad number in its last point throws before the
    // finger goes down.
    stroke(path);
  } else if (is("until", 2, 4)) {
    until(arguments);
  } else if (is("state", 0, 0)) {
    output_ << state() << '\n';
  } else if (is("trace", 1, 1)) {
    for (int left = whole(arguments[0], 0); left > 0; --left) {
      wait(1);
      output_ << state() << '\n';
    }
  } else if (is("events", 0, 0)) {
    output_ << toJson(takeEvents()) << '\n';
  } else if (is("shot", 1, 1)) {
    shot(arguments[0]);
  } else if (is("suspend", 0, 0)) {
    app_.suspend();
  } else if (is("resume", 0, 0)) {
    app_.resume();
  } else {
    throw ScriptError(fmt::format("unknown command \"{}\"", command));
  }
}

void Replay::finishWrites() {
  if (Services* services = app_.services()) {
    services->saving.finish();
    services->takeInSaves();
  }
  online_.finishWrites();
}

void Replay::wait(long frames) {
  for (; frames > 0; --frames) app_.frame();
}

// The point is in design units from the centre of the display, so 0 0 is its middle.
void Replay::touch(Touch::Phase phase, Point at, int finger) {
  // Before the game has started there is nothing to touch.
  if (const Services* services = app_.services())
    stage_.touch({phase, stage_.centre() + services->graphics.toPixels(at), finger});
}

// Moves fall 12 units apart along the whole path, and what is left of one leg carries over into
// the next. From (0,0) by (30,0) to (30,10) they come at (12,0), (24,0), (30,6) and (30,10), the
// last one making up the 4 units that remain. The corner itself gets no move.
void Replay::stroke(std::span<const Point> path) {
  const auto moveTo = [this](Point at) {
    touch(Touch::Phase::moved, at);
    wait(1);
  };
  touch(Touch::Phase::began, path.front());
  double legStart = 0; // these two are distances along the whole path
  double lastMove = 0;
  for (std::size_t leg = 1; leg < path.size(); ++leg) {
    const Point from = path[leg - 1];
    const double length = maths::distance(from, path[leg]);
    // After each leg less than one step is left over, so a leg of no length never enters the loop,
    // which would divide by zero.
    while (lastMove + strokeSpeed <= legStart + length) {
      lastMove += strokeSpeed;
      moveTo(from + (path[leg] - from) * (lastMove - legStart) / length);
    }
    legStart += length;
  }
  // The tolerance keeps rounding from adding a frame when the last step already reached the end,
  // as in a stroke of 24 units.
  if (legStart - lastMove > 1e-9) moveTo(path.back());
  touch(Touch::Phase::ended, path.back());
}

void Replay::until(Words arguments) {
  const std::string_view name = arguments[0];
  // Equality is meant when no sign is given, as in "until NAME 3"; a written = would itself be
  // taken for the wanted value.
  const char relation = arguments[1] == "<" || arguments[1] == ">" ? arguments[1][0] : '=';
  const Words rest = arguments.subspan(relation == '=' ? 1 : 2);
  if (rest.empty() || rest.size() > 2) throw ScriptError("wrong number of arguments for until");
  if (!isField(name)) throw ScriptError(fmt::format("unknown field \"{}\"", name));

  const long patience = rest.size() == 2 ? whole(rest[1], 0) : defaultPatience;
  // The field is looked at before each wait, so a patience of 0 tests the present frame and runs
  // none. A known field that is absent for now is waited for.
  for (long waited = 0;; ++waited) {
    const auto value = field(name);
    if (value && satisfies(*value, relation, rest[0])) return;
    if (waited == patience)
      throw ScriptError(fmt::format("{} {} {} not reached in {} frames; it is {}", name, relation, rest[0],
                                    patience, value ? toJson(*value) : "absent"));
    wait(1);
  }
}

void Replay::shot(const std::filesystem::path& file) {
  // The disk keeps its own time, and frames here take none: a picture shows what it has done by now.
  finishWrites();
  const auto image = stage_.renderToImage(stage_.root());
  const std::string png = image ? stage_.renderer().encodePng(*image) : "";
  // The flush comes before the test, so that a write that fails only when the buffer is emptied is
  // noticed too.
  if (png.empty() || !(std::ofstream(file, std::ios::binary) << png << std::flush))
    throw ScriptError(fmt::format("cannot write {}", file.string()));
}

} // namespace dravel
