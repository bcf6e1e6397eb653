#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git lld
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev fonts-dejavu-core fonts-liberation
  # OCR-B, the caption font of EAN and UPC barcodes
  fonts-ocr-b
  # storage, printing, data sources
  libsqlite3-dev sqlite3 zlib1g-dev libcups2-dev cups cups-client cups-bsd cups-ppdc unixodbc-dev odbcinst
  # readers of the user's data sources (Access, dBASE, Paradox, Excel) and ODBC drivers
  mdbtools mdbtools-dev libshp-dev shapelib pxlib-dev libfreexl-dev unixodbc libsqliteodbc odbc-postgresql
  # the private PostgreSQL server of the tests (scripts/pgsql-test.sh) and the Excel fixture writer
  postgresql postgresql-client python3-xlwt
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # barcode decoders and reference encoder used by tests
  zxing-cpp-tools dmtx-utils zbar-tools zint
  # PDF rendering in tests; exported EPS and WMF images read back (Ghostscript, libwmf)
  poppler-utils ghostscript libwmf-bin
  # PCX reference reader and writer (pcxtoppm, ppmtopcx) used by tests
  netpbm
  # a private X display with a window manager for the window tests, input and screenshots
  xvfb openbox xdotool imagemagick x11-utils
  # pseudo-terminal pairs standing in for serial printers in tests
  socat
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
