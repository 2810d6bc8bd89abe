// Texts on the display. A bitmap font cannot shape Arabic and ours hold no Cyrillic, so in those languages a
// label shows a ready-made picture of its text. Screens need not know which kind they have.
#pragma once

#include "engine/label.h"
#include "frame/graphics.h"
#include "frame/language.h"
#include "frame/utils.h"

namespace dravel {

class Labels;

struct LabelLook {
  bool centralised = false; // otherwise the text starts at its position
  double scale = 1;
  int zOrder = 0;
  std::string spriteText; // the picture's key, when it is not the text's
  bool gameText = false;  // the picture is one of the in-level ones
};

class GameLabel : public Label {
public:
  GameLabel(const Labels& labels, Point units, const std::string& key, FontRef font,
            const LabelLook& look = {});

  // A font's text stands on the position; a picture hangs from 14 units above it.
  void setGameLabelPosition(Point units);
  void updateGameLabelText(const std::string& key);

  // The width in pixels: a picture's as scaled, a font text's at scale 1.
  double wText() const { return isSprite_ ? getNodeWidth() : size().width; }
  Size size() const override;

private:
  void paint(const Painter& painter) const override;

  const Labels& labels_;
  bool isSprite_;
  AnimationRef image_;
  Point start_;
};

class Labels {
public:
  Labels(const Graphics& graphics, const Language& language, const GameStrings& strings,
         Resources& resources);

  // For a key of the strings file.
  std::unique_ptr<GameLabel> createGameLabel(Point units, const std::string& key, FontRef font,
                                             const LabelLook& look = {}) const;
  // For a text that needs no translating. A centred one stays centred when its text changes.
  std::unique_ptr<Label> createLabel(Point units, std::string text, FontRef font,
                                     const LabelLook& look = {}) const;
  // How much higher a screen puts the picture of this key than the text of English, in design units.
  double textImageLift(std::string_view key) const;

private:
  friend class GameLabel;
  using TextImages = std::map<std::string, AnimationRef>;

  TextImages createTextImages(std::string_view suffix) const;
  AnimationRef textImage(const std::string& key, bool gameText) const;

  const Graphics& graphics_;
  const Language& language_;
  const GameStrings& strings_;
  Resources& resources_;
  TextImages textImageList_;
  TextImages gameTextImageList_;
};

} // namespace dravel
