/*
 * Builds the pages of the overlay once, as children of a single node, and afterwards just switches
 * between them. Buttons, and the pictures that come and go by themselves, are registered with a
 * test that says when they show. The tests read the current page, mayRetry_ or the profile afresh
 * whenever show() runs, so a change reaches the screen through show(). showPauseMenu() raises the
 * button level to the overlay and closeAnd() sets it back to the screen.
 */
#include "play/pauseMenu.h"

#include "frame/overlay.h"

namespace dravel {
namespace {

constexpr Point iconAnchor{0.7, 0.3};
constexpr Point wideIconAnchor{0.8, 0.3};

constexpr Color grey(std::uint8_t level) { return {level, level, level}; }

} // namespace

PauseMenu::PauseMenu(Services& services, int chapter, Actions actions)
    : services_(services), graphics_(services.graphics), chapter_(chapter), actions_(std::move(actions)),
      popupUINode_(services.stage, zOrderPopup) {
  const SpriteSheet sheet = graphics_.loadSheet("Menu_02");
  roundButton_ = loadButtonImages(sheet, "menu_btn");
  addVeilWithBand(services, popupUINode_, levelOverlayGreen);
  // One button serves two pages: it leads from the settings to the pause page, and from there back
  // to the game. closeAnd() merely returns a handler, hence the second pair of brackets that runs
  // it.
  addButton(
      backButtonPosition(graphics_), loadButtonImages(sheet, "back_btn"),
      [this] { return currentMenu_ == Page::pause || currentMenu_ == Page::settings; },
      [this] { currentMenu_ == Page::settings ? show(Page::pause) : closeAnd(actions_.resume)(); });
  buildPausePage(sheet);
  buildSettingsPage(sheet);
  buildConfirmationPage(sheet);
  // Must follow the three builders, as it runs their tests for the first time.
  show(Page::none);
}

void PauseMenu::buildPausePage(const SpriteSheet& sheet) {
  Button& exit = addButton(slot(-1), roundButton_, on(Page::pause), [this] { show(Page::confirmation); });
  addIcon(graphics_, exit, sheet.animation("exit_icon.png"), {.anchor = wideIconAnchor});

  Button& settings = addButton(slot(0), roundButton_, on(Page::pause), [this] { show(Page::settings); });
  addIcon(graphics_, settings, sheet.animation("settings_icon.png"), {.anchor = iconAnchor});

  // Retry and its greyed twin share slot 1 with opposite tests on mayRetry_, so exactly one of
  // them shows on the pause page.
  const AnimationRef retryIcon = sheet.animation("retry_icon.png");
  Button& retry = addButton(
      slot(1), roundButton_, [this] { return currentMenu_ == Page::pause && mayRetry_; },
      closeAnd(actions_.retry));
  addIcon(graphics_, retry, retryIcon, {.anchor = iconAnchor});
  Sprite& noRetry =
      addGreyedButton(slot(1), grey(100), [this] { return currentMenu_ == Page::pause && !mayRetry_; });
  addIcon(graphics_, noRetry, retryIcon, {.anchor = wideIconAnchor, .color = grey(100)});
}

void PauseMenu::buildSettingsPage(const SpriteSheet& sheet) {
  // A switch is one button with two icons whose tests are opposites: a count of 0 shows the off
  // icon, anything else the on icon. The tests outlive this call and hold isOn by reference, so it
  // must be a field of the profile itself, not a temporary.
  const auto addSwitch = [&](int column, const Profile::Count& isOn, const std::string& icon, Point onAnchor,
                             double offShift, const std::function<void()>& toggle) {
    Button& button = addButton(slot(column), roundButton_, on(Page::settings), [this, toggle] {
      toggle();
      services_.saveGame();
      // The page stays the same, but the icon tests must run again for the picture to swap.
      show(Page::settings);
    });
    entries_.push_back({addIcon(graphics_, button, sheet.animation(icon + ".png"), {.anchor = onAnchor}),
                        [&isOn] { return isOn != 0; }});
    entries_.push_back({addIcon(graphics_, button, sheet.animation(icon + "_off.png"),
                                {.anchor = wideIconAnchor}, {offShift, 0}),
                        [&isOn] { return isOn == 0; }});
  };
  const Profile& profile = services_.profile;
  addSwitch(-1, profile.musicOn, "music_icon", wideIconAnchor, 6,
            [this] { services_.audio.toggleMusic(chapter_); });
  addSwitch(0, profile.soundOn, "sfx_icon", iconAnchor, 4, [this] { services_.audio.toggleSounds(); });

  // Progress can be deleted from the menus only.
  Sprite& noDelete = addGreyedButton(slot(1), grey(120), on(Page::settings));
  addIcon(graphics_, noDelete, sheet.animation("delete_icon.png"),
          {.anchor = iconAnchor, .color = grey(160)});
}

void PauseMenu::buildConfirmationPage(const SpriteSheet& sheet) {
  auto question = services_.labels.createGameLabel(slot(0, 10), "quit", graphics_.font3,
                                                   {.centralised = true, .gameText = true});
  entries_.push_back({popupUINode_.adopt(std::move(question)), on(Page::confirmation)});

  Button& no = addButton(slot(-1, 46), roundButton_, on(Page::confirmation), [this] { show(Page::pause); });
  addIcon(graphics_, no, sheet.animation("cross.png"), {.anchor = wideIconAnchor});
  Button& yes = addButton(slot(1, 46), roundButton_, on(Page::confirmation), closeAnd(actions_.exit));
  addIcon(graphics_, yes, sheet.animation("tick.png"), {.anchor = wideIconAnchor});
}

Button& PauseMenu::addButton(Point at, const ButtonImages& images, std::function<bool()> isShown,
                             std::function<void()> action) {
  Button& button = popupUINode_.adopt(std::make_unique<Button>(
      services_, at, images, std::move(action), ButtonOptions{.popupLevel = ButtonLevels::overlay}));
  buttons_.emplace_back(&button, std::move(isShown));
  return button;
}

Sprite& PauseMenu::addGreyedButton(Point at, Color tint, std::function<bool()> isShown) {
  Sprite& picture = popupUINode_.adopt(graphics_.createSprite(at, roundButton_.normal, {.color = tint}));
  entries_.push_back({picture, std::move(isShown)});
  return picture;
}

// The page is copied, but currentMenu_ is read through this at each call, so the menu must stay at
// one address.
std::function<bool()> PauseMenu::on(Page page) const {
  return [this, page] { return currentMenu_ == page; };
}

// The action runs last, so that closing does not undo what it does to the button level. It must
// not be empty, as calling an empty std::function throws.
std::function<void()> PauseMenu::closeAnd(const std::function<void()>& action) {
  return [this, action] {
    show(Page::none);
    services_.buttonLevels.currentPopupLevel = ButtonLevels::screen;
    action();
  };
}

// Columns count from the middle: on a display 1000 wide, slot(-1) lies 150 left of the centre, and
// slot(1, 46) lies 150 right of it with 46 taken off its y.
Point PauseMenu::slot(int column, double drop) const {
  return graphics_.centre() + Point{column * 0.15 * graphics_.width, -drop};
}

void PauseMenu::showPauseMenu(bool mayRetry) {
  mayRetry_ = mayRetry;
  services_.buttonLevels.currentPopupLevel = ButtonLevels::overlay;
  show(Page::pause);
}

// currentMenu_ is set first because the tests read it. For Page::none the button tests all fail,
// so the buttons are disabled as well as hidden.
void PauseMenu::show(Page page) {
  currentMenu_ = page;
  popupUINode_.isVisible = page != Page::none;
  for (const auto& [node, isShown] : entries_) node.isVisible = isShown();
  for (const auto& [button, isShown] : buttons_) button->setEnabled(isShown());
}

} // namespace dravel
