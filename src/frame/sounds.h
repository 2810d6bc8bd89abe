// Every tune and effect of the game, by its path without the ending.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravel::sounds {

// The same shape as `Effect` but a type apart, so that a tune handed to something that wants an
// effect does not compile. The view points at a string literal, which lasts for the whole run, so
// copies may be kept.
struct Music {
  std::string_view path;
};
// Holds just the path: a name that ends in `Loop` does not make the sound repeat, which is up to
// whoever plays it.
struct Effect {
  std::string_view path;
};

inline constexpr Music musicMenuLoop{"audio/music/main_menu_edit4_40pc"};
inline constexpr Music musicDeath{"audio/music/generic_death_sting_01_40pc_vol"};

// One of each for a chapter.
inline constexpr std::array musicGame{Music{"audio/music/chapter1_edit_40pc_vol"},
                                      Music{"audio/music/chapter2_edit_40pc_vol"},
                                      Music{"audio/music/chapter3_edit_40pc_vol"}};
// Entry 0 is chapter 1's. The size is part of the array's type and `ofChapter` takes exactly three
// tunes, so a fourth entry needs that parameter changed too, or passing this array no longer
// compiles.
inline constexpr std::array musicLevelSuccess{Music{"audio/music/chapter1_complete01_40pc_vol"},
                                              Music{"audio/music/chapter2_complete01_40pc_vol"},
                                              Music{"audio/music/chapter3_complete01_40pc_vol"}};
// These paths lack the `_40pc_vol` ending that the two arrays above have.
inline constexpr std::array musicGameOver{Music{"audio/music/chapter1_gameover"},
                                          Music{"audio/music/chapter2_gameover"},
                                          Music{"audio/music/chapter3_gameover"}};

// A chapter's own from one of those, or nothing for a chapter that the game does not have.
inline std::optional<Music> ofChapter(const std::array<Music, 3>& tunes, int chapter) {
  // Checked before the cast to an unsigned index, where chapter 0 would wrap round from -1 to a
  // huge number. With three tunes, chapters 1 to 3 pass, and 0 or 4 gives nothing.
  if (chapter < 1 || chapter > static_cast<int>(tunes.size())) return std::nullopt;
  return tunes[static_cast<std::size_t>(chapter - 1)];
}

// The menus
inline constexpr Effect sfxMenuButtonPress{"audio/sfx/btn_press"};
// Neither this nor the press sound is in `menuEffects` or `gameEffects`, so unloading by those
// lists leaves both alone.
inline constexpr Effect sfxMenuButtonBack{"audio/sfx/btn_back"};
// `menuEffects` picks these out by index, so a fourth has to be added there by hand, and with only
// two left `starAward[2]` would no longer compile.
inline constexpr std::array starAward{Effect{"audio/sfx/star_award_01"}, Effect{"audio/sfx/star_award_02"},
                                      Effect{"audio/sfx/star_award_03"}};
inline constexpr Effect numberCountupLoop{"audio/sfx/number_countup_loop"};
inline constexpr Effect numberCountdownLoop{"audio/sfx/number_countdown_loop"};

// A level
inline constexpr Effect sfxGameDrawLoop{"audio/sfx/draw_loop"};
inline constexpr Effect sfxGameDrawStart{"audio/sfx/draw_start"};
inline constexpr Effect sfxGameDrawStop{"audio/sfx/draw_stop"};
// The constant says Zorvan and the path says tavo, here and on the next line, so a search for one
// word misses the other.
inline constexpr Effect sfxGameZorvanTransform{"audio/sfx/tavo_transform"};
inline constexpr Effect sfxGameZorvanTransformBack{"audio/sfx/tavo_transform_back"};
inline constexpr Effect sfxGamePickup{"audio/sfx/pickup"};
inline constexpr Effect sfxGameelectric_wall_hit_01{"audio/sfx/electric_wall_hit_01"};
// The path is spelt `sparkulk`, unlike the `sparrkhulk` and `sparkhulk` of the paths below. A path
// has to match its sound letter for letter, so a spelling can't be tidied here alone.
inline constexpr Effect sfxSparkhulkImmunity{"audio/sfx/sparkulk_immunity2"};
inline constexpr Effect sfxGameDoor_Closelevelstart_01{"audio/sfx/Door_Closelevelstart_01"};
inline constexpr Effect sfxGameDoor_Close_01{"audio/sfx/Door_Close_01"};
inline constexpr Effect sfxGameDoor_Openlevelend_01{"audio/sfx/Door_Openlevelend_01"};
inline constexpr Effect sfxGameDoor_Open_01{"audio/sfx/Door_Open_01"};
inline constexpr Effect sfxGametavo_landheavy_01{"audio/sfx/tavo_landheavy_01"};
inline constexpr Effect sfxGamesparrkhulk_landheavy_01{"audio/sfx/sparrkhulk_landheavy_01"};
inline constexpr Effect sfxGameglobber_landheavy_01{"audio/sfx/globber_landheavy_01"};
inline constexpr Effect sfxGamevaultrok_landheavy_01{"audio/sfx/vaultrok_landheavy_01"};
// The name ends in 01 but the path in 00, just as `sfxGamecrawlet_die_01` leads to 04. The path
// alone picks the recording.
inline constexpr Effect sfxGametavovaultrok_jump_01{"audio/sfx/vaultrok_jump_00"};
inline constexpr Effect sfxGameballvaultrok_attack_01{"audio/sfx/vaultrok_attack_01"};
inline constexpr Effect sfxGameskyrend_attack_01{"audio/sfx/skyrend_attack_01"};
inline constexpr Effect sfxGamesparkhulk_attack_01{"audio/sfx/sparkhulk_attack_01"};
inline constexpr Effect sfxGamecrawlet_die_01{"audio/sfx/crawlet_die_04"};
inline constexpr Effect gravokFire{"audio/sfx/gravok_attack_fire"};
inline constexpr Effect gravokDie{"audio/sfx/gravok_die_02"};
inline constexpr Effect wall_crush{"audio/sfx/wall_crush"};
inline constexpr Effect sfxGameCeilingCrush{"audio/sfx/ceiling_crush"};
inline constexpr Effect sfxTavoHurt{"audio/sfx/tavo_hurt_01"};
inline constexpr Effect sfxTarrinAppear1{"audio/sfx/tarrin_appear_01"};
inline constexpr Effect sfxTarrinAppear2{"audio/sfx/tarrin_appear_02"};

// What is unloaded on the way into a level, and on the way out of one.
inline constexpr std::array menuEffects{starAward[0], starAward[1], starAward[2], numberCountdownLoop,
                                        numberCountupLoop};
// Holds copies of the constants above: a changed path carries over by itself, but a new effect
// joins only once it is written in here. The length follows from the list.
inline constexpr std::array gameEffects{sfxGameDrawLoop,
                                        sfxGameDrawStart,
                                        sfxGameDrawStop,
                                        sfxGameZorvanTransform,
                                        sfxGameZorvanTransformBack,
                                        sfxGamePickup,
                                        sfxGameCeilingCrush,
                                        wall_crush,
                                        sfxGameelectric_wall_hit_01,
                                        sfxGameDoor_Closelevelstart_01,
                                        sfxGameDoor_Close_01,
                                        sfxGameDoor_Openlevelend_01,
                                        sfxGameDoor_Open_01,
                                        sfxGametavo_landheavy_01,
                                        sfxGamesparrkhulk_landheavy_01,
                                        sfxGameglobber_landheavy_01,
                                        sfxGamevaultrok_landheavy_01,
                                        sfxGameballvaultrok_attack_01,
                                        sfxGameskyrend_attack_01,
                                        sfxGamesparkhulk_attack_01,
                                        sfxGametavovaultrok_jump_01,
                                        sfxGamecrawlet_die_01,
                                        sfxTavoHurt,
                                        sfxSparkhulkImmunity,
                                        sfxTarrinAppear1,
                                        sfxTarrinAppear2};

} // namespace dravel::sounds
