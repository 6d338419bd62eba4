// The house's interface sounds: taps, chimes, switches, rewards.
#include <cmath>

#include "clips.h"
#include "effects.h"
#include "envelope.h"
#include "foley.h"
#include "instruments.h"
#include "oscillators.h"
#include "score.h"
#include "voice.h"

namespace synth {
namespace {

constexpr RoomSettings kSmallRoom{0.12f, 0.45f, 0.5f};

// A soft rounded beep: sine with a little triangle, rising a touch as it starts.
Samples Blip(double hz, double seconds) {
  Oscillator sine(Wave::kSine), triangle(Wave::kTriangle);
  const Adsr envelope{0.005, 0.04, 0.6f, 0.04};
  // The 0.04 s release comes on top of `seconds`, so a 0.05 s blip renders 0.09 s. Attack and
  // decay take 0.045 s, so that blip just reaches its sustain level before it lets go.
  return Render(envelope.Length(seconds), [&](double t) {
    // Ring is 1 at the start and fades towards 0, so the pitch begins at `hz` and settles 4% above
    // it: 659 Hz climbs to about 686 Hz, nearly all of it within 0.03 s.
    const double glide = hz * (1.0 + 0.04 * (1.0 - Ring(t, 0.03)));
    return envelope.At(t, seconds) * (0.8f * sine.Next(glide) + 0.2f * triangle.Next(glide));
  });
}

// Notes struck one after another, `step_seconds` apart.
Samples Arpeggio(Instrument instrument, std::initializer_list<const char*> notes, double step_seconds) {
  Samples out;
  double at = 0.0;
  for (const char* note : notes) {
    // `out` starts empty and grows as notes are mixed in. A note's start depends only on its place
    // in the list, so two arpeggios with the same step stay aligned when layered.
    MixInto(out, instrument(NoteHz(note), step_seconds), at);
    at += step_seconds;
  }
  return out;
}

Samples Click() {
  Samples out = Thump(900.0, 420.0, 0.05);
  MixInto(out, NoiseBurst({0.012, FilterType::kBandpass, 3200.0, 1.5, 11}), 0.0, 0.5f);
  return Trimmed(out, 0.07);
}

Samples Purchase() {
  Samples out = Rattle(0.08, 400.0, 5500.0, 3);
  MixInto(out, Bell(NoteHz("B5"), 0.2), 0.03, 0.5f);
  MixInto(out, Bell(NoteHz("E6"), 0.3), 0.1, 0.6f);
  MixInto(out, Bell(NoteHz("B6"), 0.3), 0.1, 0.15f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.2), 0.55);
}

Samples Arrow() {
  Samples out = Whoosh(0.11, 1800.0, 6000.0, 5);
  MixInto(out, NoiseBurst({0.01, FilterType::kBandpass, 4200.0, 3.0, 6}), 0.0, 0.6f);
  return Trimmed(out, 0.12);
}

Samples PanelOpen() {
  Samples out = Whoosh(0.35, 500.0, 4000.0, 7);
  // Lands close to the whoosh's loudest moment, about 0.17 s in, so the bell grows out of the
  // swell.
  MixInto(out, Bell(NoteHz("G6"), 0.2), 0.16, 0.25f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.42);
}

Samples PanelPlay() {
  Samples out = Arpeggio(Mallet, {"C5", "E5", "G5", "C6"}, 0.075);
  // The step must match the mallet's: each bell then strikes together with the mallet note an
  // octave below it.
  MixInto(out, Arpeggio(Bell, {"C6", "E6", "G6", "C7"}, 0.075), 0.0, 0.2f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.5);
}

Samples Select() {
  Samples out = Blip(NoteHz("E5"), 0.05);
  // The first blip lasts 0.09 s with its release, so the second, at 0.075 s, overlaps its last 15
  // ms and leaves no gap.
  MixInto(out, Blip(NoteHz("A5"), 0.07), 0.075);
  return Trimmed(out, 0.2);
}

// "Bo-onk": two low wooden knocks, the second lower; they carry on a phone speaker where a bare
// low sine would not.
Samples Locked() {
  Samples out = Mallet(NoteHz("D4"), 0.1);
  MixInto(out, Mallet(NoteHz("A3"), 0.1), 0.06, 0.8f);
  MixInto(out, Thump(200.0, 120.0, 0.2), 0.0, 0.5f);
  MixInto(out, NoiseBurst({0.04, FilterType::kLowpass, 700.0, 0.7, 9}), 0.0, 0.5f);
  return Trimmed(out, 0.3);
}

Samples Switch() {
  Samples out = NoiseBurst({0.012, FilterType::kBandpass, 3500.0, 4.0, 12});
  MixInto(out, Thump(700.0, 350.0, 0.02), 0.0, 0.3f);
  MixInto(out, NoiseBurst({0.015, FilterType::kBandpass, 2200.0, 4.0, 13}), 0.035, 0.7f);
  return Trimmed(out, 0.08);
}

// Wood sliding on wood: stick-slip pulses exciting two body resonances, rate wandering upward.
Samples Creak(double seconds, unsigned seed) {
  Noise noise(seed);
  Biquad low(FilterType::kBandpass, 650.0, 12.0), high(FilterType::kBandpass, 1500.0, 10.0);
  double phase = 0.0;
  return Render(seconds, [&](double t) {
    const double x = t / seconds;
    // Phase counts pulses: the rate climbs from 90 to 200 a second with a wobble of up to 25
    // either way, and dividing by the sample rate gives the step per sample. The step stays far
    // below 1, so one `if` per sample catches each pulse.
    phase += (90.0 + 110.0 * x + 25.0 * std::sin(19.0 * t)) / kSampleRate;
    float pulse = 0.0f;
    if (phase >= 1.0) {
      // Taking off 1 instead of clearing the phase keeps the overshoot, so rounding to whole
      // samples does not slow the pulse rate.
      phase -= 1.0;
      pulse = noise.Uniform(0.6f, 1.0f);
    }
    const float swell = static_cast<float>(std::sin(kPi * x));
    // Both filters run on the silent samples too, since their ringing between pulses is the sound
    // of the wood.
    return swell * (low.Process(pulse) + 0.6f * high.Process(pulse));
  });
}

Samples Door() {
  Samples out = Creak(0.32, 14);
  // The creak ends at 0.32 s, so the thud and its noise, which share a start of 0.33 s, follow it
  // directly.
  MixInto(out, Thump(170.0, 85.0, 0.16), 0.33, 0.8f);
  MixInto(out, NoiseBurst({0.05, FilterType::kLowpass, 900.0, 0.8, 15}), 0.33, 0.5f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.5);
}

Samples LightSwitch() {
  Samples out = NoiseBurst({0.008, FilterType::kHighpass, 3000.0, 0.8, 16});
  MixInto(out, NoiseBurst({0.02, FilterType::kBandpass, 1900.0, 6.0, 17}), 0.0, 0.6f);
  MixInto(out, NoiseBurst({0.01, FilterType::kHighpass, 4000.0, 0.8, 18}), 0.022, 0.4f);
  return Trimmed(out, 0.09);
}

// Fabric: band-passed noise whose loudness wanders like moving folds.
Samples Rustle(double seconds, unsigned seed) {
  // The second seed keeps the loudness independent of the cloth noise. A call thus uses both
  // `seed` and `seed + 1`.
  Noise noise(seed), folds(seed + 1);
  Biquad cloth(FilterType::kBandpass, 2600.0, 0.8);
  OnePole wander(18.0);
  return Render(seconds, [&](double t) {
    // An 18 Hz low-pass leaves white noise very faint, hence the factor of 12. Taking the absolute
    // value makes the loudness dip to nothing as the wander changes sign, which parts one fold
    // from the next.
    const float movement = std::abs(wander.Lowpass(folds.White())) * 12.0f;
    const float swell = static_cast<float>(std::sin(kPi * t / seconds));
    return swell * movement * cloth.Process(noise.White());
  });
}

Samples Wardrobe() {
  Samples out = Rustle(0.5, 19);
  const double clinks[3][2] = {{0.18, 2900.0}, {0.29, 3400.0}, {0.41, 3150.0}};
  for (const auto& [at, hz] : clinks) MixInto(out, Trimmed(Bell(hz, 0.1), 0.25), at, 0.25f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.6);
}

Samples BuyFood() {
  Samples out = Rattle(0.28, 260.0, 2800.0, 20);
  MixInto(out, Rustle(0.25, 21), 0.0, 0.5f);
  MixInto(out, Bell(NoteHz("E6"), 0.2), 0.24, 0.45f);
  MixInto(out, Bell(NoteHz("A6"), 0.2), 0.3, 0.3f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.55);
}

Samples WheelTick() {
  Samples out = NoiseBurst({0.012, FilterType::kBandpass, 5000.0, 3.0, 22});
  MixInto(out, Thump(2600.0, 2000.0, 0.015), 0.0, 0.4f);
  return Trimmed(out, 0.03);
}

Samples Prize() {
  Samples out = Arpeggio(Bell, {"C6", "E6", "G6", "C7"}, 0.07);
  MixInto(out, Arpeggio(Mallet, {"C5", "E5", "G5", "C6"}, 0.07), 0.0, 0.5f);
  // Four steps of 0.07 s end at 0.28 s, so the two pads, a fifth apart, enter where a fifth note
  // would. A new step needs a new start here.
  MixInto(out, Pad(NoteHz("C5"), 0.5), 0.28, 0.3f);
  MixInto(out, Pad(NoteHz("G5"), 0.5), 0.28, 0.2f);
  MixInto(out, Glitter(0.7, 14, 23), 0.25, 0.8f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.2), 1.0);
}

Samples Sparkle() {
  return Trimmed(WithRoom(Glitter(0.7, 22, 24), kSmallRoom, 0.2), 0.8);
}

Samples Coin() {
  Samples out = Bell(NoteHz("E7"), 0.2);
  MixInto(out, Bell(NoteHz("B7"), 0.2), 0.0, 0.2f);
  MixInto(out, NoiseBurst({0.006, FilterType::kHighpass, 6000.0, 0.8, 25}), 0.0, 0.3f);
  return Trimmed(out, 0.3);
}

Samples LevelUp() {
  const Part lead{Pluck, 150.0, 0.6f, 26};
  const Part mallet{Mallet, 150.0, 0.5f, 27};
  Samples out;
  for (const Part& part : {lead, mallet})
    Play(out, part, "G5:0.33 C6:0.33 E6:0.34 G6:0.5 E6:0.25 G6:1.6", 0.0);
  const Part pad{Pad, 150.0, 0.3f, 28};
  // The rest equals the lead's notes before its last G6: 0.33 + 0.33 + 0.34 + 0.5 + 0.25 = 1.75
  // beats, so the chord enters with that G6. At 150 beats a minute this is 0.7 s, the start given
  // to the glitter, which is in seconds and does not follow the tempo.
  Play(out, pad, "-:1.75 C5+E5+G5:1.5", 0.0);
  MixInto(out, Glitter(0.8, 16, 29), 0.7, 0.6f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.3), 1.5);
}

Samples Pop() {
  Samples out = Bubble(550.0, 0.06, 2.2);
  MixInto(out, NoiseBurst({0.004, FilterType::kHighpass, 2500.0, 0.8, 30}), 0.0, 0.4f);
  return Trimmed(out, 0.08);
}

Samples Seasonal() {
  Phrase boo;
  boo.vibrato_hz = 7.0f;
  boo.vibrato = 0.06f;
  boo.mouth_hz = {{0.0, 1500.0f}, {0.08, 6000.0f}};  // "b": lips open
  AddSyllable(boo, {0.34, 430, 300, kVowelU, kVowelO, 1.0f, 0.3f, 0.0});
  Samples out = WithEcho(Speak(boo), 0.09, 0.35f, 0.2);  // a hollow, haunted-house ring
  MixInto(out, Bell(NoteHz("E6"), 0.2), 0.3, 0.3f);
  MixInto(out, Bell(NoteHz("B6"), 0.2), 0.36, 0.2f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.1), 0.55);
}

Samples PinataHit() {
  Samples out = Thump(160.0, 85.0, 0.2);
  MixInto(out, NoiseBurst({0.08, FilterType::kLowpass, 1200.0, 0.7, 31}), 0.0, 0.6f);
  MixInto(out, Rattle(0.25, 220.0, 3500.0, 32), 0.01, 0.5f);
  return Trimmed(out, 0.3);
}

Samples PinataBurst() {
  Samples out = NoiseBurst({0.2, FilterType::kLowpass, 2500.0, 0.7, 33});
  MixInto(out, Thump(130.0, 60.0, 0.25), 0.0, 0.8f);
  MixInto(out, Rattle(0.7, 260.0, 4200.0, 34), 0.02, 0.45f);
  MixInto(out, Arpeggio(Bell, {"G6", "C7", "E7"}, 0.08), 0.1, 0.35f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.2), 0.8);
}

Samples WhooshClip() {
  Samples out = Whoosh(0.3, 350.0, 2500.0, 35);
  MixInto(out, Whoosh(0.3, 900.0, 5000.0, 36), 0.0, 0.4f);
  return out;
}

// A mini-game's run ends: a gentle falling run, a low note to rest on.
Samples GameOver() {
  Samples out = Arpeggio(Mallet, {"G5", "E5", "C5", "G4"}, 0.13);
  MixInto(out, Arpeggio(Pluck, {"G4", "E4", "C4", "G3"}, 0.13), 0.0, 0.35f);
  MixInto(out, Pad(NoteHz("C4"), 0.6), 0.45, 0.35f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.25), 1.1);
}

// A mini-game's score reaches the wallet: coins tumbling in, then a bright chime.
Samples Payout() {
  Samples out;
  const char* notes[] = {"C7", "E7", "G7", "E7", "C8"};
  // The bound must match the number of notes. The bell and its tick share the start 0.06 * i, so
  // the last pair falls at 0.24 s, and each tick gets its own seed, 40 to 44, so that no two are
  // the same noise.
  for (int i = 0; i < 5; ++i) {
    MixInto(out, Bell(NoteHz(notes[i]), 0.18), 0.06 * i, 0.55f);
    MixInto(out, NoiseBurst({0.006, FilterType::kHighpass, 6000.0, 0.8, static_cast<unsigned>(40 + i)}),
            0.06 * i, 0.25f);
  }
  MixInto(out, Glitter(0.5, 12, 45), 0.2, 0.5f);
  return Trimmed(WithRoom(out, kSmallRoom, 0.2), 0.8);
}

}  // namespace

// Pairs each clip's name with the function that makes it. The functions are listed, not called, so
// building this table synthesizes nothing.
std::vector<ClipSpec> UiClips() {
  const Family fx = Family::kEffect;
  return {
      {"ui_click", fx, false, Click},
      {"ui_purchase", fx, false, Purchase},
      {"ui_arrow", fx, false, Arrow},
      {"ui_panel_open", fx, false, PanelOpen},
      {"ui_panel_play", fx, false, PanelPlay},
      {"ui_select", fx, false, Select},
      {"ui_locked", fx, false, Locked},
      {"ui_switch", fx, false, Switch},
      {"ui_door", fx, false, Door},
      {"ui_light_switch", fx, false, LightSwitch},
      {"ui_wardrobe", fx, false, Wardrobe},
      {"ui_buy_food", fx, false, BuyFood},
      {"ui_wheel_tick", fx, false, WheelTick},
      {"ui_prize", fx, false, Prize},
      {"ui_sparkle", fx, false, Sparkle},
      {"ui_coin", fx, false, Coin},
      {"ui_level_up", fx, false, LevelUp},
      {"ui_pop", fx, false, Pop},
      {"ui_seasonal", fx, false, Seasonal},
      {"ui_pinata_hit", fx, false, PinataHit},
      {"ui_pinata_burst", fx, false, PinataBurst},
      {"ui_whoosh", fx, false, WhooshClip},
      {"ui_game_over", fx, false, GameOver},
      {"ui_payout", fx, false, Payout},
  };
}

}  // namespace synth
