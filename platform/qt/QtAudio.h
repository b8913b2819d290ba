#pragma once

#include "platform/Audio.h"

#include <functional>
#include <memory>
#include <thread>

namespace platform::qt {

/// Plays on the desktop's sound server, from a thread of its own that the first call starts. Nothing waits
/// for the server: while it stalls the game plays on silent, and when it goes away the music comes back on
/// the next one that answers, as it was set meanwhile. There is one at a time. If the program is ended by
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
    /// Fades everything out and returns once the server has played the fade, or after a second at most.
    /// Nothing sounds after it.
    void fadeOut();

private:
    class Output;

    /// Runs the command on the sound thread.
    void post(std::function<void(Output&)> command);

    std::unique_ptr<Output> output_;
    std::thread thread_;
};

} // namespace platform::qt
