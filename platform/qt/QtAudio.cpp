#include "platform/qt/QtAudio.h"

#include "platform/sound/Mixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include <memory>
#include <stdexcept>
#include <utility>

namespace platform::qt {
namespace {

/// Short enough for a tap to sound prompt, long enough to ride out a late wake-up.
constexpr qint64 kBufferMicroseconds = 80'000;
constexpr qint64 kSampleBytes = sizeof(std::int16_t);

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

} // namespace

/// The mixer as an endless stream, and the device that reads it.
class QtAudio::Output : public QIODevice {
public:
    void openDevice() {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;

        open(ReadOnly | Unbuffered);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
        sink_->start(this);
    }

    void run(const std::function<void(Mixer&)>& command) {
        if (sink_ && sink_->state() != QAudio::StoppedState)
            command(mixer_);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kSampleRate * kSampleBytes; }

protected:
    qint64 readData(char* data, qint64 size) override {
        const qint64 samples = size / kSampleBytes;
        mixer_.render({reinterpret_cast<std::int16_t*>(data), static_cast<std::size_t>(samples)});
        return samples * kSampleBytes;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixer mixer_;
    // Declared last, so that it stops reading before the mixer goes.
    std::unique_ptr<QAudioSink> sink_;
};

QtAudio::~QtAudio() {
    thread_.quit();
    thread_.wait();
}

void QtAudio::playMusic(AudioClip clip) {
    post([name = QString::fromUtf8(clip.score.data(), std::ssize(clip.score))](Mixer& mixer) {
        playScore(mixer, name);
    });
}

void QtAudio::playTap() {
    post(&Mixer::playTap);
}

void QtAudio::setVolume(AudioChannel channel, float volume) {
    post([channel, volume](Mixer& mixer) { mixer.setVolume(channel, volume); });
}

void QtAudio::post(std::function<void(Mixer&)> command) {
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
        output_, [output = output_, command = std::move(command)] { output->run(command); },
        Qt::QueuedConnection);
}

} // namespace platform::qt
