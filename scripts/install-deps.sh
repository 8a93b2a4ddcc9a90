#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev libxkbcommon-dev fonts-dejavu-core
  qt6-svg-dev
  qt6-translations-l10n
  libpugixml-dev
  libssl-dev openssl
  poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  python3
  xvfb openbox xdotool x11-utils openssl
  g++-mingw-w64-x86-64-posix wine64 dpkg-dev zip
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Windows cross build compiles pugixml from Debian's source package of the installed release, unpacked
# once into a cache folder outside the repository (the deb-src entry is added when apt has none).
pugixml_version=$(dpkg-query -W -f='${Version}' libpugixml-dev)
pugixml_dir="${XDG_CACHE_HOME:-$HOME/.cache}/cs40518/pugixml"
if [ "$(cat "$pugixml_dir/.debian-version" 2>/dev/null)" != "$pugixml_version" ]; then
  if ! apt-get source --print-uris -qq "pugixml=$pugixml_version" 2>/dev/null | grep -q "pugixml_"; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
      "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/cs40518-sources.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  download=$(mktemp -d)
  (cd "$download" && apt-get source -qq "pugixml=$pugixml_version" >/dev/null 2>&1)
  rm -rf "$pugixml_dir"
  mkdir -p "$(dirname "$pugixml_dir")"
  mv "$download"/pugixml-*/ "$pugixml_dir"
  echo "$pugixml_version" >"$pugixml_dir/.debian-version"
  rm -rf "$download"
fi
