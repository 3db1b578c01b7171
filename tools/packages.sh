# Sourced by ./run and ./check: makes sure the Debian packages of tools/packages.txt are
# installed, and asks apt only when one is missing.

quillory_missing_packages() {
    local list="$1" name
    while read -r name; do
        name="${name%%#*}"
        name="${name//[[:space:]]/}"
        [ -z "$name" ] && continue
        if ! dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null | grep -qx installed; then
            printf '%s\n' "$name"
        fi
    done <"$list"
}

quillory_install_packages() {
    local root="$1" missing
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "Quillory builds on Debian 12, with the packages listed in tools/packages.txt." >&2
        echo "This machine has no dpkg/apt: install those packages (or their equivalents) yourself." >&2
        return 1
    fi
    missing="$(quillory_missing_packages "$root/tools/packages.txt")"
    [ -z "$missing" ] && return 0

    echo "Installing $(echo "$missing" | wc -l) missing package(s):" $missing
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "apt-get is not available; install these packages and try again." >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Not running as root and sudo is missing: install these packages as root." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# Configures a preset only when its build folder is new; Ninja re-runs CMake by itself
# when a CMakeLists.txt changes.
quillory_configure() {
    local root="$1" preset="$2"
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        cmake -S "$root" --preset "$preset"
    fi
}
