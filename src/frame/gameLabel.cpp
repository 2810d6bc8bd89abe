/*
 * Shows the text of a string key either in a font or as a picture. `Labels` loads the picture
 * sheets once, when it is built, and each `GameLabel` keeps a reference to it, so the `Labels`
 * must outlive its labels. A label takes its kind from `useCharacterSets` in the constructor and
 * keeps it; size, place and painting follow from that. Content is set before position, because a
 * picture's height decides where it goes.
 */
#include "frame/gameLabel.h"

#include "frame/textImageLifts.h"

#include <fmt/core.h>

namespace dravel {
namespace {

constexpr double textImageRise = 14;

void applyLook(Label& label, const LabelLook& look) {
  label.anchor.x = look.centralised ? 0.5 : 0;
  label.scale = {look.scale, look.scale};
  label.zOrder = look.zOrder;
}

} // namespace

GameLabel::GameLabel(const Labels& labels, Point units, const std::string& key, FontRef font,
                     const LabelLook& look)
    : Label(labels.graphics_.stage(), std::move(font), ""), labels_(labels),
      isSprite_(labels.language_.useCharacterSets()) {
  applyLook(*this, look);
  if (isSprite_) {
    anchor.y = 0.5;
    image_ = labels.textImage(look.spriteText.empty() ? key : look.spriteText, look.gameText);
  } else {
    setText(labels.strings_.getGameString(key).value_or(""));
  }
  setGameLabelPosition(units);
}

void GameLabel::setGameLabelPosition(Point units) {
  start_ = units;
  position = labels_.graphics_.toPixels(units);
  // The anchor is at mid-height, so the top edge lands 14 units above `units` whatever the height.
  // At scale 2 a picture 40 pixels high moves up 28 - 20 = 8 pixels, and its top is 8 + 20 = 28
  // pixels up.
  if (isSprite_) position.y += textImageRise * labels_.graphics_.textureScalar - getNodeHeight() / 2;
}

void GameLabel::updateGameLabelText(const std::string& key) {
  if (isSprite_)
    image_ = labels_.textImage(key, false);
  else
    setText(labels_.strings_.getGameString(key).value_or(""));
  // The new picture may differ in height, so its place is worked out from the stored units;
  // `position` already holds the old picture's shift.
  setGameLabelPosition(start_);
}

Size GameLabel::size() const {
  if (!isSprite_) return Label::size();
  return image_ ? image_->frames.front().canvas : Size{};
}

void GameLabel::paint(const Painter& painter) const {
  // A key without a picture leaves `image_` null, and the base class then paints the empty text
  // set in the constructor.
  if (image_)
    painter.drawFrame(*image_->texture, image_->frames.front());
  else
    Label::paint(painter);
}

Labels::Labels(const Graphics& graphics, const Language& language, const GameStrings& strings,
               Resources& resources)
    : graphics_(graphics), language_(language), strings_(strings), resources_(resources),
      textImageList_(createTextImages("")), gameTextImageList_(createTextImages("_quit")) {}

Labels::TextImages Labels::createTextImages(std::string_view suffix) const {
  TextImages images;
  if (!language_.useCharacterSets()) return images;
  const auto sheet =
      graphics_.loadSheet(fmt::format("text_{}{}", language_.isArabic() ? "arabic" : "russian", suffix));
  int frame = 1;
  for (const std::string& name : sheet.frameNames())
    images[name.substr(0, findPattern(name, ".png"))] = createAnimation(sheet.atlas(), {++frame});
  return images;
}

AnimationRef Labels::textImage(const std::string& key, bool gameText) const {
  const TextImages& images = gameText ? gameTextImageList_ : textImageList_;
  if (const auto found = images.find(key); found != images.end()) return found->second;
  resources_.reportMissing(key, "no text image for this key");
  return nullptr;
}

std::unique_ptr<GameLabel> Labels::createGameLabel(Point units, const std::string& key, FontRef font,
                                                   const LabelLook& look) const {
  return std::make_unique<GameLabel>(*this, units, key, std::move(font), look);
}

std::unique_ptr<Label> Labels::createLabel(Point units, std::string text, FontRef font,
                                           const LabelLook& look) const {
  auto label = std::make_unique<Label>(graphics_.stage(), std::move(font), std::move(text));
  applyLook(*label, look);
  graphics_.setNodePosition(*label, units);
  return label;
}

double Labels::textImageLift(std::string_view key) const {
  if (!language_.isArabic() && !language_.isRussian()) return 0;
  // The qualifier is needed because this member hides the free function of the same name. The cast
  // loses nothing, as the scalar is 1, 2 or 4.
  return dravel::textImageLift(key, language_.isArabic(), static_cast<int>(graphics_.textureScalar));
}

} // namespace dravel
