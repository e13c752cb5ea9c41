# Steps that the project's commands share. Source it from the project's root.

# Prints the packages of the given sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { section = substr($1, 2, length($1) - 2); next }
        /^[a-z]/ && index(wanted, " " section " ") { print $1 }' packages.txt
}

install_missing() {
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_preset() {
    # Configures again once the presets have changed, so that a build made before sees their new settings.
    [[ -f build/$1/build.ninja && build/$1/CMakeCache.txt -nt CMakePresets.json ]] || cmake --preset "$1"
    cmake --build --preset "$1"
}

cpp_sources() {
    find bench desktop engine game resources services tests -name '*.cpp' -o -name '*.h'
}
