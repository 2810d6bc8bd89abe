// One line of text in a bitmap font. Unless anchored otherwise it stands on its position.
#pragma once

#include "engine/bitmapFont.h"
#include "engine/node.h"
#include "engine/painter.h"

namespace dravel {

class Label : public Node {
public:
  Label(Stage& stage, FontRef font, std::string text, int depth = 0)
      : Node(stage, depth), font_(std::move(font)) {
    setText(std::move(text));
  }

  const std::string& text() const { return text_; }
  void setText(std::string text) {
    text_ = std::move(text);
    line_ = font_->layOut(text_);
  }

  Size size() const override { return {line_.width, font_->lineHeight()}; }

protected:
  void paint(const Painter& painter) const override {
    for (const auto& glyph : line_.glyphs) painter.drawFrame(*glyph.page, glyph.frame, {glyph.x, 0});
  }

private:
  FontRef font_;
  std::string text_;
  BitmapFont::Line line_;
};

} // namespace dravel
