// The pictures that the screens outside a level share. The whole catalogue goes when a level is entered.
#pragma once

#include "frame/button.h"
#include "frame/constants.h"

#include <array>

namespace dravel {

// Cuts all its pictures when it is built and holds them as constants. Members are initialised in
// the order of their declaration, whatever the constructor's list says, so a new sheet must be
// declared above the first entry that uses it. Screens keep a reference to the catalogue, so it
// must outlive them.
class MenuCatalogue {
  // The entries below are cut from these, so these come first.
  const SpriteSheet atlasImage00_;
  const SpriteSheet atlasImage02_;
  const SpriteSheet atlasImage03_;
  const SpriteSheet atlasImage04_;
  const SpriteSheet atlasImage05_;
  // The one sheet whose name depends on the language; the others are the same for all players.
  const SpriteSheet logoAtlas_;

public:
  explicit MenuCatalogue(const Services& services);

  // Everywhere
  const AnimationRef mainMenuBG = atlasImage04_.animation("menu_bg.png");
  // Looked up by one name whichever language's sheet was loaded, so each logo sheet has to hold an
  // animation called this.
  const AnimationRef mainMenuDravel = logoAtlas_.animation("logo");
  const AnimationRef mainMenuZorvan = atlasImage00_.animation("zorvan_logo.png");
  const AnimationRef blackbubbles_icon = atlasImage00_.animation("black_bubbles.png");

  const ButtonImages MenuButton = loadButtonImages(atlasImage00_, "menu_btn");
  // Cut from the next_btn pictures, in spite of its name. The instructions load a next_btn of
  // their own from Menu_06.
  const ButtonImages MenuButtonSmall = loadButtonImages(atlasImage00_, "next_btn");
  const ButtonImages menu_btn2_left = loadButtonImages(atlasImage00_, "menu_btn2_left");
  const ButtonImages menu_btn2_right = loadButtonImages(atlasImage00_, "menu_btn2_right");
  const ButtonImages play_btn = loadButtonImages(atlasImage00_, "play_btn");
  // The credits use this one, while the instructions take a back_btn from their own sheet, so a
  // change to the entry here doesn't reach them.
  const ButtonImages back_btn = loadButtonImages(atlasImage00_, "back_btn");
  const ButtonImages level_btn = loadButtonImages(atlasImage00_, "level_btn");

  // The main menu's picture
  const AnimationRef mainMenuGameLogo = atlasImage05_.animation("tavo_main");
  // The main menu measures this canvas and places the figures, the game logo and the shine by
  // shares of it, so a new size moves them too.
  const AnimationRef mainMenuAnimatedBG = atlasImage05_.animation("image_bg.png");
  // Drawn at the same centre and scale as the background but after the figures, so it lies over
  // them where they overlap.
  const AnimationRef mainMenuAnimatedFrame = atlasImage05_.animation("image_frame.png");
  const AnimationRef mainMenuAnimatedVaultrok = atlasImage05_.animation("vaultrok_main.png");
  const AnimationRef mainMenuAnimatedSkyrend = atlasImage05_.animation("skyrend_main.png");
  const AnimationRef mainMenuAnimatedTarrin = atlasImage05_.animation("tarrin_main.png");
  // One picture serves two sprites at the same spot, one turning and one pulsing.
  const AnimationRef mainMenuAnimatedShine = atlasImage05_.animation("watches_shine.png");

  // The buttons of the two menus
  const AnimationRef more_icon = atlasImage00_.animation("more_qz_icon");
  const AnimationRef rate_icon = atlasImage00_.animation("rate_icon");
  const AnimationRef settings_icon = atlasImage00_.animation("settings_icon");
  // The main menu adds this button, like the one for more games, unless the plumo flag is set.
  const AnimationRef shop_icon = atlasImage00_.animation("shop_icon");
  const AnimationRef instructions_icon = atlasImage00_.animation("instructions_icon");
  const AnimationRef achievements_icon = atlasImage00_.animation("achievements_icon");
  const AnimationRef score_icon = atlasImage00_.animation("score_icon.png");

  // Settings
  const AnimationRef music_icon = atlasImage02_.animation("music_icon.png");
  const AnimationRef music_icon_off = atlasImage02_.animation("music_icon_off.png");
  const AnimationRef sfx_icon = atlasImage02_.animation("sfx_icon.png");
  const AnimationRef sfx_icon_off = atlasImage02_.animation("sfx_icon_off.png");
  const AnimationRef delete_icon = atlasImage02_.animation("delete_icon.png");
  const AnimationRef crossIconGraphics = atlasImage02_.animation("cross.png");
  const AnimationRef tickIconGraphics = atlasImage02_.animation("tick.png");

  // The partner screen
  const AnimationRef shoppingTarrin = atlasImage03_.animation("tarrin.png");
  // Cut from Menu_00, although the figure above comes from Menu_03, so the partner screen's
  // pictures depend on two sheets.
  const AnimationRef shop_bubble1 = atlasImage00_.animation("shop_bubble1.png");
  const AnimationRef shop_bubble2 = atlasImage00_.animation("shop_bubble2.png");
  const AnimationRef skip_btn = atlasImage00_.animation("skip_btn.png");

  // Level select
  const std::array<AnimationRef, constants::numberChapters> chapters{
      atlasImage04_.animation("chapter_1.png"), atlasImage04_.animation("chapter_2.png"),
      atlasImage04_.animation("chapter_3.png")};
  const AnimationRef next_icon = atlasImage00_.animation("next_icon.png");
  const AnimationRef lock_icon = atlasImage00_.animation("lock_icon.png");
  const AnimationRef level_star_small_icon = atlasImage00_.animation("level_star.png");

  // The end of a level
  const AnimationRef levels_icon = atlasImage00_.animation("levels_icon.png");
  const AnimationRef retry_icon = atlasImage00_.animation("retry_icon.png");
  const AnimationRef score_bg_icon = atlasImage00_.animation("score_bg.png");
  const AnimationRef level_star_big_icon = atlasImage00_.animation("level_star_big.png");
  const AnimationRef steps_icon = atlasImage00_.animation("steps_icon.png");
  const AnimationRef time_icon = atlasImage00_.animation("time_icon.png");
  const AnimationRef pickup_icon = atlasImage00_.animation("pickup_icon.png");
  const AnimationRef uparrow_icon = atlasImage00_.animation("arrow_up.png");
  const AnimationRef downarrow_icon = atlasImage00_.animation("arrow_down.png");
};

// The size of a picture in design units, for the layouts that are measured from one.
Size sizeInUnits(const Graphics& graphics, const AnimationRef& image);

} // namespace dravel
