#pragma once

#include "platform/Audio.h"

#include <functional>
#include <memory>
#include <thread>

namespace platform::qt {

/// Plays on the desktop's sound server through its own library, libpulse, from a thread of its own that it
/// starts as it is made. Nothing waits for the server: while it stalls the game plays on silent, and a tap
/// that the server cannot begin to sound within a tenth of a second of its touch, behind what it already
/// holds of the taps, is never heard. While no server plays the music, because none has answered yet, the
/// last has gone away, or it has ended the music's stream as it does when its device goes, the game tries
/// again every second, and the music comes back on whatever answers, as it was set meanwhile. There is one at
/// a time. If the program is ended by `exit` while it lives, the music fades out and the program ends at
/// once, before any exit handler can run.
class PulseAudio : public Audio {
public:
    PulseAudio();
    ~PulseAudio() override;
    PulseAudio(const PulseAudio&) = delete;
    PulseAudio& operator=(const PulseAudio&) = delete;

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

/// Qt and Xlib end the program by `exit(1)` when the X connection is lost, from the main thread or from the
/// render thread, at times from both at once, while the sound thread and the others run on. The C library's
/// exit would run the handlers that every library registered as it came up, the renderer's and the window's
/// among them, newest first, and so take the libraries away from under the threads that still use them; two
/// threads in it at once take turns with the handlers and crash it. So the program's own `exit` calls this
/// first. While a `PulseAudio` lives, it fades the music out as quitting does and ends the program with
/// `status` before any handler runs: nothing is lost, since a save is whole on disk once it is written. It
/// returns, for the C library's exit to go on, only to the first thread that calls exit when there is no
/// sound, and to an exit handler that calls exit; any other thread waits here for ever.
void endAtOnce(int status);

} // namespace platform::qt
