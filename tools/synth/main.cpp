// Renders the game's sounds into WAV files and writes the clip libraries.
//   synth [--out DIR] [CLIP...]    DIR defaults to assets/sounds; no CLIP renders them all
// Prints length, peak and RMS of every clip and fails if one clips, has DC offset or clicks.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "clips.h"
#include "libraries.h"
#include "measure.h"
#include "wav.h"

namespace {

std::vector<synth::ClipSpec> AllClips() {
  std::vector<synth::ClipSpec> all;
  // The order here is the order of the printed table.
  for (auto family : {synth::UiClips, synth::BathClips, synth::PetJoyClips, synth::PetWoeClips,
                      synth::PetMealClips, synth::PetBodyClips, synth::MusicClips, synth::BubbleBlastClips,
                      synth::ShooterClips, synth::StickmanClips, synth::HopClips}) {
    for (auto& clip : family()) all.push_back(std::move(clip));
  }
  return all;
}

// Every clip a library names must be one we render, or the game would play silence.
bool LibrariesComplete(const std::vector<synth::Library>& libraries,
                       const std::vector<synth::ClipSpec>& clips) {
  std::set<std::string> names;
  for (const auto& clip : clips) names.insert(clip.name);
  bool complete = true;
  for (const auto& library : libraries) {
    for (const auto& clip : library.clips) {
      // Keeps going after a miss so that one run reports every unknown name.
      if (names.count(clip)) continue;
      std::fprintf(stderr, "%s names unknown clip %s\n", library.name.c_str(), clip.c_str());
      complete = false;
    }
  }
  return complete;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir = "assets/sounds";
  std::set<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A trailing --out without a directory falls through to the next branch and prints the usage.
    if (arg == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else if (arg.starts_with("-")) {
      std::fprintf(stderr, "usage: %s [--out DIR] [CLIP...]\n", argv[0]);
      return 2;
    } else {
      wanted.insert(arg);
    }
  }

  std::vector<synth::ClipSpec> clips = AllClips();
  const auto libraries = synth::GameLibraries();
  // Has to run before the list is narrowed to the wanted clips, or the libraries would seem to
  // name unknown ones.
  if (!LibrariesComplete(libraries, clips)) return 1;
  if (!wanted.empty()) {
    std::erase_if(clips, [&](const synth::ClipSpec& clip) { return !wanted.count(clip.name); });
    // wanted is a set, so a name given twice counts once; the sizes then differ only if some name
    // matched no clip, provided clip names are unique.
    if (clips.size() != wanted.size()) {
      std::fprintf(stderr, "unknown clip name among the arguments\n");
      return 2;
    }
  }

  std::vector<std::future<synth::Samples>> renders;
  // Each task holds a reference into clips, so the vector must not change until all results are
  // in. On an early exit the futures are destroyed before clips, and each waits for its task.
  for (const auto& clip : clips)
    renders.push_back(std::async(std::launch::async, [&clip] { return synth::Master(clip.render(), clip); }));

  int failures = 0;
  double total_seconds = 0;
  std::printf("%-18s %7s %9s %9s\n", "clip", "seconds", "peak dB", "rms dB");
  for (std::size_t i = 0; i < clips.size(); ++i) {
    synth::Samples samples;
    try {
      // get() rethrows what the render threw, such as NoteHz's invalid_argument; that clip counts
      // as failed and the rest carry on.
      samples = renders[i].get();
    } catch (const std::exception& error) {  // e.g. a typo in a score
      std::fprintf(stderr, "%s: %s\n", clips[i].name.c_str(), error.what());
      ++failures;
      continue;
    }
    const auto m = synth::Measure(samples, clips[i].loop);
    const std::string problems = synth::Problems(m, clips[i].loop);
    std::printf("%-18s %7.3f %9.2f %9.2f%s\n", clips[i].name.c_str(), m.seconds, m.peak_dbfs, m.rms_dbfs,
                problems.c_str());
    total_seconds += m.seconds;
    const std::string path = out_dir + "/" + clips[i].name + ".wav";
    // The problem check comes first, so a faulty clip is never written and a WAV already at that
    // path stays as it was.
    if (!problems.empty() || !synth::WriteWav(path, samples)) {
      std::fprintf(stderr, "%s not written\n", path.c_str());
      ++failures;
    }
  }
  // 88200 is two bytes per sample at kSampleRate, so 60 s counts as 5.3 MB.
  std::printf("%zu clips, %.1f s, %.1f MB\n", clips.size(), total_seconds, total_seconds * 88200 / 1e6);

  // Describes all the libraries even when only some clips were rendered.
  std::ofstream json(out_dir + "/libraries.json", std::ios::trunc);
  json << synth::LibrariesJson(libraries);
  if (!json) {
    std::fprintf(stderr, "cannot write %s/libraries.json\n", out_dir.c_str());
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
