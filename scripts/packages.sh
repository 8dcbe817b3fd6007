# Installs the Debian packages the project needs when any is missing.
# Sourced by the run, test, bench, fuzz and package commands.

# Building and running the program and the headless renderer, and what
# cmake --install of that build installs (the renderer's man page is made by
# help2man); Ninja, whose check of an up-to-date build takes hundredths of a
# second. The main window's faces are the Liberation ones; the other windows
# take the desktop's sans face, DejaVu Sans on Debian, which a minimal system
# lacks when the Liberation fonts satisfy fontconfig (its sans-serif is then
# Liberation Mono, and the panels' lines wrap where they would not).
THICKLINE_RUN_PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-svg-dev
    qt6-charts-dev libqt6opengl6-dev libboost-dev libgif-dev zlib1g-dev
    fonts-liberation2 fonts-dejavu-core help2man
)

# The benchmarks, with Cairo's band fill to compare with.
THICKLINE_BENCH_PACKAGES=(
    "${THICKLINE_RUN_PACKAGES[@]}"
    make libbenchmark-dev libcairo2-dev pkg-config
)

# The test suite: GoogleTest, the locale compiler for the decimal separator
# tests, the validators of the metainfo and the desktop entry, a virtual X
# server and the tools that read its windows' classes, and the benchmarks,
# which it builds too.
THICKLINE_TEST_PACKAGES=(
    "${THICKLINE_BENCH_PACKAGES[@]}"
    libgtest-dev locales appstream desktop-file-utils xvfb x11-utils
)

# The fuzz targets are built with clang and its libFuzzer.
THICKLINE_FUZZ_PACKAGES=(
    cmake make clang libclang-rt-14-dev libboost-dev
)

# The web page: the core built for WebAssembly with Debian's emscripten,
# whose tools run under node and need its packaged modules (acorn); giflib
# built from Debian's source package of the version libgif-dev holds, which
# dpkg-dev's dpkg-source unpacks.
THICKLINE_WEB_PACKAGES=(
    cmake ninja-build emscripten libboost-dev libgif-dev dpkg-dev
)

# The page's browser test: headless chromium through WebDriver, and the
# renderer's PNGs read with Pillow.
THICKLINE_WEB_TEST_PACKAGES=(
    "${THICKLINE_WEB_PACKAGES[@]}"
    chromium chromium-driver python3-selenium python3-pil
)

# The core and its tests cross-built for aarch64 and run under qemu-user,
# with GoogleTest built from Debian's sources.
THICKLINE_CROSS_PACKAGES=(
    cmake ninja-build g++-aarch64-linux-gnu qemu-user googletest libboost-dev
)

# The core and its tests built with clang against LLVM's libc++ 13.
THICKLINE_LIBCXX_PACKAGES=(
    cmake ninja-build clang libc++-13-dev libc++abi-13-dev googletest libboost-dev
)

# The Debian package: the hardening flags (dpkg-buildflags) and the
# shared-library dependencies, which dpkg-shlibdeps finds for CPack.
THICKLINE_PACKAGE_PACKAGES=(
    "${THICKLINE_RUN_PACKAGES[@]}"
    dpkg-dev file
)

# Checking the package: Debian's package checker.
THICKLINE_PACKAGE_TEST_PACKAGES=(
    lintian
)

# Prints the packages of the arguments that are not installed, one a line.
missing_packages() {
    local package
    # One query for all of them; it fails when it knows a package not at all,
    # which is then missing too.
    local installed
    installed=$({ dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true; } \
        | awk '$NF == "installed" && $(NF-1) == "ok" { print $1 }')
    for package in "$@"; do
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends "${missing[@]}"
}
