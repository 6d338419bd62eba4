// A mixer group: the sources that play through it, and its child groups, are scaled by its volume.
// Its one parameter, "Volume", is in decibels: 0 dB is unity, -80 dB is silent. Groups live as long
// as the engine, so a pointer to one stays good.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_effect.h"

namespace eng {

class MixerGroup {
 public:
  static constexpr float kSilentDb = -80;
  static constexpr float kMaxDb = 20;

  MixerGroup(std::string name, const MixerGroup* parent) : name_(std::move(name)), parent_(parent) {}
  MixerGroup(const MixerGroup&) = delete;
  MixerGroup& operator=(const MixerGroup&) = delete;

  const std::string& Name() const { return name_; }
  const MixerGroup* Parent() const { return parent_; }  // none for Master

  // False for a parameter the group does not have. The volume is kept within kSilentDb..kMaxDb.
  bool SetFloat(const std::string& parameter, float value);
  bool GetFloat(const std::string& parameter, float& value) const;

  // The linear gain of this group and all its parents.
  float Gain() const;

  // An effect on what the group's own sources play (not its child groups'); none by default.
  void SetEffect(std::unique_ptr<AudioEffect> effect) { effect_ = std::move(effect); }
  AudioEffect* Effect() const { return effect_.get(); }

 private:
  std::unique_ptr<AudioEffect> effect_;
  std::string name_;
  const MixerGroup* parent_;
  float volume_db_ = 0;
};

}  // namespace eng
