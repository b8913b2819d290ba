// Linked into the program itself, so that it stands in front of the C library's own for every library.

#include "platform/qt/PulseAudio.h"

#include <dlfcn.h>

/// The sound ends the program, or holds a second thread, before the C library runs any exit handler.
extern "C" void exit(int status) noexcept {
    platform::qt::endAtOnce(status);
    static const auto libcs = reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, "exit"));
    libcs(status);
    __builtin_unreachable();
}
