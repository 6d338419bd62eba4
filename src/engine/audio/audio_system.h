// Placeholder until the audio system lands.
#pragma once

namespace eng {

class Engine;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}
  void Update(double) {}
  int SampleRate() const { return 48000; }
  void Render(float* stereo, int frames);

 private:
  Engine& engine_;
};

}  // namespace eng
