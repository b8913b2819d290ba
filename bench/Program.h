#pragma once

#include <QPoint>
#include <QProcess>

#include <functional>

/// Waits for something outside this process, and throws when it does not come.
void await(const std::string& what, const std::function<bool()>& hasCome);

/// A real program on an otherwise empty display, watched from outside. It is killed with this object.
class Program {
public:
    /// Returns once its first frame is on the screen.
    Program(const QString& path, const std::string& dataHome);
    ~Program();

    /// The seconds from the launch to that frame.
    double startTime() const { return startTime_; }
    double residentBytes() const;
    /// The seconds that all of its threads have worked so far.
    double processorTime() const;

    /// Clicks, and gives the program time to answer.
    static void click(QPoint point);

private:
    QProcess process_;
    double startTime_ = 0;
};
