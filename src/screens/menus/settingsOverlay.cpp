/*
 * Runs two overlays, one with the settings and one that asks before the progress is deleted. Each
 * switch is a button under a pair of icons: a press flips the setting through the audio service,
 * saves, and then picks the icon from the profile's value. The settings sit in a layer of their
 * own, which is hidden while the question is up and comes back after either answer.
 */
#include "screens/menus/settingsOverlay.h"

#include "frame/overlay.h"
#include "screens/menuScreen.h"

namespace dravel {

SettingsOverlay::SettingsOverlay(Services& services, const MenuCatalogue& menu,
                                 std::function<void()> onClosed)
    : services_(services), menu_(menu), overlay_(services, 2, ButtonLevels::overlay),
      confirmation_(services, zOrderPopupUI, ButtonLevels::confirmation) {
  const Graphics& graphics = services.graphics;
  addVeilWithBand(services, overlay_, menuGreen);
  choices_ = &overlay_.addLayer();
  // The back button is in the choices layer, so it disappears with them while the confirmation is
  // showing.
  choices_->addBackButton(menu.back_btn, [this, onClosed = std::move(onClosed)] {
    overlay_.hide();
    onClosed();
  });
  addSwitch(graphics.at(0.35, 0.5), menu.music_icon, {0.8, 0.3}, menu.music_icon_off, 6,
            services.profile.musicOn, [this] { services_.audio.toggleMusic(); });
  addSwitch(graphics.at(0.5, 0.5), menu.sfx_icon, {0.7, 0.3}, menu.sfx_icon_off, 4, services.profile.soundOn,
            [this] { services_.audio.toggleSounds(); });
  choices_->addIconButton(graphics.at(0.65, 0.5), menu.MenuButton, menu.delete_icon, {0.7, 0.3},
                          [this] { showDeleteProgressConfirmationMenu(true); });
  addConfirmation();
}

void SettingsOverlay::addSwitch(Point units, AnimationRef onIcon, Point onAnchor, AnimationRef offIcon,
                                double offShift, const Profile::Count& value, std::function<void()> toggle) {
  Sprite& on = choices_->addSprite(units, std::move(onIcon), {.anchor = onAnchor, .zOrder = 1});
  Sprite& off = choices_->addSprite(units + Point{offShift, 0}, std::move(offIcon),
                                    {.anchor = {0.8, 0.3}, .zOrder = 1});
  // This outlives the call, inside the button's handler. Its references are to the sprites and to
  // the profile's count, not to locals, so both must live as long as the button.
  const auto setSoundIcons = [&on, &off, &value] {
    on.isVisible = value != 0;
    off.isVisible = value == 0;
  };
  setSoundIcons();

  choices_->addButton(units, menu_.MenuButton, [this, toggle = std::move(toggle), setSoundIcons] {
    // The order matters: the save has to include the new value, and the icons are chosen by
    // reading that value again.
    toggle();
    services_.saveGame();
    setSoundIcons();
  });
}

void SettingsOverlay::addConfirmation() {
  const Graphics& graphics = services_.graphics;
  constexpr Point belowQuestion{0, -46};
  confirmation_.addIconButton(graphics.at(0.35, 0.5) + belowQuestion, menu_.MenuButton,
                              menu_.crossIconGraphics, {0.8, 0.3},
                              [this] { showDeleteProgressConfirmationMenu(false); });
  confirmation_.addIconButton(graphics.at(0.65, 0.5) + belowQuestion, menu_.MenuButton,
                              menu_.tickIconGraphics, {0.8, 0.3}, [this] { deleteProgress(); });
  // The text sits 10 units below the centre, less the lift that its picture needs: a lift of 4
  // leaves it 6 below.
  const Point drop{0, 10 - services_.labels.textImageLift("progress_deletion")};
  confirmation_.addGameLabel(graphics.centre() - drop, "progress_deletion", graphics.font3, centred);
}

void SettingsOverlay::showDeleteProgressConfirmationMenu(bool shown) {
  // Only the layer is hidden, not the overlay, so the veil and its band stay up behind the
  // question.
  choices_->isVisible = !shown;
  if (shown)
    confirmation_.show();
  else
    confirmation_.hide();
}

void SettingsOverlay::deleteProgress() {
  services_.outward.logAnalyticEvent("PRESSED_DELETE");
  services_.deleteGameProgress();
  // Back to the choices, just as the cross does; the settings stay open after a deletion.
  showDeleteProgressConfirmationMenu(false);
}

} // namespace dravel
