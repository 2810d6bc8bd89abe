// Shapes a line of text in one style and draws it in cream with a dark outline. Lengths are pixels.
#pragma once

#include "common/image.h"
#include "texts/textStyles.h"

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

namespace dravel::cook {

std::u32string lettersOf(std::string_view utf8);
// A text's lines, which a picture stacks as the screens stack their labels.
std::vector<std::string_view> linesOf(std::string_view text);
std::string toUtf8(char32_t letter);

inline constexpr char32_t noBreakSpace = U'\u00A0', narrowNoBreakSpace = U'\u202F';

class Lettering {
public:
  // Throws if the typeface is not installed.
  Lettering(const Typeface& typeface, const TextStyle& style, int scale);

  // A picture with no empty border, and where its top left lies from the start of the baseline.
  struct Ink {
    Image image;
    int left = 0, top = 0;
  };

  bool has(char32_t letter) const;
  // Of the widest line.
  double width(std::string_view text);
  Ink draw(std::string_view text, double nudgeRight = 0);

private:
  struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
  };
  template <class Object>
  using Owned = std::unique_ptr<Object, Unref>;

  // Sets one line, with the features that its letters need.
  void setLine(std::string_view line);
  double lineWidth(std::string_view line);
  void trace(cairo_t* cairo, double x, double y);

  double em_, lineGap_, outline_, tracking_;
  bool joined_;
  std::string cyrillicForms_;
  Owned<PangoLayout> layout_;
  Owned<PangoFont> font_;
};

} // namespace dravel::cook
