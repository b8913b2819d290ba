#include "platform/qt/PulseAudio.h"

#include "platform/sound/Mixer.h"

#include <QFile>

#include <poll.h>
#include <pthread.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <semaphore>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::qt {
namespace {

using namespace std::chrono_literals;

/// Music is known well ahead, so a longer buffer than the tap's lets the server wake the game less often. But
/// a change of piece or of its volume is heard only after what is buffered has played out (dropping it would
/// leave a gap in the sound), so the buffer stays short enough for a change to be over within a quarter of a
/// second.
constexpr std::chrono::microseconds kMusicBuffer = 200ms;
/// Short enough for a tap to sound prompt, long enough to ride out a late wake-up.
constexpr std::chrono::microseconds kEffectsBuffer = 80ms;
/// A tap heard later than this after its touch no longer answers it.
constexpr auto kTapPatience = 100ms;
constexpr pa_sample_spec kFormat{.format = PA_SAMPLE_S16LE, .rate = kSampleRate, .channels = 1};
/// What has been made has been heard once the buffer behind it has been filled with silence twice over.
constexpr std::size_t playedOutAfter(std::chrono::microseconds buffer) {
    return static_cast<std::size_t>(2 * buffer.count() * kSampleRate / 1'000'000);
}
/// Far longer than a fade and a buffer, for a server that has stopped asking for sound.
constexpr auto kLongestFadeOut = 1s;
/// How often the game looks for a sound server while none plays its music, or asks the one it has for the
/// music again once that has ended it. A restarted server answers within seconds, and a try costs little.
constexpr std::chrono::microseconds kRetryDelay = 1s;

/// The sound while the program runs, and nothing once `main` has wound it down.
std::atomic<PulseAudio*> sounding = nullptr;

void playScore(Mixer& mixer, const QString& name) {
    QFile file(QStringLiteral(":/Music/%1.score").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("There is no score named %s", qPrintable(name));
        return;
    }
    try {
        mixer.playMusic(Score::parse(file.readAll().toStdString()));
    } catch (const std::invalid_argument& error) {
        qWarning("Score %s, %s", qPrintable(name), error.what());
    }
}

/// Lets go of a stream or a connection, first silencing its callbacks, so that none reaches what is gone.
template <class Handle>
void letGo(Handle*& handle, auto silence, auto disconnect, auto unref) {
    if (!handle)
        return;
    silence(handle, nullptr, nullptr);
    disconnect(handle);
    unref(handle);
    handle = nullptr;
}

/// One of the mixer's streams, endless, made as the sound server asks for it.
class Stream {
public:
    using Source = std::function<void(std::span<std::int16_t>)>;

    Stream(const char* name, std::chrono::microseconds buffer, Source source)
        : name_(name), buffer_(buffer), source_(std::move(source)) {}
    ~Stream() { close(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void open(pa_context& context) {
        close();
        stream_ = pa_stream_new(&context, name_, &kFormat, nullptr);
        if (!stream_) {
            ended_ = true;
            return;
        }
        pa_stream_set_state_callback(stream_, &Stream::stateChanged, this);
        pa_stream_set_write_callback(stream_, &Stream::write, this);
        constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);
        // The buffer is all that lies between the game and the ear, and the server splits it as for any
        // player: it fills its device somewhat less than half the buffer ahead, so that it wakes as seldom
        // as the buffer allows, and holds the rest of the stream, with room for a wake-up of the game's that
        // comes a little late. Not told that the buffer is all, the server would hold the whole of it and
        // run its device at its fastest, waking for ever.
        const pa_buffer_attr attributes{
            .maxlength = kServerChooses,
            .tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(buffer_.count(), &kFormat)),
            .prebuf = kServerChooses,
            .minreq = kServerChooses,
            .fragsize = kServerChooses};
        // On whatever device the server chooses.
        if (pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0) {
            close();
            ended_ = true;
        }
    }

    void close() {
        letGo(stream_, silence, pa_stream_disconnect, pa_stream_unref);
        ended_ = false;
    }

    /// Whether it plays, or is about to. A server that stalls leaves it so, without asking for more.
    bool isOpen() const { return stream_ && PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)); }
    /// Whether it failed to open, or the server has ended it, as it does when its device goes away, since it
    /// was last opened or closed.
    bool hasEnded() const { return ended_; }

private:
    static void silence(pa_stream* stream, std::nullptr_t /*callback*/, std::nullptr_t /*self*/) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
    }

    static void stateChanged(pa_stream* stream, void* self) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            static_cast<Stream*>(self)->ended_ = true;
    }

    static void write(pa_stream* stream, std::size_t bytes, void* self) {
        void* buffer = nullptr;
        if (pa_stream_begin_write(stream, &buffer, &bytes) < 0 || !buffer)
            return;
        const std::size_t samples = bytes / sizeof(std::int16_t);
        if (samples == 0)
            return static_cast<void>(pa_stream_cancel_write(stream));
        static_cast<Stream*>(self)->source_({static_cast<std::int16_t*>(buffer), samples});
        pa_stream_write(stream, buffer, samples * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    }

    const char* name_;
    std::chrono::microseconds buffer_;
    Source source_;
    pa_stream* stream_ = nullptr;
    bool ended_ = false;
};

} // namespace

/// The mixer and the two streams that the sound server plays, all on the sound thread, in a main loop that
/// never waits for the server: one that stalls only stops asking for sound. The tap's stream plays only
/// while a tap sounds.
class PulseAudio::Output {
public:
    using Command = std::function<void(Output&)>;

    Output() : mainloop_(pa_mainloop_new()) {}

    ~Output() {
        music_.close();
        effects_.close();
        dropContext();
        if (retry_)
            api().time_free(retry_);
        pa_mainloop_free(mainloop_);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    /// The sound thread: plays until `quit`.
    void play() {
        pa_mainloop_set_poll_func(mainloop_, &Output::wait, this);
        connect();
        while (!quitting_ && pa_mainloop_iterate(mainloop_, 1, nullptr) >= 0) {
            // The callbacks only take note, since a stream or a context must not go while it tells of itself.
            if (std::exchange(lost_, false))
                reconnectLater();
            if (music_.hasEnded())
                reopenLater();
            if (std::exchange(effectsIdle_, false) && !mixer_.tapSounds() && touches_.empty())
                effects_.close();
            for (const Command& command : takeCommands())
                command(*this);
        }
    }

    /// From any thread.
    void post(Command command) {
        {
            const std::scoped_lock lock(mutex_);
            commands_.push_back(std::move(command));
        }
        pa_mainloop_wakeup(mainloop_);
    }

    /// From any thread.
    void quit() {
        quitting_ = true;
        pa_mainloop_wakeup(mainloop_);
    }

    /// Calls `whenHeard` once the fade out has played, at once if nothing plays.
    void fadeOut(std::function<void()> whenHeard) {
        mixer_.fadeOut();
        if (!music_.isOpen())
            return whenHeard();
        whenHeard_ = std::move(whenHeard);
    }

    /// It takes the music and the volumes whether or not a server answers, so that they are as set when
    /// one does.
    Mixer& mixer() { return mixer_; }

    /// Only a server that plays sounds a tap: one that waited, or one that has stalled, would sound it late,
    /// and all the taps held meanwhile at once.
    void tap(std::chrono::steady_clock::time_point touched) {
        if (!music_.isOpen() || !isAskingForMusic())
            return;
        touches_.push_back(touched);
        if (!effects_.isOpen())
            effects_.open(*context_);
    }

private:
    pa_mainloop_api& api() { return *pa_mainloop_get_api(mainloop_); }

    /// A server that has not asked for music for as long as twice its buffer lasts has stopped playing.
    bool isAskingForMusic() const {
        return std::chrono::steady_clock::now() - musicAsked_ < 2 * kMusicBuffer;
    }

    /// The main loop's wait for the server, the timers and the other threads. The loop takes its wake-ups
    /// before it calls this, so one that came in between, as a command is posted just after another, or
    /// before the first wait, would leave the loop waiting for the next thing that the server does, if ever:
    /// it does not wait while anything is left to do.
    static int wait(pollfd* descriptors, unsigned long count, int timeout, void* self) {
        return poll(descriptors, count, static_cast<Output*>(self)->hasWork() ? 0 : timeout);
    }

    bool hasWork() {
        const std::scoped_lock lock(mutex_);
        return quitting_ || !commands_.empty() || lost_ || music_.hasEnded() || effectsIdle_;
    }

    std::vector<Command> takeCommands() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(commands_, {});
    }

    void connect() {
        context_ = pa_context_new(&api(), "Orvelle");
        if (!context_) {
            lost_ = true;
            return;
        }
        pa_context_set_state_callback(context_, &Output::contextChanged, this);
        // A game starts no sound server of its own.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lost_ = true;
    }

    static void contextChanged(pa_context* context, void* self) {
        auto& output = *static_cast<Output*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            output.connected();
        else if (!PA_CONTEXT_IS_GOOD(state))
            output.lost_ = true;
    }

    void connected() {
        if (mixer_.hasFadedOut() || music_.isOpen())
            return;
        music_.open(*context_);
    }

    /// Whether or not the game ever had a server: one may have taken the connection and never answered, or
    /// may not have started yet.
    void reconnectLater() {
        // The streams first, since a connection that goes ends them, and their callbacks with them.
        effects_.close();
        music_.close();
        dropContext();
        musicStopped();
    }

    /// The server lives on but plays no music: it may have lost its only device and be about to have another.
    void reopenLater() { musicStopped(); }

    void musicStopped() {
        music_.close();
        // No more of the fade is heard, and music still playing is heard again on the next server: the end
        // waits no longer.
        if (whenHeard_)
            std::exchange(whenHeard_, {})();
        if (retry_ || mixer_.hasFadedOut())
            return;
        timeval at{};
        pa_timeval_add(pa_gettimeofday(&at), kRetryDelay.count());
        retry_ = api().time_new(&api(), &at, &Output::retry, this);
    }

    static void retry(pa_mainloop_api* api, pa_time_event* event, const timeval* /*at*/, void* self) {
        auto& output = *static_cast<Output*>(self);
        api->time_free(event);
        output.retry_ = nullptr;
        if (!output.context_)
            output.connect();
        else if (pa_context_get_state(output.context_) == PA_CONTEXT_READY)
            output.connected();
    }

    void dropContext() {
        letGo(context_, pa_context_set_state_callback, pa_context_disconnect, pa_context_unref);
    }

    void renderMusic(std::span<std::int16_t> samples) {
        musicAsked_ = std::chrono::steady_clock::now();
        mixer_.renderMusic(samples);
        if (!whenHeard_)
            return;
        fadedOut_ = mixer_.hasFadedOut() ? fadedOut_ + samples.size() : 0;
        if (fadedOut_ >= playedOutAfter(kMusicBuffer))
            std::exchange(whenHeard_, {})();
    }

    void renderEffects(std::span<std::int16_t> samples) {
        // A server that answers late, after a stall or as the stream opens, hears only the taps that are
        // still timely.
        const auto now = std::chrono::steady_clock::now();
        for (const auto touched : touches_)
            if (now - touched < kTapPatience)
                mixer_.playTap();
        touches_.clear();
        mixer_.renderEffects(samples);
        silence_ = mixer_.tapSounds() ? 0 : silence_ + samples.size();
        if (silence_ >= playedOutAfter(kEffectsBuffer))
            effectsIdle_ = true;
    }

    pa_mainloop* mainloop_;
    pa_context* context_ = nullptr;
    pa_time_event* retry_ = nullptr;
    bool lost_ = false;
    bool effectsIdle_ = false;
    std::atomic<bool> quitting_ = false;
    std::mutex mutex_;
    std::vector<Command> commands_;

    Mixer mixer_;
    // Declared after the mixer, so that they stop reading before it goes.
    Stream music_{"音乐", kMusicBuffer, [this](std::span<std::int16_t> samples) { renderMusic(samples); }};
    Stream effects_{"音效", kEffectsBuffer,
                    [this](std::span<std::int16_t> samples) { renderEffects(samples); }};
    std::size_t silence_ = 0;
    /// The taps not yet heard.
    std::vector<std::chrono::steady_clock::time_point> touches_;
    std::chrono::steady_clock::time_point musicAsked_;
    std::function<void()> whenHeard_;
    std::size_t fadedOut_ = 0;
};

void endAtOnce(int status) {
    // The C library's exit frees its list of handlers as it goes, under any other thread that is in it.
    static std::atomic_flag begun;
    thread_local bool isMine = false;
    // An exit handler that calls exit goes on with the handlers where its thread left them.
    if (isMine)
        return;
    if (begun.test_and_set())
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    isMine = true;
    PulseAudio* const audio = sounding.exchange(nullptr);
    if (!audio)
        return;
    audio->fadeOut();
    std::fflush(nullptr);
    std::_Exit(status);
}

PulseAudio::PulseAudio()
    : output_(std::make_unique<Output>()), thread_([output = output_.get()] {
          pthread_setname_np(pthread_self(), "sound");
          output->play();
      }) {
    // Made whole before any thread can find it here.
    sounding = this;
}

PulseAudio::~PulseAudio() {
    sounding = nullptr;
    // Nothing on the sound thread waits for the server, so it ends at once.
    output_->quit();
    thread_.join();
}

void PulseAudio::playMusic(AudioClip clip) {
    post([name = QString::fromUtf8(clip.score.data(), std::ssize(clip.score))](Output& output) {
        playScore(output.mixer(), name);
    });
}

void PulseAudio::playTap() {
    post([touched = std::chrono::steady_clock::now()](Output& output) { output.tap(touched); });
}

void PulseAudio::setVolume(AudioChannel channel, float volume) {
    post([channel, volume](Output& output) { output.mixer().setVolume(channel, volume); });
}

void PulseAudio::fadeOut() {
    // Shared, because a server that has stopped asking for sound lets the wait end first.
    const auto heard = std::make_shared<std::binary_semaphore>(0);
    output_->post([heard](Output& output) { output.fadeOut([heard] { heard->release(); }); });
    heard->try_acquire_for(kLongestFadeOut);
}

void PulseAudio::post(std::function<void(Output&)> command) {
    output_->post(std::move(command));
}

} // namespace platform::qt
