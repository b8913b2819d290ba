// What the game's music is held against: a plain player. It plays a file of samples, made beforehand, over
// and over through the same sound server as the game, by the toolkit's own sink, with a long buffer that it
// fills from memory.
// Its one argument is the file: 16-bit mono at the game's rate.

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSampleRate = 44100;
constexpr qint64 kBufferMicroseconds = 1'000'000;

/// The samples as an endless stream.
class Loop : public QIODevice {
public:
    explicit Loop(QByteArray samples) : samples_(std::move(samples)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return samples_.size(); }

protected:
    qint64 readData(char* data, qint64 size) override {
        for (qint64 done = 0; done < size;) {
            const qint64 part = std::min(size - done, samples_.size() - position_);
            std::copy_n(samples_.constData() + position_, part, data + done);
            done += part;
            position_ = (position_ + part) % samples_.size();
        }
        return size;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    QByteArray samples_;
    qint64 position_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QFile file(argc == 2 ? argv[1] : "");
    if (!file.open(QIODevice::ReadOnly) || file.size() < 2) {
        std::fprintf(stderr, "Give a file of samples\n");
        return 1;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    Loop loop(file.readAll().first(file.size() & ~1));
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink.start(&loop);
    return QCoreApplication::exec();
}
