# Sourced by test.sh and play.sh: installs the Debian packages the build needs, only those missing.
TOPBIN_PACKAGES=(
  g++ cmake make pkg-config
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libstb-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
)

topbin_install_deps() {
  local missing=()
  local pkg
  for pkg in "${TOPBIN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${missing[@]}"
}

# TOPBIN_JOBS caps the build's parallel jobs (a shared machine); the default is every core.
topbin_jobs() {
  local n
  n=${TOPBIN_JOBS:-$(nproc 2>/dev/null || echo 4)}
  echo "$n"
}
