// Hop's effects: the soft landing on a stone and the miss that ends in the sea.
#include "clips.h"
#include "effects.h"
#include "foley.h"
#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

constexpr RoomSettings kOutdoors{0.08f, 0.35f, 0.4f};

// Feet on a stone: a short low knock with a light wooden tap on top, quiet enough for two a second.
Samples Land() {
  Samples out = Thump(320.0, 170.0, 0.09);
  MixInto(out, NoiseBurst({.seconds = 0.04, .type = FilterType::kBandpass, .hz = 1400, .q = 1.5, .seed = 5}),
          0.0, 0.35f);
  MixInto(out, Mallet(NoteHz("C5"), 0.08), 0.005, 0.25f);
  return Trimmed(out, 0.16);
}

// Off the stones: a falling whoosh, a splash into the sea and two sad notes.
Samples Miss() {
  Samples out = Whoosh(0.35, 1800.0, 300.0, 23);
  MixInto(out, Splash(0.6, 29), 0.28, 0.9f);
  MixInto(out, Mallet(NoteHz("E4"), 0.2), 0.45, 0.45f);
  MixInto(out, Mallet(NoteHz("C4"), 0.3), 0.6, 0.45f);
  return Trimmed(WithRoom(out, kOutdoors, 0.12), 1.1);
}

}  // namespace

std::vector<ClipSpec> HopClips() {
  const Family fx = Family::kEffect;
  return {
      {"hop_land", fx, false, Land},
      {"hop_miss", fx, false, Miss},
  };
}

}  // namespace synth
