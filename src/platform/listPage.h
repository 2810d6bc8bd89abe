// A plain list laid over the game, where a device would show a screen of its own. A tap closes it.
#pragma once

#include "engine/stage.h"

namespace dravel {

struct ListRow {
  std::string name;
  std::string value;
};

// The owner closes the page by destroying it.
std::unique_ptr<Node> createListPage(Stage& stage, Resources& resources, const std::string& title,
                                     const std::vector<ListRow>& rows, std::function<void()> onTap);

} // namespace dravel
