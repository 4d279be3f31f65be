# Shared by ./play and ./check, which source it from the project's root.

# install_packages play|check: installs what scripts/packages.txt lists for that use and the machine lacks.
install_packages() {
    local list=scripts/packages.txt wanted missing=() package as_root=()
    if [[ $1 == play ]]; then wanted=$(sed '/^\[check\]/,$d' "$list"); else wanted=$(<"$list"); fi
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of $list are installed." >&2
        return
    fi
    for package in $(grep -E '^[a-z]' <<<"$wanted"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# job_count: how many compilers and tests run at once, JOBS or else one for each core.
job_count() {
    local count=${JOBS:-$(nproc)}
    if ! [[ $count =~ ^[1-9][0-9]*$ ]]; then
        echo "JOBS must be a whole number above 0, not \"$count\"" >&2
        return 1
    fi
    echo "$count"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 jobs
    shift
    jobs=$(job_count) || return
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" -j "$jobs" --target "${@:-all}"
}
