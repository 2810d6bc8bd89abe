/*
 * Builds the band at the first failed save and shows it by hanging it on the stage's root. `show`
 * sets a count of frames that `update` runs down; at 0 the band comes off, but is kept for the
 * next time.
 */
#include "frame/saveNotice.h"

#include <utility>

namespace dravel {
namespace {

constexpr int framesShown = 5 * 30;
constexpr double bandHeight = 30; // design units

} // namespace

SaveNotice::SaveNotice(const Graphics& graphics, const Labels& labels)
    : graphics_(graphics), labels_(labels), band_(graphics.stage(), zOrderNotice) {
  // `isShowing` goes by whether the band has a parent, so it has to start without one.
  band_.removeFromParent();
}

void SaveNotice::show() {
  // Made when first needed, which is seldom.
  if (!std::exchange(isMade_, true)) {
    const double scale = graphics_.textureScalar;
    band_.adopt(std::make_unique<RectangleNode>(
        graphics_.stage(), Box{0, 0, graphics_.width * scale, bandHeight * scale}, Color{0, 0, 0, 190}));
    const Point middle{graphics_.width / 2, bandHeight / 2 - 6 - labels_.textImageLift("progress_not_kept")};
    band_.adopt(labels_.createGameLabel(middle, "progress_not_kept", graphics_.font3,
                                        {.centralised = true, .gameText = true}));
  }
  if (!isShowing()) graphics_.stage().root().addChild(band_);
  framesLeft_ = framesShown;
}

void SaveNotice::update() {
  if (framesLeft_ > 0 && --framesLeft_ == 0) band_.removeFromParent();
}

} // namespace dravel
