// usage: orvelle_exit_probe one|two
//
// Plays music through the default sound device, and once a line comes on its standard input ends by exit(1),
// from one thread or from two at once. No exit handler may run while the music plays: neither one registered
// before the sound started, as the libraries' own are, nor one registered after it, as the window's and the
// renderer's are. One that runs says so on the standard error; the first ends the program with status 3.

#include "platform/qt/PulseAudio.h"

#include <QCoreApplication>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <latch>
#include <string>
#include <string_view>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kBehindStatus = 3;

void say(std::string_view text) {
    (void)::write(STDERR_FILENO, text.data(), text.size());
}

void behindTheSound() {
    say("An exit handler behind the sound's ran.\n");
    std::_Exit(kBehindStatus);
}

void afterTheSound() {
    say("An exit handler after the sound's ran.\n");
    // Long enough for a second thread in exit to take the handlers behind this one meanwhile.
    std::this_thread::sleep_for(100ms);
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication qt(argc, argv);
    const bool twoThreads = argc > 1 && std::string_view(argv[1]) == "two";
    std::atexit(behindTheSound);
    platform::qt::PulseAudio audio;
    audio.playMusic({"main"});
    // The line comes once the music sounds, long after the sound started.
    std::string line;
    std::getline(std::cin, line);
    std::atexit(afterTheSound);
    // The C library runs exit handlers one at a time, newest first, so two threads that call exit together
    // take turns with them. The other thread may still be reading the latch as it wakes after this one has
    // gone on into exit, so it stands outside the block: exit unwinds no stack, and it lives to the end.
    std::latch both(2);
    if (twoThreads) {
        std::thread([&both] {
            both.arrive_and_wait();
            std::exit(1);
        }).detach();
        both.arrive_and_wait();
    }
    std::exit(1);
}
