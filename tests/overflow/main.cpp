// usage: orvelle_overflow_probe
//
// Adds one to the largest int, which a sanitized build reports as undefined behaviour, so that the harness
// can show that it fails a test on the report of UndefinedBehaviorSanitizer as on that of AddressSanitizer.

#include <climits>
#include <cstdio>

int main(int argc, char* /*argv*/[]) {
    // The count of arguments keeps the sum from being worked out as the probe is built.
    const int largest = INT_MAX - 1 + argc;
    std::printf("%d\n", largest + argc);
}
