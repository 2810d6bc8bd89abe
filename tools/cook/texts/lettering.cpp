#include "texts/lettering.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dravel::cook {
namespace {

void setColour(cairo_t* cairo, int rgb) {
  cairo_set_source_rgb(cairo, (rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
}

constexpr int cream = 0xfff8e6;
constexpr int darkPlum = 0x2a1a2e;

} // namespace

std::u32string lettersOf(std::string_view utf8) {
  std::u32string letters;
  for (const char* at = utf8.data(); at < utf8.data() + utf8.size(); at = g_utf8_next_char(at))
    letters += char32_t{g_utf8_get_char(at)};
  return letters;
}

std::string toUtf8(char32_t letter) {
  char bytes[6];
  return {bytes, std::size_t(g_unichar_to_utf8(letter, bytes))};
}

Lettering::Lettering(const Typeface& typeface, const TextStyle& style, int scale)
    // Lines stand one unit further apart than a font's, as the parental gate stacks them.
    : em_(style.em * typeface.size * scale), lineGap_((style.lineHeight + 1) * scale),
      outline_(style.outline * scale), tracking_(typeface.joined ? 0 : style.tracking * scale),
      joined_(typeface.joined), cyrillicForms_(typeface.cyrillicForms) {
  const Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  // Without hinting, a text is as wide at one scale as at another, and on every machine.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context.get(), false);
  layout_.reset(pango_layout_new(context.get()));

  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, typeface.family);
  pango_font_description_set_weight(description, PangoWeight(style.weight));
  pango_font_description_set_absolute_size(description, em_ * PANGO_SCALE);
  pango_layout_set_font_description(layout_.get(), description);
  font_.reset(pango_context_load_font(context.get(), description));
  pango_font_description_free(description);

  PangoFontFace* face = font_ ? pango_font_get_face(font_.get()) : nullptr;
  if (!face ||
      std::string_view(pango_font_family_get_name(pango_font_face_get_family(face))) != typeface.family)
    throw std::runtime_error(fmt::format("the typeface {} is not installed", typeface.family));
}

bool Lettering::has(char32_t letter) const {
  // The marks that keep a run of Latin words in its own order inside an Arabic line are never drawn.
  const bool isolate = letter >= U'\u2066' && letter <= U'\u2069';
  // French sets a narrow no-break space before ! ? and ;. Where the face has none, the shaper makes one of
  // half the face's word space, so every size has it in proportion.
  return isolate || letter == narrowNoBreakSpace || pango_font_has_char(font_.get(), letter);
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

void Lettering::setLine(std::string_view line) {
  pango_layout_set_text(layout_.get(), line.data(), int(line.size()));
  PangoAttrList* attributes = pango_attr_list_new();
  if (!joined_) {
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga 0, clig 0, calt 0"));
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(pango_units_from_double(tracking_)));
  }
  if (!cyrillicForms_.empty()) {
    // Each run of Cyrillic letters, by its bytes.
    const auto isCyrillic = [](const char* at) {
      return g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_CYRILLIC;
    };
    for (const char* at = line.data(); at < line.data() + line.size();) {
      if (!isCyrillic(at)) {
        at = g_utf8_next_char(at);
        continue;
      }
      const char* end = at;
      while (end < line.data() + line.size() && isCyrillic(end)) end = g_utf8_next_char(end);
      PangoAttribute* forms = pango_attr_font_features_new(cyrillicForms_.c_str());
      forms->start_index = guint(at - line.data());
      forms->end_index = guint(end - line.data());
      pango_attr_list_insert(attributes, forms);
      at = end;
    }
  }
  pango_layout_set_attributes(layout_.get(), attributes);
  pango_attr_list_unref(attributes);
}

double Lettering::lineWidth(std::string_view line) {
  setLine(line);
  int units = 0;
  pango_layout_get_size(layout_.get(), &units, nullptr);
  return pango_units_to_double(units) + tracking_; // Pango tracks between letters only
}

double Lettering::width(std::string_view text) {
  double widest = 0;
  for (const std::string_view line : linesOf(text)) widest = std::max(widest, lineWidth(line));
  return widest;
}

Lettering::Ink Lettering::draw(std::string_view text, double nudgeRight) {
  const std::vector<std::string_view> lines = linesOf(text);
  const int margin = int(std::ceil(em_)), baseline = 2 * margin;
  const double widest = width(text);
  const int height = 3 * margin + int(std::ceil(lineGap_ * double(lines.size() - 1)));
  const Image canvas = Image::paint(int(widest) + 2 * margin, height, [&](cairo_t* cairo) {
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * outline_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Each line is centred on the widest.
      const double x = margin + tracking_ / 2 + nudgeRight + (widest - lineWidth(lines[i])) / 2;
      const double y = baseline + lineGap_ * double(i);
      setColour(cairo, darkPlum);
      // A second outline, a little lower, lifts the text off its backdrop.
      for (const double drop : {outline_ / 2, 0.0}) {
        trace(cairo, x, y + drop);
        cairo_stroke(cairo);
      }
      trace(cairo, x, y);
      setColour(cairo, cream);
      cairo_fill(cairo);
    }
  });
  const PixelRect bounds = canvas.visibleBounds();
  if (bounds.width == 0) return {};
  return {canvas.cropped(bounds), bounds.x - margin, bounds.y - baseline};
}

void Lettering::trace(cairo_t* cairo, double x, double y) {
  // Moving the origin keeps the fraction of a pixel that cairo would round off a glyph's position.
  cairo_save(cairo);
  cairo_translate(cairo, x, y);
  cairo_move_to(cairo, 0, 0);
  pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout_.get(), 0));
  cairo_restore(cairo);
}

} // namespace dravel::cook
