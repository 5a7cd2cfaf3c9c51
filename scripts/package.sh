#!/usr/bin/env bash
# Builds a Release configuration of the program alone (no tests, no benchmarks)
# in build-package/ and writes the Debian package nutrova_<version>_<arch>.deb
# there. Prints the package's path on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
nutrova_install_deps

# Debian's hardening flags (stack protector, fortify, relro, bind-now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS="$(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) ${CPPFLAGS}"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DNUTROVA_BUILD_TESTS=OFF -DNUTROVA_BUILD_BENCH=OFF >/dev/null
cmake --build build-package -j2
(cd build-package && cpack -G DEB >/dev/null)
ls -1 "$PWD"/build-package/nutrova_*.deb | tail -n 1
