/*
 * Plays a clip by advancing its own clock each frame and asking the decoder for the picture at
 * that time. Play opens the clip through Prepare, OnFrame moves time_ and handles the end or the
 * loop, and Show fills the shared frame_ that DrawIn hands to the renderer. The sound is started,
 * stopped and placed alongside.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"

namespace eng {

VideoPlayer::VideoPlayer() : frame_(std::make_shared<PixelImage>()) {
  color = Color{1, 1, 1, 1};
}

VideoPlayer::~VideoPlayer() = default;

AudioSource& VideoPlayer::Sound() {
  if (!sound_) sound_ = Object().Add<AudioSource>();
  return *sound_;
}

bool VideoPlayer::Prepare() {
  // A changed clip name is noticed here, on the next Prepare or Play, not during playback.
  if (decoder_ && open_clip_ == clip) return true;
  decoder_.reset();
  open_clip_.clear();
  length_ = 0;
  std::string error;
  if (clip.empty()) {
    error = "no clip set";
  } else if (!GetEngine().Videos()) {
    error = "this platform has no video decoder";
  } else if (std::optional<std::string> bytes = GetEngine().Assets().Read(clip); !bytes) {
    error = "the file is missing";
  } else {
    decoder_ = GetEngine().Videos()->Open(std::move(*bytes), error);
  }
  if (!decoder_) {
    GetEngine().LogLine("Video not opened: " + clip + ": " + error);
    return false;
  }
  open_clip_ = clip;
  length_ = decoder_->Length();
  Sound().clip = decoder_->Sound();
  time_ = 0;
  return true;
}

bool VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    GetEngine().LogLine("Video not played: the player on " + Object().Name() + " is inactive");
    return false;
  }
  if (!Prepare()) return false;
  // After Pause time_ is kept and playback resumes there; after an end it restarts from zero.
  if (ended_ || time_ >= length_) time_ = 0;
  ended_ = false;
  playing_ = true;
  Sound().output = audio_output;
  Sound().loop = false;
  Sound().Play();
  Sound().SetTime(time_);
  Show();
  return true;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  Sound().Pause();
}

void VideoPlayer::Stop() {
  playing_ = ended_ = false;
  time_ = 0;
  Sound().Stop();
  // Show needs an open decoder, and Stop may come before one exists.
  if (decoder_) Show();
}

void VideoPlayer::OnDeactivate() {
  Pause();
}

void VideoPlayer::OnFrame() {
  if (!playing_) return;
  time_ += GetEngine().Time().unscaled_delta;
  if (time_ >= length_) {
    if (!isLooping || length_ <= 0) {
      time_ = length_;
      Show();
      End();
      return;
    }
    // Keeps the overshoot: with a length of 10, time 10.02 becomes 0.02, and the sound restarts
    // there.
    time_ = std::fmod(time_, length_);
    Sound().Stop();
    Sound().Play();
    Sound().SetTime(time_);
    if (on_end) on_end();
  }
  Show();
}

void VideoPlayer::Show() {
  if (decoder_->FrameAt(time_, *frame_)) return;
  GetEngine().LogLine("Video broke off: " + clip);
  // A broken stream counts as an end, even when looping, and the next Play starts from zero.
  time_ = length_;
  End();
}

// State and sound are settled before on_end runs, so a listener may call Play again without End
// undoing it.
void VideoPlayer::End() {
  playing_ = false;
  ended_ = true;
  Sound().Stop();
  if (on_end) on_end();
}

void VideoPlayer::DrawIn(DrawContext& ctx, const Vec2 corners[4]) {
  // Nothing is drawn until a first frame has been decoded.
  if (frame_->Empty()) return;
  Vec2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  if (preserve_aspect) FitInside(Vec2{float(frame_->width), float(frame_->height)}, c);
  ctx.Pixels(frame_, c, color);
}

}  // namespace eng
