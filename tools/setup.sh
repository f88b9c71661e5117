# What ./dev needs of a Debian 12 machine, and the steps that provide it. Each step does nothing when it is done.

build_packages=(
    g++ cmake ninja-build pkgconf ccache mold glslang-tools
    libsdl2-dev libepoxy-dev libglm-dev libfreetype-dev libharfbuzz-dev libstb-dev libfmt-dev libspdlog-dev
    nlohmann-json3-dev libssl-dev libcli11-dev libnetcdf-dev libxxhash-dev libgtest-dev libgmock-dev libbenchmark-dev
    libegl1 libegl-mesa0 libgles2 libglx-mesa0 libgl1-mesa-dri
)
format_packages=(git clang-format)
window_packages=(xvfb xauth xdotool openbox)
wallet_test_packages=(python3-cryptography)

# These are only unpacked, never installed; docs/credits.md says what is taken from each.
data_packages=(
    kstars-data marble-qt-data ferret-datasets openuniverse-common libtimezonemap-data
    fonts-roboto-unhinted fonts-nanum fonts-material-design-icons-iconfont
)

say() { echo "==> $*"; }

fail() {
    echo "dev: $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || fail "there is no sudo here; as root, run: $*"
        say "This needs root, so running: sudo $*"
        sudo "$@"
    fi
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12, or a system with its packages"
    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${@:2}"
}

# Unpacks the data packages into build/packages, which then has a NAME.version for each.
fetch_data() (
    mkdir -p build/packages
    cd build/packages
    for package in "${data_packages[@]}"; do
        [[ -s $package.version ]] && continue
        say "Fetching $package"
        rm -f "$package"_*.deb
        # A download fails when the machine's package lists are absent or stale.
        apt-get download "$package" || { as_root apt-get update -qq && apt-get download "$package"; }
        dpkg -x "$package"_*.deb .
        dpkg-deb --field "$package"_*.deb Version >"$package.version"
        rm "$package"_*.deb
    done
)

# Changes with the baker, the data packages and the list of baked files.
assets_fingerprint() {
    cat tools/bake/* src/engine/storage/BakedFormats.h build/packages/*.version build/assets/manifest.tsv | sha256sum
}

bake_assets() {
    fetch_data
    build release bake
    local stamp=build/assets.stamp
    [[ -f $stamp ]] && build/release/bake --verify build/assets && [[ $(<$stamp) == "$(assets_fingerprint)" ]] && return
    say "Baking the assets"
    build/release/bake build/packages build/assets
    assets_fingerprint >$stamp
}
