# Sourced by run.sh and test.sh: the build settings shared by both.
TVL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$TVL_ROOT"
export CCACHE_NOHASHDIR=true
# Precompiled headers are only cacheable when ccache may ignore their defines and times.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
TVL_BUILD="${TVL_BUILD:-$TVL_ROOT/build}"

tvl_build() {
  "$TVL_ROOT/scripts/deps.sh"
  if [ ! -f "$TVL_BUILD/build.ninja" ]; then
    # An empty cache costs some 60 minutes of one core, two fifths of them the check that
    # every header compiles on its own, and a few minutes that run one after another.
    echo "First build in $TVL_BUILD on $(nproc) cores: with an empty compiler cache it takes about" \
      "$((60 / $(nproc) + 3)) minutes, with the cache of an earlier build a few." >&2
  fi
  # A test run cut short leaves the shipped data read only; the build writes it anew.
  if [ -d "$TVL_BUILD/Testing/DataJenKeCteni" ]; then
    cmake -DKROK=odemkni -DPROGRAM="$TVL_BUILD" -P "$TVL_ROOT/cmake/DataJenKeCteni.cmake"
  fi
  cmake -S "$TVL_ROOT" -B "$TVL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$TVL_BUILD" -j "$(nproc)"
}
