// The three music loops. Each is written out in bars, rendered with its ringing tails folded back
// onto the start, and given a room that runs round the loop point too.
#include <string>

#include "clips.h"
#include "effects.h"
#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

std::string Repeat(std::string_view pattern, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += std::string(pattern) + " ";
  return out;
}

Samples AsLoop(Samples rendered, double beats, double bpm, const RoomSettings& room) {
  FoldIntoLoop(rendered, SampleCount(beats * 60.0 / bpm));
  AddRoomToLoop(rendered, room);
  return rendered;
}

Samples ShakerHit(unsigned seed) {
  return Shaker(0.09, seed);
}
Samples BrushHit(unsigned seed) {
  return Brush(0.25, seed);
}
Samples KickHit(unsigned) {
  return Kick(0.3);
}
Samples HatHit(unsigned seed) {
  return Shaker(0.04, seed);
}

// Warm and cheerful, C major at 96 bpm: marimba tune, mallet off-beat chords, round bass, shaker and
// brushes. 12 bars of 4 beats = 30 s; the last bar's G leads back into the first bar's C.
Samples House() {
  constexpr double kBpm = 96, kBeats = 48;
  Samples out;
  Play(out, {Mallet, kBpm, 0.65f, 601},
       "E5:1 G5:0.5 E5:0.5 C5:1 D5:0.5 E5:0.5 | C5:1.5 A4:0.5 C5:1 E5:1 "
       "F5:1 A5:0.5 F5:0.5 C5:1 D5:0.5 F5:0.5 | E5:1 D5:1 B4:0.5 C5:0.5 D5:1 "
       "E5:1 G5:0.5 E5:0.5 C6:1 B5:0.5 G5:0.5 | B5:1.5 G5:0.5 E5:1 G5:1 "
       "A5:1 C6:0.5 A5:0.5 F5:1 E5:0.5 F5:0.5 | E5:2 -:1 G4:0.5 C5:0.5 "
       "A5:0.5 G5:0.5 F5:0.5 A5:0.5 C6:1 A5:1 | B5:0.5 A5:0.5 G5:0.5 B5:0.5 D6:1 B5:1 "
       "C6:1 B5:0.5 A5:0.5 E5:1 A5:1 | G5:1.5 F5:0.5 D5:1 B4:0.5 D5:0.5",
       0.0);
  const char* chords[] = {"C4+E4+G4", "A3+C4+E4", "A3+C4+F4", "B3+D4+G4", "C4+E4+G4", "B3+E4+G4",
                          "A3+C4+F4", "C4+E4+G4", "A3+C4+F4", "B3+D4+G4", "A3+C4+E4", "B3+D4+F4"};
  const char* roots[][2] = {{"C3", "G2"}, {"A2", "E3"}, {"F2", "C3"}, {"G2", "D3"},
                            {"C3", "G2"}, {"E2", "B2"}, {"F2", "C3"}, {"C3", "G2"},
                            {"F2", "C3"}, {"G2", "D3"}, {"A2", "E3"}, {"G2", "B2"}};
  for (int bar = 0; bar < 12; ++bar) {
    const std::string chord = chords[bar];
    Play(out, {Mallet, kBpm, 0.16f, 610u + bar}, Repeat("-:0.5 " + chord + ":0.5", 4), bar * 4.0);
    Play(out, {Pad, kBpm, 0.07f, 630u + bar}, chord + ":3.8", bar * 4.0);
    const std::string root = roots[bar][0], fifth = roots[bar][1];
    Play(out, {Bass, kBpm, 0.3f, 650u + bar},
         root + ":1.5 " + root + ":0.5 " + fifth + ":1.5 " + root + ":0.5", bar * 4.0);
  }
  PlayHits(out, {ShakerHit, kBpm, 0.5, 0.45f, 670}, Repeat("xXxXxXxX", 12), 0.0);
  PlayHits(out, {BrushHit, kBpm, 1.0, 0.35f, 680}, Repeat("-X-X", 12), 0.0);
  return AsLoop(out, kBeats, kBpm, {0.22f, 0.7f, 0.5f});
}

// A music-box lullaby in F major, 3/4 at 72 bpm: tune over broken chords, a soft low bell and pad.
// 8 bars = 20 s, ending on C to lead home to F.
Samples Night() {
  constexpr double kBpm = 72, kBeats = 24;
  Samples out;
  Play(out, {MusicBox, kBpm, 0.5f, 701},
       "A5:1 C6:1 A5:1 | F5:1.5 E5:0.5 D5:1 | D5:1 F5:1 Bb5:1 | A5:2 G5:1 "
       "A5:1 C6:1 F6:1 | E6:1.5 D6:0.5 A5:1 | Bb5:1 A5:0.5 G5:0.5 F5:1 | G5:2 E5:0.5 G5:0.5",
       0.0);
  const char* broken[] = {
      "F4:0.5 A4:0.5 C5:0.5 A4:0.5 C5:0.5 A4:0.5", "D4:0.5 F4:0.5 A4:0.5 F4:0.5 A4:0.5 F4:0.5",
      "Bb3:0.5 D4:0.5 F4:0.5 D4:0.5 F4:0.5 D4:0.5", "C4:0.5 E4:0.5 G4:0.5 E4:0.5 G4:0.5 E4:0.5"};
  const char* pads[] = {"F3+A3+C4", "D3+F3+A3", "Bb2+D3+F3", "C3+E3+G3"};
  const char* roots[] = {"F2", "D2", "Bb1", "C2"};
  for (int bar = 0; bar < 8; ++bar) {
    Play(out, {MusicBox, kBpm, 0.18f, 710u + bar}, broken[bar % 4], bar * 3.0);
    Play(out, {Pad, kBpm, 0.1f, 730u + bar}, std::string(pads[bar % 4]) + ":2.9", bar * 3.0);
    Play(out, {Bell, kBpm, 0.12f, 750u + bar}, std::string(roots[bar % 4]) + ":3", bar * 3.0);
  }
  return AsLoop(out, kBeats, kBpm, {0.3f, 0.85f, 0.6f});
}

// Upbeat and bouncy, G major at 144 bpm: plucked lead, octave-jumping bass, kick, claps, hats and
// mallet stabs. 12 bars = 20 s, the last bar's D springing back to G.
Samples Minigame() {
  constexpr double kBpm = 144, kBeats = 48;
  Samples out;
  Play(out, {Pluck, kBpm, 0.45f, 801},
       "D5:0.5 G5:0.5 B5:0.5 G5:0.5 D6:1 B5:1 | E5:0.5 G5:0.5 B5:0.5 G5:0.5 E6:1 B5:1 "
       "C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 G5:1 | F#5:0.5 G5:0.5 A5:1 D5:1 -:1 "
       "B5:0.5 A5:0.5 G5:0.5 A5:0.5 B5:1 D6:1 | E6:0.5 D6:0.5 B5:0.5 G5:0.5 E5:1 G5:1 "
       "C6:1 A5:1 D6:1 F#5:1 | G5:1.5 D5:0.5 G5:1 -:1 "
       "E6:0.5 D6:0.5 C6:0.5 B5:0.5 A5:1 C6:1 | D6:0.5 C6:0.5 B5:0.5 A5:0.5 F#5:1 A5:1 "
       "B5:0.5 A5:0.5 G5:0.5 F#5:0.5 E5:1 G5:1 | A5:1 F#5:0.5 A5:0.5 D6:1 -:1",
       0.0);
  const char* chords[] = {"G4+B4+D5", "E4+G4+B4", "E4+G4+C5", "D4+F#4+A4", "G4+B4+D5", "E4+G4+B4",
                          "E4+G4+C5", "G4+B4+D5", "E4+G4+C5", "D4+F#4+A4", "E4+G4+B4", "D4+F#4+A4"};
  const char* roots[][2] = {{"G2", "G3"}, {"E2", "E3"}, {"C2", "C3"}, {"D2", "D3"},
                            {"G2", "G3"}, {"E2", "E3"}, {"C2", "D3"}, {"G2", "G3"},
                            {"C2", "C3"}, {"D2", "D3"}, {"E2", "E3"}, {"D2", "D3"}};
  for (int bar = 0; bar < 12; ++bar) {
    const std::string chord = chords[bar];
    Play(out, {Mallet, kBpm, 0.2f, 810u + bar}, Repeat("-:0.5 " + chord + ":0.5", 4), bar * 4.0);
    const std::string low = roots[bar][0], high = roots[bar][1];
    Play(out, {Bass, kBpm, 0.32f, 830u + bar}, Repeat(low + ":0.5 " + high + ":0.5", 4), bar * 4.0);
  }
  PlayHits(out, {KickHit, kBpm, 1.0, 0.55f, 850}, Repeat("X-X-", 12), 0.0);
  PlayHits(out, {Clap, kBpm, 1.0, 0.4f, 860}, Repeat("-X-X", 12), 0.0);
  PlayHits(out, {HatHit, kBpm, 0.5, 0.4f, 870}, Repeat("xXxXxXxX", 12), 0.0);
  return AsLoop(out, kBeats, kBpm, {0.15f, 0.55f, 0.5f});
}

}  // namespace

std::vector<ClipSpec> MusicClips() {
  return {
      {"music_house", Family::kMusic, true, House},
      {"music_night", Family::kMusic, true, Night},
      {"music_minigame", Family::kMusic, true, Minigame},
  };
}

}  // namespace synth
