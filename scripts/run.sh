#!/usr/bin/env bash
# Builds the Release configuration and runs the program. Without a display it runs the program
# on a virtual one (Xvfb) instead, saves a screenshot of its window and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
build_dir="${VEXA_BUILD_DIR:-build/release}"
cmake --preset release -B "$build_dir"
cmake --build "$build_dir" --target timeseries-plot
program="$build_dir/app/timeseries-plot"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program" "$@"
fi

screenshot="$PWD/$build_dir/timeseries-plot.png"
rm -f "$screenshot"
echo "No display (DISPLAY is not set): running the program on a virtual display to take a screenshot."
VEXA_SCREENSHOT="$screenshot" timeout 120 xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  "$program" "$@"
echo "Screenshot of the program's window: $screenshot"
echo "To use the program, run 'bash scripts/run.sh' in a desktop session (with DISPLAY set)."
