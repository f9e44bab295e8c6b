# Shared by the project's scripts. Source it; it leaves the shell at the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

say() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# step DESCRIPTION COMMAND...: runs the command, and shows its output only when it fails.
step() {
  local description=$1 log
  shift
  say "$description"
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    tail -n 80 "$log" >&2
    rm -f "$log"
    fail "this step failed: $description"
  fi
  rm -f "$log"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || step "Configuring the $preset build" cmake --preset "$preset"
  step "Compiling the $preset build (some minutes the first time)" \
    cmake --build --preset "$preset" --target "${@:-all}"
}
