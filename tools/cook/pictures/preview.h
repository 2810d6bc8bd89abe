// A contact sheet: frames side by side, captioned, for an artist to look at.
#pragma once

#include "pictures/recipe.h"

namespace dravel::cook {

struct PreviewOptions {
  double zoom = 4;                // pixels per design unit
  std::string colour = "#1c5238"; // behind the frames
  std::string only;               // a piece of the names to show
  int columns = 0;                // 0 fills the width of a display
};

// `subject` is a recipe's file or a picture's name.
Image contactSheet(const std::string& subject, const PreviewOptions& options);

} // namespace dravel::cook
