# Shared by ./run and ./test, which source it from the project's root.

say() { printf '==> %s\n' "$*"; }
fail() { printf '%s\n' "$*" >&2; exit 1; }

install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(grep -vE '^(#|$)' scripts/packages.txt)
  if ! command -v apt-get >/dev/null; then
    say "This is not Debian. The build needs the equivalents of:" $wanted
    return
  fi
  for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Please install these packages as root: ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${#missing[@]} packages: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]; CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
build() {
  local preset=$1 folder=$2
  shift 2
  say "Building"
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  cmake --build "$folder" --target "${@:-all}"
}
