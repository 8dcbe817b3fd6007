# Installs the Debian packages the project needs when any is missing.
# Sourced by the run, test and fuzz commands.

THICKLINE_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-svg-dev
    libgif-dev
    libgtest-dev libbenchmark-dev libcairo2-dev
    fonts-liberation2 locales
)

# The fuzz targets are built with clang and its libFuzzer.
THICKLINE_FUZZ_PACKAGES=(
    cmake make clang libclang-rt-14-dev
)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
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
