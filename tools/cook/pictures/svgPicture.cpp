/*
 * Composes one SVG document out of a drawing and the pictures it places, and renders it through
 * librsvg. The constructor has a Composer copy the drawing, pose it for its frame, narrow it to
 * the named element, prefix its names and then do the same for each .svg that it refers to. The
 * result is kept as text, which serves both to compare pictures and to draw them.
 */
#include "pictures/svgPicture.h"

#include "pictures/posing.h"
#include "pictures/sourceText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace dravel::cook {
namespace {

// The picture asked for is at depth 0, so sixteen levels below it pass and the seventeenth throws.
constexpr int maxNesting = 16;

// Takes over the error, which is freed as the exception leaves, after its message has been read.
[[noreturn]] void throwRendererError(const std::filesystem::path& file, GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw SourceError({file}, error->message);
}

// The search resumes just behind the start of the last mark and so runs through the inserted text
// too. The insertion must not contain the mark, or the loop would never end.
std::string insertAfterEach(std::string text, std::string_view mark, const std::string& insertion) {
  for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + 1))
    text.insert(at + mark.size(), insertion);
  return text;
}

// Puts a prefix on every id and class, and on whatever refers to one.
void prefixNames(const std::vector<pugi::xml_node>& elements, const std::string& prefix) {
  for (const pugi::xml_node element : elements) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      // A class may list several names: with the prefix p0-, "a b" becomes "p0-a p0-b".
      if (name == "id" || name == "class")
        attribute = (prefix + insertAfterEach(attribute.value(), " ", prefix)).c_str();
      else if (name == "href" && value.starts_with('#'))
        attribute = insertAfterEach(attribute.value(), "#", prefix).c_str();
      else if (value.find("url(#") != value.npos)
        attribute = insertAfterEach(attribute.value(), "url(#", prefix).c_str();
    }
    if (element.name() == std::string_view("style")) {
      // The lookahead wants a { before any } or ;, which tells selectors from colours: in
      // "#a{fill:#fff}" the first # matches and the second doesn't.
      static const std::regex selector(R"(([.#])(?=[A-Za-z_][^{};]*\{))");
      const std::string rules = insertAfterEach(element.text().get(), "url(#", prefix);
      element.text() = std::regex_replace(rules, selector, "$1" + prefix).c_str();
    }
  }
}

// data-canvas wins over the element's own viewBox, and an element with neither takes the root's. A
// root with neither yields no numbers and throws. Width and height are above zero in what this
// returns, so place() can divide by them.
Canvas canvasOf(pugi::xml_node element, const Drawing& drawing) {
  const char* box = element.attribute("data-canvas").as_string(element.attribute("viewBox").value());
  const pugi::xml_node root = drawing.document.document_element();
  if (!*box && element != root) return canvasOf(root, drawing);
  const std::vector<double> numbers = toNumbers(box, drawing.placeOf(element));
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
    throw SourceError(drawing.placeOf(element), "expected a canvas, as in viewBox=\"0 0 64 44\"");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Whoever needs the position, size or viewBox must read them before this call removes them.
void turnIntoGroup(pugi::xml_node element) {
  element.set_name("g");
  for (const char* name : {"viewBox", "x", "y", "width", "height", "href", "xmlns"})
    element.remove_attribute(name);
}

// Leaves the rest of the drawing as definitions for the element to refer to.
void showOnly(pugi::xml_node group, pugi::xml_node element) {
  // The new defs stands first and takes in every sibling after it, the element included, which is
  // then copied or moved back out behind it.
  pugi::xml_node definitions = group.prepend_child("defs");
  while (const pugi::xml_node next = definitions.next_sibling()) definitions.append_move(next);
  if (element.name() == std::string_view("symbol")) {
    // Others may still use it as a symbol.
    turnIntoGroup(group.append_copy(element));
  } else {
    group.append_move(element).remove_attribute("display");
  }
}

class Composer {
public:
  explicit Composer(Library& library) : library_(library) {}

  // Appends the picture to `parent` as a group, in its drawing's coordinates.
  Canvas append(pugi::xml_node parent, const PictureName& name, int depth = 0) {
    if (depth > maxNesting) throw SourceError(name.place, "pictures place each other in a circle");
    const Drawing& drawing = library_.drawing(name);
    const Clip& clip = library_.clip(name);
    // A pose hands the time on to what it places.
    double frame = std::max(name.frame.value_or(0), 0.0);
    // In a loop of 12 frames, frame 14 becomes 2; in a clip that plays once it becomes 11, the
    // last.
    if (clip.animated)
      frame = clip.timing.loops ? std::fmod(frame, clip.timing.frames)
                                : std::min<double>(frame, clip.timing.span());

    const pugi::xml_node group = parent.append_copy(drawing.document.document_element());
    applyClip(group, drawing, clip, frame);
    // Looked up while the ids are still those of the drawing, before prefixNames changes them.
    const pugi::xml_node shown = name.element.empty() ? group : findById(group, name.element);
    if (!shown)
      throw SourceError(name.place,
                        fmt::format("{} has no element '{}'", name.file.filename().string(), name.element));
    const Canvas canvas = canvasOf(shown, drawing);
    turnIntoGroup(group);
    if (shown != group) showOnly(group, shown);

    // Listed before anything is placed, so the steps below don't touch the elements of nested
    // pictures, which get a prefix from their own append.
    const std::vector<pugi::xml_node> elements = elementsOf(group);
    prefixNames(elements, fmt::format("p{}-", copies_++));
    for (const pugi::xml_node element : elements)
      if (std::string_view(element.attribute("href").value()).find(".svg") != std::string_view::npos)
        place(element, drawing, frame, depth);
    return canvas;
  }

private:
  void place(pugi::xml_node use, const Drawing& drawing, double frame, int depth) {
    PictureName name = PictureName::parse(use.attribute("href").value(), drawing.placeOf(use));
    name.clip = use.attribute("data-play").as_string(name.clip.c_str());
    // A frame in the href comes first, then data-frame, then the time of the picture that does the
    // placing.
    if (!name.frame) name.frame = use.attribute("data-frame").as_double(frame);

    // The copy goes inside the use, which becomes a group at the end, so that its other
    // attributes, such as a transform, still apply to the copy.
    pugi::xml_node holder = use.append_child("g");
    const Canvas canvas = append(holder, name, depth + 1);
    const double across = use.attribute("width").as_double() / canvas.width;
    const double up = use.attribute("height").as_double() / canvas.height;
    // One side is enough to keep the proportions: a canvas 64 wide placed with only width="32" is
    // scaled by 0.5 both ways. With neither side it keeps its size.
    const double either = across > 0 ? across : up > 0 ? up : 1;
    // Read from right to left: the canvas's corner moves to the origin, is scaled there, and then
    // goes to x and y.
    holder.append_attribute("transform") =
        fmt::format("translate({} {}) scale({} {}) translate({} {})", use.attribute("x").as_double(),
                    use.attribute("y").as_double(), either, up > 0 ? up : either, -canvas.x, -canvas.y)
            .c_str();
    turnIntoGroup(use);
  }

  Library& library_;
  // Counts through all nested pictures, so two copies of one drawing get different prefixes and
  // their ids don't clash.
  int copies_ = 0;
};

} // namespace

SvgPicture::SvgPicture(Library& library, const PictureName& name) : file_(name.file) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  // A new Composer counts its copies from 0, so pictures posed alike give the same text, which
  // operator== relies on.
  canvas_ = Composer(library).append(root, name);
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  // Lets draw() stretch the canvas to a viewport of other proportions instead of fitting it
  // inside.
  root.append_attribute("preserveAspectRatio") = "none";
  root.append_attribute("viewBox") =
      fmt::format("{} {} {} {}", canvas_.x, canvas_.y, canvas_.width, canvas_.height).c_str();

  std::ostringstream out;
  document.save(out, "", pugi::format_raw);
  svg_ = std::move(out).str();
}

void SvgPicture::draw(cairo_t* context, int width, int height) const {
  GError* error = nullptr;
  if (!handle_)
    handle_.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg_.data()), svg_.size(), &error));
  if (!handle_) throwRendererError(file_, error);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  if (!rsvg_handle_render_document(handle_.get(), context, &viewport, &error))
    throwRendererError(file_, error);
}

} // namespace dravel::cook
