#!/bin/sh
# Screenshots of the daily challenge into docs/screenshots/ at 720 x 1280: the home page's
# DAILY button with a four-day streak, today's daily board, and its win (the fifth day).
# The taps that clear the board come from build/daily_script, which plays the same board
# headless first. Usage: tools/daily_screenshots.sh [path/to/tilestack]
set -e
BIN=${1:-build/tilestack}
OUT=docs/screenshots
mkdir -p "$OUT"
dir=$(mktemp -d)
printf '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0,"AppConst.TotalCurrencyCount":1500}}' > "$dir/settings.json"
yesterday=$(date -d yesterday +%F)
printf '{"days":[{"date":"%s","played":2,"won":true,"bestSeconds":171.5}],"currentStreak":4,"bestStreak":6,"lastWonDate":"%s","lastPaidDate":"%s","bestSeconds":171.5}' \
  "$yesterday" "$yesterday" "$yesterday" > "$dir/daily.json"
"$(dirname "$BIN")/daily_script" "$dir" > "$dir/taps.txt"
{
  echo "at 1.6 screenshot $OUT/daily-home-9x16.png"
  sed -e "s#{board}#$OUT/daily-board-9x16.png#" -e "s#{won}#$OUT/daily-won-9x16.png#" "$dir/taps.txt"
} > "$dir/s.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --data-dir "$dir" --window 720x1280 --script "$dir/s.txt"
rm -rf "$dir"
