#pragma once

#include <QPoint>
#include <QProcess>

#include <functional>

/// Waits for something outside this process, and throws when it does not come.
void await(const std::string& what, const std::function<bool()>& hasCome);

/// The environment of a program that plays through the sound server that scripts/bench starts. Programs
/// started without it have no sound.
QProcessEnvironment soundEnvironment();
/// The seconds that all the threads of that sound server have worked so far, for whatever plays through it.
double soundServerTime();

/// A real program, watched from outside. It is killed with this object.
class Program {
public:
    /// Returns once its first frame is on the otherwise empty display.
    Program(const QString& path, const std::string& dataHome,
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    /// Starts a program that shows nothing, and returns as soon as it runs.
    Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment);
    ~Program();

    /// The seconds from the launch to that frame.
    double startTime() const { return startTime_; }
    double residentBytes() const;
    /// The seconds that all of its threads have worked so far.
    double processorTime() const;
    qint64 id() const { return process_.processId(); }

    /// Clicks, and gives the program time to answer.
    static void click(QPoint point);

private:
    QProcess process_;
    double startTime_ = 0;
};
