/*
 * Runs the program on a virtual X server of its own, with a home folder of its own, and drives it
 * from outside as a user would. The constructor starts the server; launch() or start() then runs
 * the program with the variables collected in environment_. Input goes through xdotool, and
 * messages that need exact timing or a checked answer go over XCB. Pictures are read from the
 * server's screen file, and what the program writes to standard error gathers in one file. Waits
 * are bounded, and most failures surface as a std::runtime_error.
 */
#include "view/Desktop.h"

#include "Core/Text.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

constexpr int kGlanceMs = 25;
/// The keycodes that the keyboard's layout leaves without a character, by their names among the keycodes:
/// <I147> and on.
constexpr std::array kSpareKeys{std::pair{147, 202}, std::pair{208, 234}, std::pair{239, 255}};

// Counts through the ranges as if they were one. The first holds 56 keys, so index 55 gives 202,
// and index 56 becomes 0 in the second range and gives 208. With 56, 27 and 17 keys, index 100 is
// the first to throw.
int spareKey(std::size_t index) {
    for (const auto& [first, last] : kSpareKeys) {
        if (index <= static_cast<std::size_t>(last - first))
            return first + static_cast<int>(index);
        index -= static_cast<std::size_t>(last - first + 1);
    }
    throw std::runtime_error("the test types more characters than the keyboard has spare keys for");
}

int patienceMs() {
    return static_cast<int>(slowed(kPatience).count());
}

/// Waits a glance for the server to send something.
void glanceAt(xcb_connection_t& connection) {
    // Returns early when data arrives. The result is not needed, because the callers ask XCB again
    // either way.
    pollfd socket{.fd = xcb_get_file_descriptor(&connection), .events = POLLIN, .revents = 0};
    ::poll(&socket, 1, kGlanceMs);
}

/// The server's reply to a request, or nothing if it refused it. Throws if it does not answer within the
/// harness's patience, as a server that hangs would not.
std::unique_ptr<void, decltype(&std::free)> replyTo(xcb_connection_t& connection, unsigned int request) {
    // A request may still sit in the client's buffer, and its answer would never come.
    xcb_flush(&connection);
    for (const QDeadlineTimer deadline(patienceMs()); !deadline.hasExpired(); glanceAt(connection)) {
        void* reply = nullptr;
        // Nonzero means that the wait is over, be it by a reply, an error or a broken connection.
        // In the last two cases the pointer stays null.
        if (xcb_poll_for_reply(&connection, request, &reply, nullptr) != 0)
            return {reply, &std::free};
    }
    throw std::runtime_error("the X server did not answer");
}

/// Waits for the server to have carried out a request.
void check(xcb_connection_t& connection, xcb_void_cookie_t request) {
    // The server answers in order, so once it has answered a later request this one's error is in hand.
    replyTo(connection, xcb_get_input_focus(&connection).sequence);
    // The request must come from a _checked call, as XCB reports the errors of others through the
    // event queue. The error is allocated by XCB and freed here.
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(&connection, request), &std::free);
    if (error)
        throw std::runtime_error("the X server refused a request");
}

} // namespace

Desktop::Desktop(QSize size) : size_(size) {
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("LANG", "C.UTF-8");
    // So that a test that waits in vain can say what the program shows.
    environment_.insert("ORVELLE_LOG_SCREENS", "1");
    // All three lead into the harness's folder, which keeps the program's files apart from those
    // of whoever runs the tests.
    for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment_.insert(folder, pathOf(""));
    startServer();
}

// The program ends before its server, so it cannot complain about a lost display. The complaints
// are read last, when nothing writes to them any more, and while home_ still exists.
Desktop::~Desktop() {
    kill();
    slowing_.reset();
    server_.terminate();
    server_.waitForFinished(patienceMs());
    expectNoSanitizerErrors(complaints());
}

void Desktop::startServer() {
    // The server finds a free display, and prints its number when it is ready.
    const QString shape = QString("%1x%2x24").arg(size_.width()).arg(size_.height());
    // -fbdir puts the screen into the file that screen() reads. -noreset keeps the server from
    // starting afresh when its last client leaves, which would lose the keymap between two calls
    // of xdotool.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", shape, "-dpi", "96", "-fbdir", pathOf(""),
                           "-nocursor", "-noreset"});
    // Waits for a whole line, so that a number that has arrived only in part is not taken for the
    // display.
    while (!server_.canReadLine())
        if (!server_.waitForReadyRead(patienceMs()))
            throw std::runtime_error("Xvfb did not start. " + server_.readAllStandardError().toStdString());
    environment_.insert("DISPLAY", ':' + QString(server_.readLine().trimmed()));
    // The server changes over to xdotool's keyboard at its first key, which would undo the keys given before.
    pressEscape();
    loadKeymap();
}

/// Otherwise xdotool borrows a key for a moment, and a slow program reads it after it was given back.
void Desktop::addKeys(const QString& text) {
    // keyed_ only grows, so a character keeps its key for as long as the server runs. Each new one
    // outside ASCII uses up a spare key, and a repeated one costs nothing. A text without new
    // characters leaves the keymap alone.
    const std::size_t before = keyed_.size();
    // The layout has every character of ASCII.
    for (const char32_t character : text.toUcs4())
        if (character > 0x7F && keyed_.find(character) == std::u32string::npos)
            keyed_ += character;
    if (keyed_.size() != before)
        loadKeymap();
}

// Builds the complete keymap each time, so the keys given earlier stay. If 河 (U+6CB3) is the first
// character, its line reads: replace key <I147> { [ U6cb3 ] };
void Desktop::loadKeymap() {
    QString keys;
    for (std::size_t index = 0; index < keyed_.size(); ++index)
        keys += QString("replace key <I%1> { [ U%2 ] };")
                    .arg(spareKey(index))
                    .arg(static_cast<std::uint32_t>(keyed_[index]), 0, 16);
    run("xkbcomp", {"-", environment_.value("DISPLAY")},
        R"(xkb_keymap { xkb_keycodes { include "evdev" }; xkb_types { include "complete" };
                        xkb_compat { include "complete" }; xkb_symbols { include "pc+us" )" +
            keys + "}; };");
}

void Desktop::launch(ProgramStart how) {
    start(how);
    if (!how.awaitsWindow)
        return;
    waitUntil("the window", [&] {
        window_ = run("xdotool", {"search", "--onlyvisible", "--name", "Orvelle"}).trimmed();
        return !window_.isEmpty();
    });
    // At the corner of the screen, points in the window and on the screen are the same, so click()
    // needs no conversion. --sync waits for the focus to arrive, or the first keys typed could go
    // elsewhere.
    run("xdotool", {"windowmove", window_, "0", "0", "windowfocus", "--sync", window_});
}

void Desktop::start(ProgramStart how) {
    // A copy, so that only the program goes through the relay, while xdotool and the other tools
    // still reach the server directly.
    QProcessEnvironment environment = environment_;
    if (relay_)
        environment.insert("DISPLAY", relay_->display());
    program_.setProcessEnvironment(environment);
    // Appends, so the complaints of several runs add up until the destructor looks at them.
    program_.setStandardErrorFile(pathOf("complaints"), QIODevice::Append);
    slowing_.reset();
    startAsTheProgram(program_, ORVELLE_PROGRAM, {}, how);
    slowing_.emplace(program_);
}

// Runs a tool to its end under the same conditions as the program, and returns its exit code or -1
// if it crashed. Its complaints go into the same file and so count in the destructor's check as
// well.
int Desktop::runBeside(const QString& tool, const QStringList& arguments, ProgramStart how) {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.setStandardErrorFile(pathOf("complaints"), QIODevice::Append);
    startAsTheProgram(process, tool, arguments, how);
    if (!process.waitForFinished(patienceMs()))
        throw std::runtime_error((tool + ": " + process.errorString()).toStdString());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void Desktop::startAsTheProgram(QProcess& process, const QString& path, const QStringList& arguments,
                                ProgramStart how) {
    const passwd* nobody = getpwnam("nobody");
    // Only root can change to another user. Under any other account the program simply runs as
    // that account.
    const bool dropsRights = how.asAPlainUser && geteuid() == 0;
    if (dropsRights && (!nobody || chown(qPrintable(pathOf("")), nobody->pw_uid, nobody->pw_gid) != 0))
        throw std::runtime_error("the program's home cannot be given to nobody");
    // Nobody may not enter the folders above the build, as in a checkout in root's home, so it is given a
    // copy of the program in its own home. The program needs nothing else from the build.
    const QString ownCopy = pathOf("") + QFileInfo(path).fileName();
    // A bare name is looked up in PATH instead and needs no copy. The copy is made once and then
    // reused, as QFile::copy() does not overwrite.
    const bool copies = dropsRights && QFileInfo(path).isAbsolute();
    if (copies && !QFile::exists(ownCopy) && !QFile::copy(path, ownCopy))
        throw std::runtime_error((path + " cannot be copied for nobody").toStdString());
    // Runs in the child between fork and exec. The ids are captured as plain numbers, so no user
    // lookup is needed there.
    process.setChildProcessModifier(
        [how, dropsRights, user = nobody ? nobody->pw_uid : 0, group = nobody ? nobody->pw_gid : 0] {
            // An ignored signal stays ignored across exec, so this reaches the program itself.
            if (how.ignoresHangUp)
                std::signal(SIGHUP, SIG_IGN);
            // The user id goes last, since a process that has given up root may no longer change
            // its groups. If a step fails the child ends, rather than run the program with root's
            // rights.
            if (dropsRights && (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0))
                std::_Exit(127);
        });
    process.start(copies ? ownCopy : path, arguments);
    if (!process.waitForStarted(patienceMs()))
        throw std::runtime_error((path + " did not start").toStdString());
}

void Desktop::startAndDestroyTheWindowAsItMaps() {
    // A client of its own watches the screen's top windows, which shows a map sooner than asking in turn.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> watcher(
        xcb_connect(qPrintable(display()), nullptr), &xcb_disconnect);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watcher.get())).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Has to be in force before the program starts, or the window could map unseen.
    check(*watcher, xcb_change_window_attributes_checked(watcher.get(), root, XCB_CW_EVENT_MASK, &mask));
    start({});
    for (const QDeadlineTimer deadline(patienceMs());;) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(watcher.get()), &std::free);
        // The mask removes the bit that marks events sent by another client. The first top-level
        // window to map is the one destroyed.
        if (event && (event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            // Checked, so that the window is gone when this returns.
            check(*watcher, xcb_destroy_window_checked(watcher.get(), map->window));
            return;
        }
        // Empties the queue before the next wait.
        if (event)
            continue;
        if (xcb_connection_has_error(watcher.get()) != 0)
            throw std::runtime_error("the X server went away");
        // Lets QProcess notice an ended program, since no event loop runs here.
        program_.waitForFinished(0);
        if (program_.state() == QProcess::NotRunning || deadline.hasExpired())
            giveUpOn("the window");
        glanceAt(*watcher);
    }
}

void Desktop::kill() {
    program_.kill();
    program_.waitForFinished(patienceMs());
}

// The call is qualified with :: because the class has a kill() of its own, which takes no number.
void Desktop::signal(int number) {
    ::kill(static_cast<pid_t>(program_.processId()), number);
}

void Desktop::actOnWindow(const QString& command) {
    run("xdotool", {command, window_});
}

// Plays the window manager's part: it sends the message that a click on the close button would
// cause. The program can therefore react to it, unlike to kill(). window_ must have been found by
// launch().
void Desktop::askTheWindowToClose() {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> manager(
        xcb_connect(qPrintable(display()), nullptr), &xcb_disconnect);
    const auto atom = [&](std::string_view name) {
        // The 0 asks the server to create the atom if nobody has used the name yet.
        const auto reply = replyTo(
            *manager,
            xcb_intern_atom(manager.get(), 0, static_cast<std::uint16_t>(name.size()), name.data()).sequence);
        if (!reply)
            throw std::runtime_error("the X server names no atoms");
        return static_cast<const xcb_intern_atom_reply_t*>(reply.get())->atom;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_.toUInt();
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask, the server delivers the event to the client that created the
    // window.
    check(*manager, xcb_send_event_checked(manager.get(), 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&message)));
}

// Searches afresh instead of trusting window_, which keeps its id after the window has gone.
bool Desktop::showsItsWindow() {
    return !run("xdotool", {"search", "--onlyvisible", "--name", "Orvelle"}).trimmed().isEmpty();
}

void Desktop::killServer() {
    server_.kill();
    server_.waitForFinished(patienceMs());
}

void Desktop::relayTheConnection() {
    // Display ":7" gives the relay 7. start() looks for the relay, so a program that is already
    // running is not affected.
    relay_.emplace(environment_.value("DISPLAY").mid(1).toInt());
}

void Desktop::closeTheConnectionToTheProgram() {
    relay_->stopReading();
}

// Returns how long the end took: with a patience of 5000 ms after slowing and 4200 ms left, that
// is 800 ms. The state is tested first because waitForFinished() returns false for a process that
// has already ended.
std::chrono::milliseconds Desktop::awaitEnd(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(slowed(patience));
    if (program_.state() != QProcess::NotRunning &&
        !program_.waitForFinished(static_cast<int>(slowed(patience).count())))
        throw std::runtime_error("the program did not end. It said:\n" + complaints());
    return slowed(patience) - std::chrono::milliseconds(deadline.remainingTime());
}

// On Unix, QProcess hands over the signal's number as the exit code of a crash. 0 stands for an
// ordinary end, for which exitStatus() has the code; after a crash that one gives -1.
int Desktop::endingSignal() const {
    return program_.exitStatus() == QProcess::CrashExit ? program_.exitCode() : 0;
}

int Desktop::exitStatus() const {
    return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

QString Desktop::display() const {
    return environment_.value("DISPLAY");
}

// Takes effect at the next start, which is when the environment is handed over. The same holds for
// setVariable().
void Desktop::hearThrough(const QString& soundServer) {
    environment_.insert("PULSE_SERVER", soundServer);
}

void Desktop::setVariable(const QString& name, const QString& value) {
    environment_.insert(name, value);
}

std::string Desktop::dataFolder() const {
    return pathOf("Orvelle").toStdString();
}

std::string Desktop::complaints() const {
    return platform::storage::read(pathOf("complaints").toStdString()).value_or("");
}

void Desktop::click(QPoint point, int times) {
    // One call makes all the clicks, 50 ms apart, so a double click does not depend on how fast
    // xdotool starts.
    run("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "--repeat",
                    QString::number(times), "--delay", "50", "1"});
}

void Desktop::type(const std::string& text) {
    addKeys(QString::fromStdString(text));
    // The text goes through standard input, so one that begins with a dash is not taken for an
    // option.
    run("xdotool", {"type", "--file", "-"}, QString::fromStdString(text));
}

void Desktop::pressEscape() {
    run("xdotool", {"key", "Escape"});
}

/// The server keeps its screen in an XWD file: a header of big-endian words, and the pixels at its end.
QImage Desktop::screen() const {
    QFile file(pathOf("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the screen cannot be read");
    const QByteArray dump = file.readAll();
    // Word 4 begins at byte 16.
    const auto word = [&dump](qsizetype index) { return qFromBigEndian<qint32>(dump.data() + 4 * index); };
    const int width = word(4);
    const int height = word(5);
    const qsizetype lineBytes = word(12);
    // Counted from the end, so the length of the header does not matter. A screen of 1280 by 720
    // with 5120 bytes a line takes up the last 3,686,400 bytes.
    const auto* pixels = reinterpret_cast<const uchar*>(dump.end() - height * lineBytes);
    // The image only borrows the bytes of dump, which go away on return, hence the copy.
    return QImage(pixels, width, height, lineBytes, QImage::Format_RGB32).copy();
}

void Desktop::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(patienceMs()); !condition();) {
        // Serves as the pause between two tries, and lets QProcess notice at once that the program
        // has ended.
        program_.waitForFinished(kGlanceMs);
        if (program_.state() == QProcess::NotRunning || deadline.hasExpired())
            giveUpOn(what);
    }
}

// Always throws, so callers need nothing after it. A crash reads, for example, "the program ended
// by signal 11 before the window.", followed by the place of the picture and the complaints.
void Desktop::giveUpOn(const std::string& what) const {
    const bool hasEnded = program_.state() == QProcess::NotRunning;
    const std::string ending =
        endingSignal() != 0 ? join(" by signal ", endingSignal()) : join(" with status ", exitStatus());
    throw std::runtime_error((hasEnded ? "the program ended" + ending + " before " : "waited in vain for ") +
                             what + ". " + keepPicture() + " It said:\n" + complaints());
}

std::string Desktop::keepPicture() const {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QString name = test ? QString("%1.%2").arg(test->test_suite_name(), test->name()) : "screen";
    const QDir folder(ORVELLE_FAILED_SCREENS);
    // Names of parameterized tests contain slashes, which would count as folders: "A/B.C/0" is
    // kept as "A-B.C-0.png".
    const QString path = folder.filePath(name.replace('/', '-') + ".png");
    // A picture that cannot be taken must not replace the failure that is being reported.
    try {
        if (folder.mkpath(".") && screen().save(path))
            return "Its screen is in " + path.toStdString() + '.';
    } catch (const std::runtime_error&) {
        // The X server has gone.
    }
    return "Its screen could not be kept.";
}

// An empty name gives the folder itself with a slash at its end, which startAsTheProgram() relies
// on when it appends a file name.
QString Desktop::pathOf(const char* name) const {
    return QString::fromStdString(home_.path() + '/' + name);
}

// Gives back the tool's standard output and does not look at its exit code. A search that finds no
// window thus yields an empty text, which launch() and showsItsWindow() build on.
QString Desktop::run(const QString& tool, const QStringList& arguments, const QString& input) {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(tool, arguments);
    process.write(input.toUtf8());
    // A tool that reads its input to the end, such as xkbcomp here, would otherwise wait for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(patienceMs()))
        throw std::runtime_error((tool + ": " + process.errorString()).toStdString());
    return process.readAllStandardOutput();
}
