#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need.
# Does nothing when every package is already present.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  # the workbook container
  libgsf-1-dev
  # the road's LandXML files
  libpugixml-dev
  # the shortest digits of the numbers the road's files and answers write (header-only)
  libfmt-dev
  # the window
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease: the road window's English translation
  fonts-arphic-uming fonts-noto-cjk
  fonts-unifont  # the results table: ° ′ ″ as wide as a digit, Chinese twice that
  # running the window without a display, screenshots
  xvfb xauth x11-apps imagemagick
  faketime  # the README's screenshots: the calculator's clock held still
  # proof of the written workbooks against other readers
  libreoffice-calc-nogui python3-xlrd fonts-liberation2
  # proof of the written drawings: ezdxf audits the DXF
  python3-ezdxf
  # fuzzing the workbook reader
  clang libclang-rt-dev
  # whole-process benchmarks: peak memory, and a second program writing the same .xls cells
  time libspreadsheet-writeexcel-perl
  libole-storage-lite-perl  # WriteExcel writes files over 7 MB only with it
  # the Debian package: CPack's dependency list, its menu entries checked, a fresh root to
  # install it into
  dpkg-dev desktop-file-utils debootstrap
  file  # CPack reads the programs' libraries with it; only recommended by dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
