// Plays a video inside its widget's rectangle, with its sound through a mixer group. Its time follows
// the frames' real (unscaled) seconds, never the decoder's speed, so a headless run shows the same
// picture at the same frame every time. A video needs the platform's decoder (EngineServices::video).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/pixel_image.h"
#include "engine/ui/graphic.h"

namespace eng {

class AudioSource;
class MixerGroup;
class VideoDecoder;

class VideoPlayer : public Graphic {
 public:
  std::string clip;                    // the video under assets/ ("video/tutorial.mp4"); default none
  bool isLooping = false;              // starts over at the end instead of stopping; default false
  bool preserve_aspect = true;         // fit the picture inside the rectangle, centred; default true
  MixerGroup* audio_output = nullptr;  // the group its sound plays through; none: Master
  std::function<void()> on_end;        // at the end of a one-shot video, and at each start-over

  // Opens `clip` unless it is the one open, then plays on from the current time (the start after Stop
  // or an end). False, and a log line, when it cannot be opened: a missing file, not a video, a file
  // cut short, no decoder on this platform, or an inactive object. Nothing plays then.
  bool Play();
  // Opens `clip` without playing it (Play does it too): false, and the same log line, when it cannot.
  bool Prepare();
  void Pause();
  void Stop();  // back to the start; the clip stays open
  bool IsPlaying() const { return playing_; }
  bool IsPrepared() const { return decoder_ != nullptr; }
  bool ReachedEnd() const { return ended_; }  // a one-shot played to its end, until Play or Stop
  double Time() const { return time_; }       // seconds into the video
  double Length() const { return length_; }   // seconds; 0 with nothing open
  const PixelImage& Frame() const { return *frame_; }

  VideoPlayer();
  ~VideoPlayer() override;
  void OnFrame() override;
  void OnDeactivate() override;  // a hidden player holds still

 protected:
  void DrawIn(DrawContext& ctx, const Vec2 corners[4]) override;

 private:
  AudioSource& Sound();  // on this object, made on first use (the object may not have run yet)
  void Show();           // the frame at time_
  void End();

  std::unique_ptr<VideoDecoder> decoder_;
  std::string open_clip_;
  std::shared_ptr<PixelImage> frame_;
  AudioSource* sound_ = nullptr;
  double time_ = 0, length_ = 0;
  bool playing_ = false, ended_ = false;
};

}  // namespace eng
