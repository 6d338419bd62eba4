#include "libraries.h"

#include <cstdio>
#include <initializer_list>

namespace synth {
namespace {

constexpr double kVoiceLow = 0.95, kVoiceHigh = 1.08;

// "pet_happy", 2 -> pet_happy_1, pet_happy_2.
void AddVariants(std::vector<std::string>& clips, const std::string& stem, int count) {
  for (int i = 1; i <= count; ++i) clips.push_back(stem + "_" + std::to_string(i));
}

Library Voice(const std::string& name, std::initializer_list<std::pair<const char*, int>> stems) {
  Library library{name, {}, kVoiceLow, kVoiceHigh};
  for (const auto& [stem, count] : stems) AddVariants(library.clips, stem, count);
  return library;
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

}  // namespace

std::vector<Library> GameLibraries() {
  return {
      // Indices are fixed by the game's calls, e.g. 9 is always the light switch.
      {"GlobalSounds",
       {"ui_click",      "ui_purchase", "ui_arrow",        "ui_panel_open",   "ui_panel_play", "ui_select",
        "ui_locked",     "ui_switch",   "ui_door",         "ui_light_switch", "ui_wardrobe",   "ui_buy_food",
        "ui_coin",       "ui_pop",      "ui_whoosh",       "ui_wheel_tick",   "ui_prize",      "ui_level_up",
        "ui_pinata_hit", "ui_sparkle",  "ui_pinata_burst", "ui_seasonal",     "ui_game_over",  "ui_payout"},
       0.9,
       1.1},
      {"BathroomSounds",
       {"bath_water", "bath_bubble", "bath_foam", "bath_freeze", "bath_thaw", "toilet_flush", "teeth_brush",
        "teeth_vacuum", "teeth_sparkle", "bath_shower"},
       0.9,
       1.1},
      Voice("Pet.GlobalSounds", {{"pet_happy", 4}, {"pet_giggle", 3}, {"pet_wow", 2}, {"pet_sniff", 2}}),
      Voice("Pet.Birthday", {{"pet_birthday", 3}}),
      Voice("Pet.FxCharacter", {{"pet_ouch", 3}, {"pet_fall", 2}, {"pet_purr", 2}}),
      Voice("Pet.KitchenCharacter", {{"pet_hungry", 2}, {"pet_yum", 2}, {"pet_refuse", 2}}),
      Voice("Pet.WcIddleCharacter", {{"pet_need_wc", 2}}),
      Voice("Pet.Normal", {{"pet_happy", 4}, {"pet_giggle", 3}, {"pet_purr", 2}}),
      Voice("Pet.Wardrobe", {{"pet_wow", 2}, {"pet_happy", 4}}),
      Voice("Pet.Shower", {{"pet_wash", 2}, {"pet_cold", 2}}),
      Voice("Pet.Eat", {{"pet_chew", 3}, {"pet_gulp", 2}, {"pet_burp", 2}, {"pet_yum", 2}}),
      Voice("Pet.Sleepy", {{"pet_yawn", 2}}),
      Voice("Pet.Sleep", {{"pet_snore", 2}}),
      Voice("Pet.WcGo", {{"pet_wee", 1}, {"pet_need_wc", 2}}),
      {"Pet.RandomSound",
       {"pet_happy_2", "pet_giggle_1", "pet_wow_1", "pet_purr_1", "pet_sniff_1", "pet_talk_2"},
       kVoiceLow,
       kVoiceHigh},
      Voice("Pet.Talk", {{"pet_talk", 3}}),
      // Bubble Blast's effects, by the game's sound numbers; the player picks the pitch itself.
      {"BubbleBlastSounds",
       {"bubble_link", "bubble_pop", "bubble_blast", "bubble_sweep", "bubble_short"},
       1.0,
       1.0},
      // Ball Merge's effects, by the game's sound numbers: merge, drop, level.
      {"ShooterSounds", {"shooter_merge", "shooter_drop", "shooter_level"}, 1.0, 1.0},
      // Rope Swing's effects, by the game's sound numbers: bounce, lost, the bounce's twang, a coin.
      {"StickmanSounds", {"swing_boing", "swing_lost", "swing_twang", "ui_coin"}, 1.0, 1.0},
      // Hop's effects, by the game's sound numbers: landing, coin, miss.
      {"HopSounds", {"hop_land", "ui_coin", "hop_miss"}, 1.0, 1.0},
      // Music keeps its key and tempo.
      {"Music", {"music_house", "music_night", "music_minigame"}, 1.0, 1.0},
  };
}

std::string LibrariesJson(const std::vector<Library>& libraries) {
  std::string json = "[\n";
  for (std::size_t i = 0; i < libraries.size(); ++i) {
    const Library& library = libraries[i];
    json += "  {\"name\": " + Quoted(library.name) + ", \"clips\": [";
    for (std::size_t c = 0; c < library.clips.size(); ++c) json += (c ? ", " : "") + Quoted(library.clips[c]);
    json +=
        "], \"min_pitch\": " + Number(library.min_pitch) + ", \"max_pitch\": " + Number(library.max_pitch);
    json += i + 1 < libraries.size() ? "},\n" : "}\n";
  }
  return json + "]\n";
}

}  // namespace synth
