/*
 * Runs other programs as child processes and watches them from outside: by a pixel of the display,
 * by the processor clock that the kernel keeps for each process, and by /proc. The first
 * constructor waits for a blank display, starts its program and times it until the display
 * changes, so such programs have to run one after another. The second does not look at the
 * display. The sound functions depend on two environment variables and throw without them.
 */
#include "Program.h"

#include "Stopwatch.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <fstream>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// The display is black until a window has drawn a frame on it.
bool isScreenBlank() {
    QScreen& screen = *QGuiApplication::primaryScreen();
    const QPoint middle = screen.geometry().center();
    // A single pixel near the top, half way across, stands for the whole display, so a program's
    // first frame must not be black there.
    return screen.grabWindow(0, middle.x(), 1, 1, 1).toImage().pixelColor(0, 0) == Qt::black;
}

/// The seconds that all the threads of a process have worked so far.
double processorTimeOf(qint64 process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("process " + std::to_string(process) + " has ended");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

void await(const std::string& what, const std::function<bool()>& hasCome) {
    constexpr double kPatience = 30;
    // The condition is tested before the first pause, so what is already there costs no wait.
    for (const Stopwatch stopwatch; !hasCome(); std::this_thread::sleep_for(1ms))
        if (stopwatch.seconds() > kPatience)
            throw std::runtime_error("waited in vain for " + what);
}

QProcessEnvironment soundEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString server = environment.value("ORVELLE_BENCH_SOUND");
    if (server.isEmpty())
        throw std::runtime_error("there is no sound server: scripts/bench starts one");
    environment.insert("PULSE_SERVER", server);
    return environment;
}

double soundServerTime() {
    bool isNumber = false;
    const qint64 server = qEnvironmentVariable("ORVELLE_BENCH_SOUND_SERVER").toLongLong(&isNumber);
    if (!isNumber)
        throw std::runtime_error("there is no sound server: scripts/bench starts one");
    return processorTimeOf(server);
}

Program::Program(const QString& path, const std::string& dataHome, QProcessEnvironment environment) {
    environment.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
    process_.setProcessEnvironment(environment);
    // A frame left by an earlier program would end the second wait at once and give a start time
    // near 0.
    await("an empty screen", isScreenBlank);

    const Stopwatch stopwatch;
    process_.start(path, {});
    await("the first frame of " + path.toStdString(), std::not_fn(isScreenBlank));
    startTime_ = stopwatch.seconds();
}

Program::Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    process_.start(path, arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error("could not start " + path.toStdString());
}

Program::~Program() {
    process_.kill();
    process_.waitForFinished();
}

double Program::residentBytes() const {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields of statm count pages: 1000 resident pages of 4096 bytes give 4096000.
    // If the file cannot be opened, both stay 0 and so does the result.
    std::ifstream("/proc/" + std::to_string(id()) + "/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize();
}

double Program::processorTime() const {
    return processorTimeOf(id());
}

void Program::click(QPoint point) {
    QProcess::execute("xdotool",
                      {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
    std::this_thread::sleep_for(1s);
}
