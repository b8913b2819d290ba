#pragma once

#include "support/TemporaryFolder.h"
#include "view/Watch.h"
#include "view/XRelay.h"

#include <QImage>
#include <QProcess>

#include <chrono>
#include <functional>
#include <optional>

struct ProgramStart {
    /// Or returns at once.
    bool awaitsWindow = true;
    /// As under nohup.
    bool ignoresHangUp = false;
    /// As a player's game runs, as a user with no special rights: where the tests run as root, as nobody.
    bool asAPlainUser = false;
};

/// An X server of its own with a mouse and a keyboard, and a home in which to run the built program.
class Desktop {
public:
    explicit Desktop(QSize size);

    /// Fails the test if any program that it started has reported a sanitizer's error.
    ~Desktop();

    /// Starts the program, and gives its window the whole screen and the keyboard.
    void launch(ProgramStart how = {});
    /// Starts the program and destroys its window the instant that it maps. Throws as `waitUntil` does.
    void startAndDestroyTheWindowAsItMaps();
    /// SIGKILL.
    void kill();
    void signal(int number);
    /// Runs an xdotool command on the program's window: windowunmap, windowmap, windowclose, windowkill...
    void actOnWindow(const QString& command);
    /// Asks the program's window to close, as a window manager's close button does.
    void askTheWindowToClose();
    /// Whether the program's window is on the screen.
    bool showsItsWindow();
    /// Kills the X server.
    void killServer();
    /// Starts a new one, once the last has been killed.
    void startServer();
    /// From the next start on, the program reaches the X server through a relay, which can let it write to a
    /// connection that is closed before it has read that it is.
    void relayTheConnection();
    /// The server's end of the relayed connection is closed to what the program sends, but not yet to what
    /// it reads.
    void closeTheConnectionToTheProgram();
    /// Waits for the program to end by itself, and gives how long it took. Throws if it takes longer than
    /// `patience`, slowed.
    std::chrono::milliseconds awaitEnd(std::chrono::milliseconds patience = kPatience);
    /// The signal that ended the program, or 0 if it ended by itself.
    int endingSignal() const;
    /// The status that the program ended with, if it ended by itself.
    int exitStatus() const;
    /// The X server's display, for a client of the test's own.
    QString display() const;
    /// The sound server that the program will play through; by default it has none.
    void hearThrough(const QString& soundServer);
    /// Runs another client to its end in the program's environment and as its user, and gives its status.
    /// What it says goes with what the program says.
    int runBeside(const QString& tool, const QStringList& arguments, ProgramStart how);
    /// Sets a variable of the program's environment, from its next start on.
    void setVariable(const QString& name, const QString& value);
    std::string dataFolder() const;
    /// All that the program, and each client run beside it, has written to its standard error.
    std::string complaints() const;

    void click(QPoint point, int times = 1);
    /// Each character reaches the program whole, however slowly it reads its keys.
    void type(const std::string& text);
    void pressEscape();

    QImage screen() const;
    /// Throws if the program ends first, or if it takes longer than the harness's patience, and then keeps
    /// a picture of the screen.
    void waitUntil(const std::string& what, const std::function<bool()>& condition);

private:
    QString pathOf(const char* name) const;
    /// Runs a tool to its end, and gives what it printed.
    QString run(const QString& tool, const QStringList& arguments, const QString& input = {});
    /// Gives each character that the keyboard lacks a key of its own, for good.
    void addKeys(const QString& text);
    /// Throws, saying whether the program ended before `what` or it was waited for in vain, and keeps a
    /// picture of the screen.
    [[noreturn]] void giveUpOn(const std::string& what) const;
    /// Saves a picture of the screen, and says where.
    std::string keepPicture() const;
    void loadKeymap();
    void start(ProgramStart how);
    void startAsTheProgram(QProcess& process, const QString& path, const QStringList& arguments,
                           ProgramStart how);

    QSize size_;
    /// Those with keys of their own, in the order of their keys.
    std::u32string keyed_;
    TemporaryFolder home_;
    QProcessEnvironment environment_;
    QProcess server_;
    QProcess program_;
    std::optional<Slowing> slowing_;
    QString window_;
    std::optional<XRelay> relay_;
};
