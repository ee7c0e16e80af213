# Shared by the scripts beside it, which source it. Leaves the shell at the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build nlohmann-json3-dev)

# Installs those of the given Debian packages that are missing, or says which they are and stops.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Going on as if it had the like of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    echo "Installing ${missing[*]}" >&2
    if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } >&2; then
        echo "These packages are missing and could not be installed: ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET [TARGET]: configures and builds in build/PRESET. Talks on the error stream, so that the standard output
# of a script is that of the program it runs.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" ${2:+--target "$2"} >&2
}
