#pragma once

#include "platform/Audio.h"

#include <QThread>

#include <functional>

namespace platform::qt {

/// Plays through the default sound device, from a thread of its own that the first call starts. When the
/// sound server goes away, the music comes back on the next one that answers, as it was set meanwhile.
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
    /// Once the music has faded out, lets go of the device and ends the sound thread. Where the sound
    /// system has stalled and holds the thread, it ends the program at once with `status` instead: the
    /// program must not wait on a server that may never answer, nor unload the libraries under the thread.
    void windDown(int status);

private:
    class Output;

    /// Runs the command on the sound thread.
    void post(std::function<void(Output&)> command);

    QThread thread_;
    /// Whether the last fade out went unheard.
    bool stalled_ = false;
    /// Lives on the sound thread, which deletes it as it ends.
    Output* output_ = nullptr;
};

} // namespace platform::qt
