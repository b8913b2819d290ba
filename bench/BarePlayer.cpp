// What the game's music is held against: a plain player. It plays a file of samples, made beforehand, over
// and over through the same sound server as the game, by the server's own simple client, with the game's
// music buffer, which it fills from memory.
// Its one argument is the file: 16-bit mono at the game's rate.

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr std::uint32_t kSampleRate = 44100;
/// The game's music buffer.
constexpr pa_usec_t kBufferMicroseconds = 200'000;

} // namespace

int main(int argc, char* argv[]) {
    std::ifstream file(argc == 2 ? argv[1] : "", std::ios::binary);
    std::vector<char> samples{std::istreambuf_iterator<char>(file), {}};
    samples.resize(samples.size() & ~std::size_t{1});
    if (samples.empty()) {
        std::fprintf(stderr, "Give a file of samples\n");
        return 1;
    }
    constexpr pa_sample_spec kFormat{.format = PA_SAMPLE_S16LE, .rate = kSampleRate, .channels = 1};
    constexpr auto kServerChooses = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr attributes{
        .maxlength = kServerChooses,
        .tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferMicroseconds, &kFormat)),
        .prebuf = kServerChooses,
        .minreq = kServerChooses,
        .fragsize = kServerChooses};
    int error = 0;
    pa_simple* const player = pa_simple_new(nullptr, "Bare player", PA_STREAM_PLAYBACK, nullptr, "音乐",
                                            &kFormat, nullptr, &attributes, &error);
    if (!player) {
        std::fprintf(stderr, "No sound server: %s\n", pa_strerror(error));
        return 1;
    }
    // Each write returns once the server has taken it all, as it asks for it.
    while (pa_simple_write(player, samples.data(), samples.size(), &error) == 0) {
    }
    std::fprintf(stderr, "The sound server went: %s\n", pa_strerror(error));
    pa_simple_free(player);
    return 1;
}
