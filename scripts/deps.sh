#!/usr/bin/env bash
# The one list of Debian packages the build, the program and the tests need.
# Installs only what dpkg-query reports as missing.
set -euo pipefail

PACKAGES=(
  # toolchain; clang checks that the sources compile for the fuzz build (which also
  # needs its libFuzzer and sanitizer runtimes)
  g++ cmake ninja-build ccache lld pkg-config clang libclang-rt-14-dev
  # tests and benchmarks (the terrain tests check their networks and volumes with shapely, the
  # terrain benchmark sets the joining beside CGAL's Delaunay triangulation)
  libgtest-dev libgmock-dev libbenchmark-dev libcgal-dev xvfb xauth python3-shapely python3-numpy
  # Qt 6
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libglu1-mesa-dev
  libgl1-mesa-dri qtkeychain-qt6-dev libxcb1-dev
  # translations of the interface: lupdate and lrelease, and CMake's package of them
  qt6-l10n-tools qt6-tools-dev
  # SVG pictures: the library with its image and icon plugins, and the icon theme that
  # stands in where the desktop has none
  qt6-svg-dev libqt6svg6 breeze-icon-theme
  # the camera of the camera window, with GStreamer's camera and picture elements
  qt6-multimedia-dev gstreamer1.0-plugins-good
  # Qt's own dialogs in Czech; the location service (its NMEA source plays back logs in tests)
  qt6-translations-l10n qt6-positioning-dev libqt6positioning6-plugins
  # vector geometry
  libglm-dev
  # expression parser of the number boxes
  libmuparser-dev
  # XML documents of web map servers
  libpugixml-dev
  # images and pictures
  libfreeimage-dev zlib1g-dev libjpeg62-turbo-dev libpng-dev libwebp-dev libexif-dev
  # PDF output of print layouts, and PDF pages rendered as pictures (Qt PDF, LGPL, rather
  # than poppler's GPL)
  libhpdf-dev qt6-pdf-dev
  # attribute tables (.dbf) of shapefiles
  libshp-dev
  # spreadsheets: the .xlsx writer, the zip reader under the workbook import (its XML
  # goes through pugixml), the reader of old .xls workbooks, and the libraries the tests
  # check our files and make theirs with
  libxlsxwriter-dev libminizip-dev libfreexl-dev python3-openpyxl python3-xlwt
  # the readers the tests check the report exports with (OpenDocument, RTF, HTML)
  python3-odf pandoc
  # fonts standing in for Arial, Tahoma and Segoe UI
  fontconfig libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  # test helpers: PDF inspection and checking, screenshots
  poppler-utils qpdf imagemagick python3-ezdxf
  # glxinfo, which the OpenGL information test compares with
  mesa-utils
  # the GIS library's reader that checks the DXF files we write and races our reader
  gdal-bin
  # LibreCAD, whose dxf2pdf the print benchmark times beside our DXF-to-PDF output
  librecad
  # gnumeric's converter, which reads our workbooks as they are stored, without computing
  gnumeric
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
