#pragma once

#include "platform/Audio.h"

#include <QThread>

#include <functional>

namespace platform {
class Mixer;
}

namespace platform::qt {

/// Plays through the default sound device, from a thread of its own that the first call starts.
/// It must be destroyed before the application object. There is one at a time. If the program is ended by
/// `exit` while it lives, the music fades out and the program ends at once, before the libraries' own exit
/// handlers can run.
class QtAudio : public Audio {
public:
    QtAudio();
    ~QtAudio() override;
    QtAudio(const QtAudio&) = delete;
    QtAudio& operator=(const QtAudio&) = delete;

    void playMusic(AudioClip clip) override;
    void playTap() override;
    void setVolume(AudioChannel channel, float volume) override;
    /// Fades everything out and returns once the device has played the fade, or after a second at most.
    /// Nothing sounds after it.
    void fadeOut();

private:
    class Output;

    /// Runs the command on the sound thread, or drops it there when there is no device.
    void post(std::function<void(Mixer&)> command);

    QThread thread_;
    /// Lives on the sound thread, which deletes it as it ends.
    Output* output_ = nullptr;
};

} // namespace platform::qt
