/*
 * Loads a level's sprite sheets and cuts them into named animations, gathered in one struct. The
 * hero's forms come from a table: a row gives the name prefix and the paces that differ, and
 * loadForm turns it into a set of animations. Doors and the morvex opening are put together from
 * frame numbers instead, since they run forwards and back. The sheets of the forms are kept until
 * the end of the build, because bullets and a jump effect are cut from them too.
 */
#include "play/gameGraphics.h"

#include <fmt/core.h>

namespace dravel {
namespace {

// Seconds a frame
constexpr double usual = Animation::defaultDelay;
constexpr double doorDelay = 0.1;

// Where a form's frames differ from the others' in name or in pace.
struct FormFrames {
  // The table's rows fill these fields by position after the first row, so a new field belongs at
  // the end.
  Form form;
  std::string_view prefix;
  std::string_view attack;
  double attackDelay = usual;
  std::string_view jump = "Jump";
  double fallDelay = usual;
  double getupDelay = usual;
};

// The first row names its fields because it skips the attack. That leaves the attack's name empty,
// and loadForm then stores a null animation for it.
constexpr FormFrames formFrames[] = {
    {.form = Form::POWERUP_NONE, .prefix = "tavo", .fallDelay = 0.1, .getupDelay = 0.025},
    {Form::POWERUP_SKYREND, "skyrend", "Kick", 0.0375},
    {Form::POWERUP_SPARKHULK, "sparkhulk", "Attack", 0.02},
    {Form::POWERUP_GLOBBER, "globber", "Attack", 0.025},
    {Form::POWERUP_VAULTROK, "vaultrok", "Attack", 0.0375, "Jump0"},
};

FormArt loadForm(const SpriteSheet& sheet, const FormFrames& frames) {
  // The prefix tavo and the kind Idle give tavo_Idle; the last row's own jump name gives
  // vaultrok_Jump0.
  const auto text = [&](std::string_view kind) { return fmt::format("{}_{}", frames.prefix, kind); };
  return {.idle = sheet.animation(text("Idle")),
          .run = sheet.animation(text("Run")),
          .fall = sheet.animation(text("Fall"), frames.fallDelay),
          .jump = sheet.animation(text(frames.jump), 0.1),
          .land = sheet.endFirstAnimation(text("Land")),
          .getup = sheet.animation(text("Getup"), frames.getupDelay),
          .attack =
              frames.attack.empty() ? nullptr : sheet.animation(text(frames.attack), frames.attackDelay)};
}

// Each door has eight frames, from shut to open: it opens, stays open a moment and shuts.
AnimationRef openAndClose(const Atlas& doors, int shut) {
  // With shut at 2 the frames climb from 2 to 9, stay on 9 for five frames and return to 2. That
  // makes 19 frames, or 1.9 seconds at doorDelay.
  std::vector<int> frames;
  for (const int step : {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 0})
    frames.push_back(shut + step);
  return createAnimation(doors, frames, doorDelay);
}

AnimationRef morvexOpenAndClose(const SpriteSheet& effects) {
  // Frame numbers have a meaning only within their own sheet, so the frames and the atlas below
  // must both come from effects.
  auto frames = effects.getFramesWithTextString("morvex_Open");
  for (const int frame : effects.getFramesWithTextString("morvex_Close")) frames.push_back(frame);
  return createAnimation(effects.atlas(), addEndElementToTheFront(frames), 0.0375);
}

} // namespace

GameGraphics createAssets(const Graphics& graphics) {
  HeroArt hero;
  std::map<Form, SpriteSheet> forms;
  for (const FormFrames& frames : formFrames) {
    forms.emplace(frames.form, graphics.loadSheet(fmt::format("Character_{}", frames.prefix)));
    // The sheet has to be in the map before this line reads it. The bullets and the jump effect
    // below look up three forms in the same map, and at() throws if one of their rows is taken out
    // of the table.
    hero[frames.form] = loadForm(forms.at(frames.form), frames);
  }
  const SpriteSheet crawlet = graphics.loadSheet("Character_crawlet");
  const SpriteSheet gravok = graphics.loadSheet("Character_gravok");
  const SpriteSheet tarrin = graphics.loadSheet("Character_tarrinrescue");
  // Held by value, since the sheet it is taken from is a temporary that ends with this statement.
  const Atlas doors = graphics.loadSheet("Doors").atlas();
  // Smoothing would fray the ends of the line's one-unit slice when it is stretched.
  const SpriteSheet effects = graphics.loadSheet("Morvex_bgFlash", Sampling::nearest);

  // The two closing door animations begin on the shut frame, jump to the open one and step back:
  // the two-way door shows 2, then 9, and counts down to 2.
  return {
      .hero = std::move(hero),
      .bullets = {.sparkhulk_Projectile = forms.at(Form::POWERUP_SPARKHULK).animation("sparkhulk_projectile"),
                  .globber_Projectile = forms.at(Form::POWERUP_GLOBBER).animation("globber_projectile"),
                  .fireBallSpawn = gravok.endFirstAnimation("gravok_fireball_spawn", 0.03),
                  .fireBallFlyLoop = gravok.animation("gravok_fireball_flyloop", 0.0325),
                  .fireBallBurst = gravok.endFirstAnimation("gravok_fireball_burst")},
      .crawlet = {.usual = crawlet.animation("crawlet_Run"),
                  .attack = crawlet.animation("crawlet_Attack", 0.025),
                  .die = crawlet.animation("crawlet_Die")},
      .gravok = {.usual = gravok.animation("gravok_Idle"),
                 .attack = gravok.endFirstAnimation("gravok_Attack"),
                 .die = gravok.endFirstAnimation("gravok_Die")},
      .items = {.pickup = effects.animation("pickup_00"), .powerUp = effects.animation("morvex_00")},
      .doors = {.doorStartCloseAnim = createAnimation(doors, {10, 17, 16, 15, 14, 12, 12, 11, 10}, doorDelay),
                .doorTwoWayCloseAnim = createAnimation(doors, {2, 9, 8, 7, 6, 5, 4, 3, 2}, doorDelay),
                .doorTwoWayOpenAndCloseAnim = openAndClose(doors, 2),
                .doorExitOpenAndCloseAnim = openAndClose(doors, 18)},
      .tarrin = {.down = tarrin.animation("tarrin_Down0", 0.15),
                 .grab = tarrin.endFirstAnimation("tarrin_Grab", 0.075),
                 .up = tarrin.animation("tarrin_Up", 0.15),
                 .downTavo = tarrin.animation("tarrin_Downtavo", 0.15),
                 .releaseTavo = tarrin.endFirstAnimation("tarrin_Releasetavo", 0.075),
                 .land = tarrin.endFirstAnimation("tarrin_Land"),
                 .rope = effects.animation("lineYellow_01")},
      .effects = {.lineMiddle = effects.animation("lineGreen_01"),
                  .lineEndLeft = effects.animation("lineGreen_00"),
                  .morvexOpenAndCloseAnim = morvexOpenAndClose(effects),
                  .morvexFlashAnim = effects.animation("morvex_bgFlash", 0.04),
                  .pickupburstAnim = effects.animation("Pickup_burst_", 0.0175),
                  .wallImpactAnim = graphics.loadSheet("Wallimpact").animation("wall_impact"),
                  .vaultrok_jumpFX = forms.at(Form::POWERUP_VAULTROK).animation("vaultrok_jumpfx", 0.055)},
  };
}

} // namespace dravel
