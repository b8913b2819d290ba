# Sourced by the other scripts. PRESET chooses the build: release (the default), debug or sanitize.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${PRESET:-release}
build_folder=build
[[ $preset == release ]] || build_folder=build/$preset

# build [TARGET...]: everything when no target is named.
build() {
    scripts/setup
    [[ -f $build_folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$build_folder" ${1:+--target "$@"}
}
