// Every clip of the game: its file name, how loud it is mastered and whether it loops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "signal.h"

namespace synth {

enum class Family {
  kEffect,  // interface and room effects, -3 dBFS peak
  kVoice,   // the pet, -3 dBFS peak
  kMusic,   // under everything else, -9 dBFS peak
};

struct ClipSpec {
  std::string name;  // file name without .wav
  Family family;
  bool loop;  // rendered so that its end runs straight into its start
  std::function<Samples()> render;
};

std::vector<ClipSpec> UiClips();
std::vector<ClipSpec> BathClips();
std::vector<ClipSpec> PetJoyClips();
std::vector<ClipSpec> PetWoeClips();
std::vector<ClipSpec> PetMealClips();
std::vector<ClipSpec> PetBodyClips();
std::vector<ClipSpec> MusicClips();
std::vector<ClipSpec> BubbleBlastClips();
std::vector<ClipSpec> ShooterClips();
std::vector<ClipSpec> StickmanClips();
std::vector<ClipSpec> HopClips();

// Peak level, fades and DC removal for the clip's family; loops keep their loop point intact.
Samples Master(Samples raw, const ClipSpec& spec);

}  // namespace synth
