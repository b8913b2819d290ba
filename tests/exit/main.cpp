// usage: orvelle_exit_probe one|two
//
// Plays music through the default sound device, and once a line comes on its standard input ends by exit(1),
// from one thread or from two at once. An exit handler registered before the sound's own must never run: if
// it does, it says so on the standard error and ends the program with status 3.

#include "platform/qt/QtAudio.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <latch>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr int kBehindStatus = 3;

void behindTheSound() {
    constexpr std::string_view kSaid = "An exit handler behind the sound's ran.\n";
    (void)::write(STDERR_FILENO, kSaid.data(), kSaid.size());
    std::_Exit(kBehindStatus);
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication qt(argc, argv);
    const bool twoThreads = argc > 1 && std::string_view(argv[1]) == "two";
    std::atexit(behindTheSound);
    platform::qt::QtAudio audio;
    audio.playMusic({"main"});
    // The sound's handler is registered once the stream has opened, before the first sample is made.
    std::string line;
    std::getline(std::cin, line);
    // The C library runs exit handlers one at a time, newest first, so two threads that call exit together
    // take turns: one takes the sound's last handler while the other meets the one before it.
    if (twoThreads) {
        std::latch both(2);
        std::thread([&both] {
            both.arrive_and_wait();
            std::exit(1);
        }).detach();
        both.arrive_and_wait();
    }
    std::exit(1);
}
