// The drawings that a recipe uses, each read once together with its pose table.
#pragma once

#include "pictures/poseTable.h"

#include <pugixml.hpp>

#include <set>

namespace dravel::cook {

// A picture as sources name it: file.svg[#element][:clip[@frame]].
struct PictureName {
  Place place; // where it was named
  std::filesystem::path file;
  std::string element, clip;
  std::optional<double> frame;

  static PictureName parse(std::string text, const Place& place);
};

struct Drawing {
  std::filesystem::path file;
  pugi::xml_document document; // every element carries its line, for placeOf
  PoseTable poses;

  Place placeOf(pugi::xml_node element) const;
};

pugi::xml_node findById(pugi::xml_node root, std::string_view id);

// Every element from `root` down, in document order.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

class Library {
public:
  const Drawing& drawing(const PictureName& name);

  // A clip that moves nothing, if the name has none.
  const Clip& clip(const PictureName& name);

  const std::set<std::filesystem::path>& filesRead() const { return filesRead_; }

private:
  void load(Drawing& drawing);

  std::map<std::filesystem::path, Drawing> drawings_;
  std::set<std::filesystem::path> filesRead_;
};

} // namespace dravel::cook
