# Sourced by the other scripts: where the project is, its packages, and how a preset is built.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

test_packages=(libgtest-dev libgmock-dev libbenchmark-dev)

# require_packages PACKAGE...: installs those of the build's Debian packages and the ones named that are missing.
require_packages() {
    # Elsewhere than on Debian, CMake says what it cannot find.
    command -v dpkg-query >/dev/null || return 0

    local package missing=() as_root=()
    for package in g++ cmake ninja-build nlohmann-json3-dev libcli11-dev "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    cd "$root"
    mkdir -p build
    # Two runs at once must not build into the same folder together.
    exec 9>"build/$preset.lock"
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
)

# Prints the project's C++ files, each ended by a NUL.
source_files() {
    find "$root" \( -path "$root/build" -o -path "$root/.*" \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
