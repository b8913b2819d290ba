#pragma once

#include "platform/Component.h"

#include <string_view>

namespace platform {

enum class AudioChannel { Music, Effects };

/// A looping piece of music, named after its score in Assets/Music.
struct AudioClip {
    std::string_view score;
};

/// The sound device. Every call returns at once, and does nothing audible where there is no device.
class Audio : public Component<Audio> {
public:
    virtual ~Audio() = default;

    /// Starts the clip from its beginning, even when it is the one already playing.
    virtual void playMusic(AudioClip clip) = 0;
    virtual void playTap() = 0;
    /// Volumes run from 0 to 1 and start at 1.
    virtual void setVolume(AudioChannel channel, float volume) = 0;
};

/// One channel of the sound device.
struct AudioSource {
    AudioChannel channel;

    /// Only the music channel has clips; the other has the tap.
    void play(AudioClip clip) const {
        if (channel == AudioChannel::Music)
            Audio::Instance->playMusic(clip);
    }
    void setVolume(float volume) const { Audio::Instance->setVolume(channel, volume); }
};

} // namespace platform
