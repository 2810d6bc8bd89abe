// Where a screen lifts the picture of a Russian or Arabic text above the place that the English text of the
// same key has, in design units. The screens' layouts carry these lifts, and the text cooker lowers each
// picture within its canvas by just as much, so that its letters come to rest where the English ones do; the
// drops in content/text/places.txt are only what a picture needs beyond that. A lift is written here alone.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace dravel {

struct TextImageLift {
  std::string_view key;
  std::array<int, 3> russian; // at texture scales 1, 2 and 4
  std::array<int, 3> arabic;
};

inline constexpr std::array textImageLifts{
    TextImageLift{"loading", {13, 13, 13}, {9, 9, 9}},
    TextImageLift{"parent_lock_1", {-4, -8, -16}, {}},
    TextImageLift{"more_games", {}, {5, 5, 5}},
    TextImageLift{"rate_this_game", {}, {5, 5, 5}},
    TextImageLift{"progress_deletion", {5, 5, 5}, {5, 5, 5}},
    TextImageLift{"shop_bubble_text1", {-3, -3, -3}, {}},
    TextImageLift{"shop_bubble_text2", {-3, -3, -3}, {}},
    TextImageLift{"shop_bubble_text3", {-3, -3, -3}, {}},
    TextImageLift{"chapter2", {12, 12, 12}, {}},
};

// For the pictures of Russian or of Arabic, at texture scale 1, 2 or 4.
constexpr int textImageLift(std::string_view key, bool arabic, int textureScalar) {
  const auto found = std::ranges::find(textImageLifts, key, &TextImageLift::key);
  if (found == textImageLifts.end()) return 0;
  const std::size_t scale = textureScalar >= 4 ? 2 : textureScalar >= 2 ? 1 : 0;
  return (arabic ? found->arabic : found->russian).at(scale);
}

} // namespace dravel
