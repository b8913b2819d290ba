#include "platform/qt/QtAudio.h"

#include "platform/sound/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

namespace platform::qt {
namespace {

/// Music is known well ahead, so a longer buffer than the tap's lets the device wake the game less often. But
/// a change of piece or of its volume is heard only after what is buffered has played out (dropping it would
/// leave a gap in the sound), so the buffer stays short enough for a change to be over within a quarter of a
/// second.
constexpr qint64 kMusicBufferMicroseconds = 200'000;
/// Short enough for a tap to sound prompt, long enough to ride out a late wake-up.
constexpr qint64 kEffectsBufferMicroseconds = 80'000;
constexpr qint64 kSampleBytes = sizeof(std::int16_t);
/// What has been made has been heard once the buffer behind it has been filled with silence twice over.
constexpr std::size_t playedOutAfter(qint64 bufferMicroseconds) {
    return static_cast<std::size_t>(2 * bufferMicroseconds * kSampleRate / 1'000'000);
}
/// Far longer than a fade and a buffer, for a device that has stopped reading.
constexpr int kLongestFadeOutMs = 1000;
/// Far longer than the sound thread takes to let go of a device that answers.
constexpr unsigned long kLongestWindDownMs = 500;
/// How often a stream whose sound server has gone away looks for one that answers. A restarted server
/// answers within seconds.
constexpr int kReopenMs = 1000;

/// The sound while the program runs, and nothing once `main` has wound it down.
std::atomic<QtAudio*> sounding = nullptr;

/// Qt and Xlib end the program by `exit(1)` when the X connection is lost, from the main thread or from the
/// render thread, while the sound thread and the others run on. The libraries' own exit handlers would then
/// take the sound system away from under the sound thread, and the render thread's exit could wait for ever
/// on the sound system's lock. So this one, registered once the device has opened and so after the sound
/// libraries' own, runs before them: it fades the music out as quitting does, and ends the program at once
/// with the same status, before any library is wound down. Nothing is lost by ending there: a save is whole
/// on disk once it is written.
void endAtOnce(int status, void* /*unused*/) {
    // Registered twice, so that a second thread that calls exit meanwhile stops here instead of running the
    // handlers behind this one.
    static std::atomic_flag begun;
    thread_local bool isMine = false;
    if (isMine)
        return;
    if (begun.test_and_set())
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    isMine = true;
    QtAudio* const audio = sounding.exchange(nullptr);
    if (!audio)
        return;
    audio->fadeOut();
    std::fflush(nullptr);
    std::_Exit(status);
}

void endAtOnceOnExit() {
    static std::once_flag registered;
    // Unlike atexit, it passes on the status.
    std::call_once(registered, [] {
        for (int copy = 0; copy < 2; ++copy)
            ::on_exit(endAtOnce, nullptr);
    });
}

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

/// One of the mixer's streams, endless, and the sink that reads it.
class Stream : public QIODevice {
public:
    using Source = std::function<void(std::span<std::int16_t>)>;

    /// `whenLost` is called, later, once a sound server that goes away has taken the sink with it.
    Stream(QObject* owner, Source source, std::function<void()> whenLost)
        : QIODevice(owner), source_(std::move(source)), whenLost_(std::move(whenLost)) {
        open(ReadOnly | Unbuffered);
    }

    void start(const QAudioDevice& device, qint64 bufferMicroseconds) {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(bufferMicroseconds));
        // Not at once: a sink must not be replaced while it tells of its own end.
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this] {
            if (isLost())
                QMetaObject::invokeMethod(
                    this, [this] { whenLost_(); }, Qt::QueuedConnection);
        });
        sink_->start(this);
    }

    /// Lets go of the device until the next start.
    void stop() { sink_.reset(); }

    bool isPlaying() const { return sink_ && sink_->state() != QAudio::StoppedState; }
    /// Whether the sink has stopped by itself, as when its sound server has gone away.
    bool isLost() const { return sink_ && !isPlaying() && sink_->error() != QAudio::NoError; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kSampleRate * kSampleBytes; }

protected:
    qint64 readData(char* data, qint64 size) override {
        const qint64 samples = size / kSampleBytes;
        source_({reinterpret_cast<std::int16_t*>(data), static_cast<std::size_t>(samples)});
        return samples * kSampleBytes;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    Source source_;
    std::function<void()> whenLost_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

/// The mixer, and the two streams that the device plays. The tap's stream plays only while a tap sounds.
class QtAudio::Output : public QObject {
public:
    Output() {
        reopening_.setSingleShot(true);
        reopening_.setInterval(kReopenMs);
        QObject::connect(&reopening_, &QTimer::timeout, this, [this] { reopen(); });
    }

    void openDevice() {
        device_ = QMediaDevices::defaultAudioOutput();
        if (device_.isNull())
            return;
        music_.start(device_, kMusicBufferMicroseconds);
        endAtOnceOnExit();
    }

    /// Calls `whenHeard` once the fade out has played, at once if nothing plays.
    void fadeOut(std::function<void()> whenHeard) {
        reopening_.stop();
        mixer_.fadeOut();
        if (!music_.isPlaying())
            return whenHeard();
        whenHeard_ = std::move(whenHeard);
    }

    /// While a lost sound server is away, the mixer still takes the music and the volumes, so that the
    /// music comes back as it was set.
    void run(const std::function<void(Mixer&)>& command) {
        if (!device_.isNull())
            command(mixer_);
    }

    /// Only a device that plays sounds a tap: one that waited would sound late.
    void tap() {
        if (!music_.isPlaying())
            return;
        mixer_.playTap();
        if (mixer_.tapSounds() && !effects_.isPlaying())
            effects_.start(device_, kEffectsBufferMicroseconds);
    }

private:
    /// Plays the music on the sound server that now answers, if one does, or tries again a little later.
    void reopen() {
        if (mixer_.hasFadedOut())
            return;
        effects_.stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull()) {
            device_ = device;
            music_.start(device_, kMusicBufferMicroseconds);
        }
        if (!music_.isPlaying())
            reopening_.start();
    }

    void renderMusic(std::span<std::int16_t> samples) {
        mixer_.renderMusic(samples);
        if (!whenHeard_)
            return;
        fadedOut_ = mixer_.hasFadedOut() ? fadedOut_ + samples.size() : 0;
        if (fadedOut_ >= playedOutAfter(kMusicBufferMicroseconds))
            std::exchange(whenHeard_, {})();
    }

    void renderEffects(std::span<std::int16_t> samples) {
        mixer_.renderEffects(samples);
        silence_ = mixer_.tapSounds() ? 0 : silence_ + samples.size();
        if (silence_ >= playedOutAfter(kEffectsBufferMicroseconds))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!mixer_.tapSounds())
                        effects_.stop();
                },
                Qt::QueuedConnection);
    }

    Mixer mixer_;
    QAudioDevice device_;
    // Declared after the mixer, so that they stop reading before it goes.
    Stream music_{this, [this](std::span<std::int16_t> samples) { renderMusic(samples); },
                  [this] { reopening_.start(); }};
    // A tap's stream that is lost opens again at the next tap, once the music plays again.
    Stream effects_{this, [this](std::span<std::int16_t> samples) { renderEffects(samples); }, [] {}};
    QTimer reopening_{this};
    std::size_t silence_ = 0;
    std::function<void()> whenHeard_;
    std::size_t fadedOut_ = 0;
};

QtAudio::QtAudio() {
    sounding = this;
}

QtAudio::~QtAudio() {
    sounding = nullptr;
    thread_.quit();
    thread_.wait();
}

void QtAudio::playMusic(AudioClip clip) {
    post([name = QString::fromUtf8(clip.score.data(), std::ssize(clip.score))](Output& output) {
        output.run([&name](Mixer& mixer) { playScore(mixer, name); });
    });
}

void QtAudio::playTap() {
    post(&Output::tap);
}

void QtAudio::setVolume(AudioChannel channel, float volume) {
    post([channel, volume](Output& output) {
        output.run([&](Mixer& mixer) { mixer.setVolume(channel, volume); });
    });
}

void QtAudio::fadeOut() {
    if (!output_)
        return;
    // Shared, because a device that has stopped reading lets the wait end first.
    const auto heard = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        output_, [output = output_, heard] { output->fadeOut([heard] { heard->release(); }); },
        Qt::QueuedConnection);
    stalled_ = !heard->tryAcquire(1, kLongestFadeOutMs);
}

void QtAudio::windDown(int status) {
    sounding = nullptr;
    thread_.quit();
    if (!stalled_ && thread_.wait(kLongestWindDownMs))
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

void QtAudio::post(std::function<void(Output&)> command) {
    if (!output_) {
        output_ = new Output;
        output_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
        QMetaObject::invokeMethod(
            output_, [output = output_] { output->openDevice(); }, Qt::QueuedConnection);
        thread_.setObjectName(QStringLiteral("sound"));
        thread_.start();
    }
    QMetaObject::invokeMethod(
        output_, [output = output_, command = std::move(command)] { command(*output); },
        Qt::QueuedConnection);
}

} // namespace platform::qt
