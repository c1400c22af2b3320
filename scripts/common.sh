# What ./play, ./test and CI share. Source it from bash.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|test
install_packages() {
  local stop='$!b' missing=() package sudo=()
  [ "$1" = test ] || stop='/^# Only for/q'
  local wanted
  wanted=$(sed "$stop" "$root/scripts/packages.txt" | grep -v '^#')

  # The names are Debian 12's: elsewhere, installing them would fail on every run, whatever the machine has.
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12. If the build fails, install your equivalents of:" $wanted >&2
    return
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "Please install them as root, then run this again." >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset")
  ninja -C "$root/build/$preset" "$@"
}
