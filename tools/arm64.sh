# The steps of `./dev arm64`: build the game for 64-bit Arm and play its tests under user-mode emulation.
# Sourced after setup.sh.

arm64_packages=(g++-aarch64-linux-gnu qemu-user)
arm64_sysroot=build/arm64-sysroot

# The libraries among build_packages, as arm64 packages, with the C library and the C++ runtime.
arm64_libraries() {
    local package
    printf "%s\n" libc6-dev:arm64 libstdc++6:arm64
    for package in "${build_packages[@]}"; do
        [[ $package == lib* || $package == *-dev ]] && echo "$package:arm64"
    done
}

# Prints NAME=VERSION for each arm64 or architecture-independent package that the arm64 libraries need, as apt
# would install them on a machine that has nothing yet. The machine's own tools stand in for those of the sysroot.
arm64_closure() {
    local libraries
    mapfile -t libraries < <(arm64_libraries)
    apt-get --simulate --no-install-recommends -o Dir::State::status=/dev/null install "${libraries[@]}" |
        sed -nE 's/^Inst ([^ ]+) \(([^ ]+) .*\[(arm64|all)\]\).*/\1=\2/p' | sort
}

# NAME=VERSION -> the file that `apt-get download` makes of it.
arm64_deb_file() {
    local name=${1%%=*} version=${1#*=} arch=all
    [[ $name == *:arm64 ]] && arch=arm64
    echo "${name%:arm64}_${version//:/%3a}_$arch.deb"
}

# Debian's packages refer to some of their own files by absolute links, which would leave the sysroot.
arm64_relative_links() {
    local link target
    find "$1" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$1$target")" "$link"
    done
}

# Unpacks the arm64 libraries and all they depend on into build/arm64-sysroot. Multiarch installation would replace
# the machine's own libraries with other versions, so the packages are only downloaded and unpacked.
arm64_make_sysroot() {
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        say "Adding the arm64 architecture, so that apt can download its packages"
        as_root dpkg --add-architecture arm64
        as_root apt-get update -qq
    fi
    local closure
    closure=$(arm64_closure)
    if ! grep -q '^libc6:arm64=' <<<"$closure"; then
        as_root apt-get update -qq
        closure=$(arm64_closure)
    fi
    grep -q '^libc6:arm64=' <<<"$closure" || fail "apt finds no arm64 packages"
    [[ -f $arm64_sysroot.list && $(<"$arm64_sysroot.list") == "$closure" ]] && return

    local debs=build/arm64-debs package missing=()
    mkdir -p "$debs"
    for package in $closure; do
        [[ -f $debs/$(arm64_deb_file "$package") ]] || missing+=("$package")
    done
    if ((${#missing[@]})); then
        say "Downloading ${#missing[@]} arm64 packages"
        # A download fails when the machine's package lists are stale.
        (cd "$debs" && apt-get download -q "${missing[@]}") ||
            { as_root apt-get update -qq && (cd "$debs" && apt-get download -q "${missing[@]}"); }
    fi

    say "Unpacking $(wc -w <<<"$closure") packages into $arm64_sysroot"
    rm -rf "$arm64_sysroot" "$arm64_sysroot.list"
    mkdir -p "$arm64_sysroot"
    for package in $closure; do
        dpkg -x "$debs/$(arm64_deb_file "$package")" "$arm64_sysroot"
    done
    arm64_relative_links "$arm64_sysroot"
    echo "$closure" >"$arm64_sysroot.list"
}

# Runs an arm64 program of the sysroot's with the sysroot's Mesa, drawing offscreen on the processor.
arm64_run() {
    local sysroot
    sysroot=$(readlink -f "$arm64_sysroot")
    QEMU_LD_PREFIX=$sysroot LIBGL_DRIVERS_PATH=$sysroot/usr/lib/aarch64-linux-gnu/dri SDL_VIDEODRIVER=offscreen \
        __EGL_VENDOR_LIBRARY_DIRS=$sysroot/usr/share/glvnd/egl_vendor.d qemu-aarch64 "$@"
}

# Runs each unit-test program once, and prints its tally and then the sum. Succeeds when nothing failed.
arm64_unit_tests() {
    local program log passed failed total_passed=0 total_failed=0
    log=$(mktemp)
    for program in build/arm64/*_tests; do
        arm64_run "$program" --gtest_brief=1 >"$log" 2>&1 || true
        passed=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' "$log")
        failed=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:$/\1/p' "$log")
        [[ -n $passed ]] || { tail -n 20 "$log" && failed=${failed:-1}; }
        sed -n '/listed below:$/,/FAILED TESTS\?$/{/^\[  FAILED  \] [^0-9]/p}' "$log"
        printf '%-16s %s passed, %s failed\n' "${program##*/}" "${passed:-0}" "${failed:-0}"
        total_passed=$((total_passed + ${passed:-0}))
        total_failed=$((total_failed + ${failed:-0}))
    done
    rm "$log"
    echo "arm64: $total_passed passed, $total_failed failed"
    ((total_failed == 0))
}
