/*
 * Decodes a video held in memory, giving pictures by time on request and the soundtrack as one
 * whole clip. The bytes flow through MemoryInput into a Demuxer, which picks one stream and opens
 * its decoder. FfmpegVideo keeps one Demuxer for the pictures and opens a second, short-lived one
 * for the sound, so reading the sound never moves the picture position. Pictures are decoded one
 * ahead: the next one waits until its time has come, and asking for an earlier time rewinds to the
 * start.
 */
#include "platform/ffmpeg/ffmpeg_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {
namespace {

constexpr int kIoBufferSize = 32 * 1024;
// The resampler's output and the clip made from it both use this rate, so they must change
// together.
constexpr int kSoundRate = 48000;

// Closing the format does not free an I/O context supplied by the caller, which is why IoDeleter
// exists beside it.
struct FormatDeleter {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct IoDeleter {
  void operator()(AVIOContext* io) const {
    // libavformat may have replaced the buffer it was given, so the current one is freed through
    // the context; avio_context_free leaves the buffer alone.
    av_freep(&io->buffer);
    avio_context_free(&io);
  }
};
struct CodecDeleter {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleDeleter {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleDeleter {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatDeleter>;
using IoPtr = std::unique_ptr<AVIOContext, IoDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using ScalePtr = std::unique_ptr<SwsContext, ScaleDeleter>;
using ResamplePtr = std::unique_ptr<SwrContext, ResampleDeleter>;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The file's bytes as FFmpeg's input, with seeking.
class MemoryInput {
 public:
  // Keeps a reference, not a copy: the string must outlive this object and stay unchanged.
  explicit MemoryInput(const std::string& bytes) : bytes_(bytes) {}

  static int Read(void* self, uint8_t* out, int size) {
    auto& in = *static_cast<MemoryInput*>(self);
    const size_t left = in.bytes_.size() - in.at_;
    const size_t n = std::min(left, static_cast<size_t>(size));
    // The end must be told as AVERROR_EOF; a plain 0 is not a valid way for a read callback to
    // report it.
    if (n == 0) return AVERROR_EOF;
    std::memcpy(out, in.bytes_.data() + in.at_, n);
    in.at_ += n;
    return static_cast<int>(n);
  }

  static int64_t Seek(void* self, int64_t offset, int whence) {
    auto& in = *static_cast<MemoryInput*>(self);
    const auto size = static_cast<int64_t>(in.bytes_.size());
    // A question about the size, not a move: the position stays where it was.
    if (whence & AVSEEK_SIZE) return size;
    int64_t to = offset;
    // AVSEEK_FORCE can be combined with the origin, so it is masked off before the comparison.
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET:
        break;
      case SEEK_CUR:
        to += static_cast<int64_t>(in.at_);
        break;
      case SEEK_END:
        to += size;
        break;
      default:
        return -1;
    }
    // Landing exactly on the end is allowed, and the next Read then reports the end. With 100
    // bytes, SEEK_END and -10 gives 90, while SEEK_SET and 101 is refused and leaves the position
    // alone.
    if (to < 0 || to > size) return -1;
    in.at_ = static_cast<size_t>(to);
    return to;
  }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

// One demuxer over the bytes, with one opened stream of `type`.
struct Demuxer {
  // The order of the members matters: they are destroyed from the last to the first, so the codec
  // and format go before the I/O context they may use, and that goes before the input its
  // callbacks point at.
  std::unique_ptr<MemoryInput> input;
  IoPtr io;
  FormatPtr format;
  CodecPtr codec;
  int stream = -1;

  AVStream* Stream() const { return format->streams[stream]; }

  bool Open(const std::string& bytes, AVMediaType type, std::string& error) {
    input = std::make_unique<MemoryInput>(bytes);
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    io.reset(avio_alloc_context(buffer, kIoBufferSize, 0, input.get(), &MemoryInput::Read, nullptr,
                                &MemoryInput::Seek));
    // On failure the context has not taken the buffer over, so it is freed here by hand.
    if (!io) {
      av_free(buffer);
      error = "out of memory";
      return false;
    }
    AVFormatContext* f = avformat_alloc_context();
    f->pb = io.get();
    f->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (int r = avformat_open_input(&f, nullptr, nullptr, nullptr); r < 0) {
      error = r == AVERROR_EOF ? "the file is cut short" : "not a video (" + AvError(r) + ")";
      return false;  // avformat_open_input frees f on failure
    }
    // Ownership starts only after a successful open; held earlier, a failed open would free the
    // context twice.
    format.reset(f);
    if (int r = avformat_find_stream_info(f, nullptr); r < 0) {
      error = "unreadable streams (" + AvError(r) + ")";
      return false;
    }
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(f, type, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) {
      error = type == AVMEDIA_TYPE_VIDEO ? "no picture stream" : "no sound stream";
      return false;
    }
    codec.reset(avcodec_alloc_context3(decoder));
    // One thread: the frames come out in the same order and at the same call every run.
    codec->thread_count = 1;
    if (avcodec_parameters_to_context(codec.get(), Stream()->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0) {
      error = "its codec cannot be opened";
      return false;
    }
    return true;
  }

  // The next decoded frame of the stream into `frame`; false at the end or on a broken stream.
  bool Next(AVFrame* frame, AVPacket* packet, bool& broken) {
    broken = false;
    // Frames are asked for before packets are fed, because one packet may yield several frames or
    // none. Only EAGAIN, the decoder wanting more input, leads to reading another packet.
    while (true) {
      int r = avcodec_receive_frame(codec.get(), frame);
      if (r == 0) return true;
      if (r == AVERROR_EOF) return false;
      if (r != AVERROR(EAGAIN)) {
        broken = true;
        return false;
      }
      r = av_read_frame(format.get(), packet);
      // A read error is treated like the end of the file: frames still held by the decoder come
      // out first, then receive reports AVERROR_EOF and the loop ends.
      if (r < 0) {
        avcodec_send_packet(codec.get(), nullptr);  // drain what the decoder holds
        continue;
      }
      // Packets of other streams are dropped, and r keeps the successful result of the read, so
      // the check below passes them.
      if (packet->stream_index == stream) r = avcodec_send_packet(codec.get(), packet);
      // The same packet is refilled on each round, so its data must be released first; the decoder
      // holds its own reference to what it needs.
      av_packet_unref(packet);
      if (r < 0 && r != AVERROR(EAGAIN)) {
        broken = true;
        return false;
      }
    }
  }

  bool Rewind() {
    // Drops frames from the old position and also ends the draining state, without which a decoder
    // that reached the end would accept no more packets.
    avcodec_flush_buffers(codec.get());
    return av_seek_frame(format.get(), stream,
                         Stream()->start_time == AV_NOPTS_VALUE ? 0 : Stream()->start_time,
                         AVSEEK_FLAG_BACKWARD) >= 0;
  }

  // Whether the file holds every sample its streams' indexes list (a file cut short lists samples
  // past its end).
  bool Complete(size_t file_size) const {
    for (unsigned i = 0; i < format->nb_streams; ++i) {
      const int entries = avformat_index_get_entries_count(format->streams[i]);
      if (entries <= 0) continue;  // no index to check against
      const AVIndexEntry* last = avformat_index_get_entry(format->streams[i], entries - 1);
      // Checks the last entry of each index. An entry at 900 with size 200 ends at 1100, so a file
      // of 1000 bytes fails.
      if (last && last->pos + last->size > static_cast<int64_t>(file_size)) return false;
    }
    return true;
  }
};

// Holds two pictures: frame_ is the one on show and pending_ the next one decoded, whose time
// decides whether it is due. Open must succeed before the other methods are used.
class FfmpegVideo final : public eng::VideoDecoder {
 public:
  bool Open(std::string bytes, std::string& error) {
    // The bytes are stored before the demuxer opens, since it reads from this member by reference.
    bytes_ = std::move(bytes);
    if (!video_.Open(bytes_, AVMEDIA_TYPE_VIDEO, error)) return false;
    if (!video_.Complete(bytes_.size())) {
      error = "the file is cut short";
      return false;
    }
    AVStream* s = video_.Stream();
    time_base_ = av_q2d(s->time_base);
    width_ = video_.codec->width;
    height_ = video_.codec->height;
    // The stream counts its length in time_base units: 900 units of 1/30 s make 30 s. The
    // container's length, in units of AV_TIME_BASE, serves only when the stream gives none.
    if (s->duration != AV_NOPTS_VALUE)
      length_ = s->duration * time_base_;
    else if (video_.format->duration != AV_NOPTS_VALUE)
      length_ = static_cast<double>(video_.format->duration) / AV_TIME_BASE;
    if (width_ <= 0 || height_ <= 0 || length_ <= 0) {
      error = "no pictures in it";
      return false;
    }
    frame_.reset(av_frame_alloc());
    pending_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    // The first picture must decode, or the file is not a video we can show.
    bool broken = false;
    if (!video_.Next(pending_.get(), packet_.get(), broken)) {
      error = broken ? "its first picture is damaged" : "no pictures in it";
      return false;
    }
    // The test picture is kept as the pending one, so FrameAt starts with it instead of losing it.
    has_pending_ = true;
    return true;
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Length() const override { return length_; }

  // With pictures at 0, 0.04 and 0.08, asking for 0.05 takes the first two and leaves 0.08
  // pending. Asking for 0.06 next changes nothing, and `out` stays untouched unless it is empty.
  // Asking for 0.03 then rewinds and decodes from the start.
  bool FrameAt(double seconds, eng::PixelImage& out) override {
    if (shown_ && seconds < shown_time_) {
      if (!video_.Rewind()) return false;
      // The pending picture belongs to the position before the rewind, so it is forgotten along
      // with the shown one.
      shown_ = has_pending_ = false;
      at_end_ = false;
    }
    bool advanced = false;
    while (true) {
      if (!has_pending_) {
        if (at_end_) break;
        bool broken = false;
        if (!video_.Next(pending_.get(), packet_.get(), broken)) {
          if (broken) return false;
          // Past the end the last picture stays on show, and later calls do not ask the decoder
          // again until a rewind.
          at_end_ = true;
          break;
        }
        has_pending_ = true;
      }
      const double t = PendingTime();
      // The first picture shows from 0 on, whatever its stamp.
      if (shown_ && t > seconds + 1e-6) break;
      // Swapping hands the old picture's frame back as the place for the next decode, so no new
      // frame is allocated.
      std::swap(frame_, pending_);
      has_pending_ = false;
      // The first picture counts as shown from 0 even if its stamp is later; otherwise a request
      // before that stamp would rewind on each call.
      shown_time_ = shown_ ? t : 0;
      shown_ = true;
      advanced = true;
    }
    if (advanced || out.Empty()) Convert(out);
    return true;
  }

  std::shared_ptr<eng::AudioClip> Sound() override {
    if (sound_done_) return sound_;
    // Set before the work, so a failure is remembered too and later calls return null without
    // decoding again.
    sound_done_ = true;
    Demuxer audio;
    std::string error;
    if (!audio.Open(bytes_, AVMEDIA_TYPE_AUDIO, error)) return nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_FLT, kSoundRate, &audio.codec->ch_layout,
                            audio.codec->sample_fmt, audio.codec->sample_rate, 0, nullptr) < 0)
      return nullptr;
    ResamplePtr resample(raw);
    if (swr_init(resample.get()) < 0) return nullptr;
    std::vector<float> samples;  // interleaved stereo
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    bool broken = false;
    // Grows `samples` by the most the resampler could give, converts straight into the new room,
    // then cuts it back to what came out. Each frame takes two floats: room for 1100 frames adds
    // 2200, and if 1024 come out, 2048 remain.
    auto convert = [&](const uint8_t** in, int in_count) {
      const int room = swr_get_out_samples(resample.get(), in_count);
      if (room <= 0) return;
      const size_t at = samples.size();
      samples.resize(at + static_cast<size_t>(room) * 2);
      auto* out = reinterpret_cast<uint8_t*>(samples.data() + at);
      const int got = swr_convert(resample.get(), &out, room, in, in_count);
      samples.resize(at + static_cast<size_t>(std::max(got, 0)) * 2);
    };
    // The loop also stops at a broken stream, and the sound decoded up to there is still used.
    while (audio.Next(frame.get(), packet.get(), broken))
      convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    convert(nullptr, 0);  // what the resampler still holds
    const int count = static_cast<int>(samples.size() / 2);
    if (count <= 0) return nullptr;
    sound_ = eng::AudioClip::Create("video sound", count, 2, kSoundRate);
    sound_->SetData(0, samples);
    return sound_;
  }

 private:
  // Seconds from the stream's own start: with a time base of 1/600, a start of 1000 and a stamp of
  // 1600 give 1 s. A picture without a stamp takes the time of the shown one, so it is due at
  // once.
  double PendingTime() const {
    int64_t pts = pending_->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = pending_->pts;
    const int64_t start = video_.Stream()->start_time == AV_NOPTS_VALUE ? 0 : video_.Stream()->start_time;
    return pts == AV_NOPTS_VALUE ? shown_time_ : (pts - start) * time_base_;
  }

  void Convert(eng::PixelImage& out) {
    if (!shown_) return;
    // sws_getCachedContext returns the old context if it still fits, or frees it and makes
    // another. The pointer is therefore released first, so that reset does not free it a second
    // time.
    scale_.reset(sws_getCachedContext(scale_.release(), frame_->width, frame_->height,
                                      static_cast<AVPixelFormat>(frame_->format), frame_->width,
                                      frame_->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr));
    if (!scale_) return;
    const size_t bytes = static_cast<size_t>(frame_->width) * frame_->height * 4;
    // swscale's vector code writes whole blocks of pixels, past the end of a row whose width is not a
    // multiple of the block: it converts into a buffer with a spare row, never into the picture itself.
    converted_.resize(bytes + static_cast<size_t>(frame_->width) * 4 + 64);
    uint8_t* planes[1] = {converted_.data()};
    int strides[1] = {frame_->width * 4};
    sws_scale(scale_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    out.width = frame_->width;
    out.height = frame_->height;
    // Only the picture's own bytes are copied; the spare room stays behind. A 10 by 4 picture uses
    // 160 of the 264 bytes.
    out.rgba.assign(converted_.begin(), converted_.begin() + static_cast<std::ptrdiff_t>(bytes));
    ++out.version;
  }

  std::string bytes_;  // the demuxers read from it: it outlives them
  Demuxer video_;
  FramePtr frame_, pending_;
  PacketPtr packet_;
  ScalePtr scale_;
  std::vector<uint8_t> converted_;
  double time_base_ = 0;
  int width_ = 0, height_ = 0;
  double length_ = 0;
  bool has_pending_ = false, shown_ = false, at_end_ = false;
  double shown_time_ = 0;
  bool sound_done_ = false;
  std::shared_ptr<eng::AudioClip> sound_;
};

}  // namespace

FfmpegVideos::FfmpegVideos() {
  av_log_set_level(AV_LOG_QUIET);  // each failure is told once, by the player, in the game's log
}

std::unique_ptr<eng::VideoDecoder> FfmpegVideos::Open(std::string bytes, std::string& error) {
  auto video = std::make_unique<FfmpegVideo>();
  // On failure the half-opened video is destroyed here and the caller gets null, with the reason
  // in `error`.
  if (!video->Open(std::move(bytes), error)) return nullptr;
  return video;
}

}  // namespace plat
