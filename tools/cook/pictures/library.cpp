/*
 * Turns picture names into parsed drawings and clips. PictureName::parse splits a name, drawing()
 * loads the file it leads to on first use and keeps it in a map, and clip() goes through drawing()
 * to look in the pose table. load() prepares the document for later work: it notes each element's
 * line, renames xlink:href to href and reads the .poses file if there is one.
 */
#include "pictures/library.h"

#include "pictures/sourceText.h"

#include <fmt/format.h>

#include <algorithm>

namespace dravel::cook {
namespace {

constexpr const char* lineAttribute = "data-line";

} // namespace

PictureName PictureName::parse(std::string text, const Place& place) {
  PictureName name{place};
  name.clip = cutAt(text, ':').value_or("");
  // The frame is cut out of the clip, so a.svg#hat:walk@2 gives clip walk and frame 2, then
  // element hat, and leaves a.svg as the file.
  if (const auto frame = cutAt(name.clip, '@')) name.frame = toNumber(*frame, place);
  name.element = cutAt(text, '#').value_or("");
  // Normalised so that two spellings of a path share one entry in drawings_.
  name.file = std::filesystem::absolute(place.file.parent_path() / text).lexically_normal();
  return name;
}

Place Drawing::placeOf(pugi::xml_node element) const {
  return {file, element.attribute(lineAttribute).as_int()};
}

pugi::xml_node findById(pugi::xml_node root, std::string_view id) {
  return root.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
  std::vector<pugi::xml_node> elements{root};
  root.find_node([&](pugi::xml_node node) {
    if (node.type() == pugi::node_element) elements.push_back(node);
    // Returning false keeps the search going through the whole tree. It does not visit root
    // itself, which is why the list starts with it.
    return false;
  });
  return elements;
}

const Drawing& Library::drawing(const PictureName& name) {
  if (!std::filesystem::is_regular_file(name.file))
    throw SourceError(name.place, fmt::format("there is no drawing {}", name.file.string()));
  const auto [entry, isNew] = drawings_.try_emplace(name.file);
  if (isNew) {
    entry->second.file = name.file;
    load(entry->second);
  }
  return entry->second;
}

const Clip& Library::clip(const PictureName& name) {
  const PoseTable& poses = drawing(name).poses;
  if (!poses.contains(name.clip))
    throw SourceError(name.place, fmt::format("{} has no pose or animation '{}'",
                                              name.file.filename().string(), name.clip));
  return poses.at(name.clip);
}

void Library::load(Drawing& drawing) {
  const std::string text = readFile(drawing.file);
  filesRead_.insert(drawing.file);
  const auto linesBetween = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
    return int(std::count(text.begin() + from, text.begin() + std::min(to, std::ssize(text)), '\n'));
  };
  if (const auto result = drawing.document.load_string(text.c_str()); !result)
    throw SourceError({drawing.file, 1 + linesBetween(0, result.offset)}, result.description());

  int line = 1;
  std::ptrdiff_t offset = 0;
  for (pugi::xml_node element : elementsOf(drawing.document.document_element())) {
    line += linesBetween(offset, element.offset_debug());
    offset = element.offset_debug();
    element.append_attribute(lineAttribute) = line;
    element.attribute("xlink:href").set_name("href");
  }

  const auto table = std::filesystem::path(drawing.file).replace_extension(".poses");
  if (std::filesystem::exists(table)) {
    filesRead_.insert(table);
    drawing.poses = readPoseTable(table, [&](const std::string& id, const char* name) {
      const pugi::xml_node part = findById(drawing.document, id);
      return part ? std::optional<std::string>(part.attribute(name).value()) : std::nullopt;
    });
  }
  // Added last, since the result of readPoseTable replaces the whole table. A name without a clip
  // finds this entry.
  drawing.poses[""] = {};
}

} // namespace dravel::cook
