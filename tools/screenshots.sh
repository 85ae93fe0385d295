#!/bin/sh
# Screenshots of every screen and window into docs/screenshots/, on phones of 9:16, 9:19.5
# and 9:21, a 3:4 tablet and a 16:9 desktop window, from a scripted run of the real window
# under the dummy video driver; then the game screen at 720 x 1280 and at twice that
# (game-9x16@2x.png), to see that pictures and text are drawn at the screen's scale.
# Usage: tools/screenshots.sh [path/to/tilestack]
# SHAPES="960x1280:3x4 ..." shoots only those shapes; SCALES=no leaves out the 1x/2x pair.
set -e
BIN=${1:-build/tilestack}
OUT=docs/screenshots
mkdir -p "$OUT"
for shape in ${SHAPES:-720x1280:9x16 720x1560:9x19.5 720x1680:9x21 960x1280:3x4 1600x900:16x9}; do
  size=${shape%%:*}
  tag=${shape#*:}
  W=${size%x*}
  H=${size#*x}
  # The screen's height in design pixels: the 720 x 1280 design fits whole, so a screen
  # narrower than 9:16 is taller than 1280 of them and a wider one is exactly 1280.
  if [ $((W * 1280)) -ge $((H * 720)) ]; then DH=1280; else DH=$((H * 720 / W)); fi
  dir=$(mktemp -d)
  printf '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.TotalCurrencyCount":1500}}' > "$dir/settings.json"
  # Script points are design pixels of the 720 x 1280 box centred on the screen: a control
  # placed from the centre keeps its y, one anchored to the bottom or top edge moves out.
  c() { echo $1; }
  b() { echo $(( $1 + (DH - 1280) / 2 )); }
  t() { echo $(( $1 - (DH - 1280) / 2 )); }
  cat > "$dir/s.txt" <<EOS
at 0.3 screenshot $OUT/launch-$tag.png
at 1.6 screenshot $OUT/home-$tag.png
at 1.8 click 360 $(c 680)
at 2.4 screenshot $OUT/reward-$tag.png
at 2.6 click 360 $(c 870)
at 3.2 screenshot $OUT/game-$tag.png
at 3.4 click 650 $(t 60)
at 3.8 screenshot $OUT/pause-$tag.png
at 4.0 click 360 $(c 720)
at 4.4 click 360 $(b 1170)
at 4.8 screenshot $OUT/levels-$tag.png
at 5.0 click 560 $(b 1170)
at 5.4 screenshot $OUT/backgrounds-$tag.png
at 5.6 click 160 $(b 1170)
at 5.8 click 270 $(c 850)
at 6.2 screenshot $OUT/shop-$tag.png
at 6.4 click 360 $(c 970)
at 6.8 click 450 $(c 850)
at 7.2 screenshot $OUT/settings-$tag.png
at 7.4 click 360 $(c 730)
at 7.8 screenshot $OUT/privacy-$tag.png
at 8.0 key Escape
at 8.2 key Escape
at 8.4 click 270 $(c 850)
at 8.8 click 545 $(c 490)
at 9.0 click 545 $(c 490)
at 9.2 click 545 $(c 490)
at 9.4 click 545 $(c 490)
at 9.6 click 545 $(c 490)
at 9.8 click 545 $(c 490)
at 10.0 click 545 $(c 490)
at 10.2 click 545 $(c 490)
at 10.4 click 545 $(c 490)
at 10.6 click 545 $(c 490)
at 10.8 click 545 $(c 490)
at 11.0 click 545 $(c 490)
at 11.2 click 545 $(c 490)
at 11.4 click 545 $(c 490)
at 11.6 click 545 $(c 490)
at 11.8 click 545 $(c 490)
at 12.0 click 545 $(c 490)
at 12.2 click 545 $(c 490)
at 12.4 click 545 $(c 490)
at 12.6 click 545 $(c 490)
at 12.8 click 545 $(c 490)
at 13.0 click 545 $(c 490)
at 13.2 click 360 $(c 970)
at 13.6 click 360 $(c 680)
at 14.4 key H
at 15.4 key H
at 16.4 key H
at 17.4 key H
at 18.4 key H
at 19.4 key H
at 20.4 key H
at 21.4 key H
at 22.4 key H
at 23.4 key H
at 24.4 key H
at 25.4 key H
at 26.4 key H
at 27.4 key H
at 28.4 key H
at 29.4 key H
at 30.4 key H
at 31.4 key H
at 32.4 key H
at 33.4 key H
at 34.4 key H
at 35.4 key H
at 28.1 screenshot $OUT/result-stars-$tag.png
at 36.9 screenshot $OUT/result-won-$tag.png
at 37.2 quit
EOS
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --seed 3 --window "$size" --data-dir "$dir" --script "$dir/s.txt" >/dev/null 2>&1
  rm -rf "$dir"
  # A loss by time with no coins: the result window's failure side, resurrect unaffordable.
  dir=$(mktemp -d)
  printf '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0}}' > "$dir/settings.json"
  cat > "$dir/s.txt" <<EOS
at 1.8 click 360 $(c 680)
at 182 screenshot $OUT/result-lost-$tag.png
at 182.2 quit
EOS
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --seed 3 --window "$size" --data-dir "$dir" --script "$dir/s.txt" >/dev/null 2>&1
  rm -rf "$dir"
  # Feedback: two hinted triples in a row (a merge mid-pop, then the combo), and the
  # level-1 lesson with its line.
  run() {
    dir=$(mktemp -d)
    printf '%s' "$1" > "$dir/settings.json"
    shift
    cat > "$dir/s.txt"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --seed 3 --window "$size" --data-dir "$dir" --script "$dir/s.txt" "$@" >/dev/null 2>&1
    rm -rf "$dir"
  }
  run '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0,"AppConst.HintCount":5}}' <<EOS
at 1.8 click 360 $(c 680)
at 3.0 key H
at 3.85 screenshot $OUT/merge-pop-$tag.png
at 4.5 key H
at 5.45 screenshot $OUT/combo-$tag.png
at 5.6 quit
EOS
  run '{"ints":{"AppConst.PlayerCompleteLevel":1,"AppConst.IsFirstLoginGame":0}}' <<EOS
at 1.8 click 360 $(c 680)
at 3.2 screenshot $OUT/lesson-$tag.png
at 3.3 quit
EOS
  # Six tiles of three faces in the tray (seed 3, level 10), the offer a prop at 0 opens,
  # then the countdown's last fifth with the tray still one short of full.
  run '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0,"AppConst.TotalCurrencyCount":120}}' <<EOS
at 1.8 click 360 $(c 680)
at 3.0 click 315 $(c 375)
at 3.2 click 225 $(c 565)
at 3.4 click 400 $(c 375)
at 3.6 click 400 $(c 470)
at 3.8 click 225 $(c 470)
at 4.0 click 315 $(c 470)
at 5.6 screenshot $OUT/danger-tray-$tag.png
at 6.2 click 160 $(c 1216)
at 6.6 screenshot $OUT/offer-$tag.png
at 6.8 click 230 $(c 835)
at 151.4 screenshot $OUT/danger-time-$tag.png
at 151.6 quit
EOS
  # The statistics page after play in four blocks: the autoplayer plays four levels from
  # the first of each, headless, as a new game at that level; then the page from the home.
  dir=$(mktemp -d)
  for level in 1 61 121 181; do
    printf '{"ints":{"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0,"AppConst.IsNewGame":1,"AppConst.PlayerCompleteLevel":%s}}' "$level" > "$dir/settings.json"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --headless --autoplay 4 --seed 3 --data-dir "$dir" >/dev/null 2>&1
  done
  cat > "$dir/s.txt" <<EOS
at 1.6 click 80 $(t 80)
at 2.2 screenshot $OUT/stats-$tag.png
at 2.4 quit
EOS
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --seed 3 --window "$size" --data-dir "$dir" --script "$dir/s.txt" >/dev/null 2>&1
  rm -rf "$dir"
  # The layout editor with the first authored layout, then cleared and refused on SAVE.
  run '{}' --scene LayoutEditor <<EOS
at 1.0 screenshot $OUT/editor-$tag.png
at 1.2 click 640 $(t 60)
at 1.4 click 340 $(b 1185)
at 1.8 screenshot $OUT/editor-refused-$tag.png
at 1.9 quit
EOS
done
# The daily challenge: the home page's DAILY button with a four-day streak, today's board,
# its win (the fifth day) and, on the phone, a loss by time with its retry. The taps that
# clear the board come from build/daily_script, which plays the same board headless first.
for shape in ${DAILY_SHAPES:-720x1280:9x16 1600x900:16x9}; do
  size=${shape%%:*}
  tag=${shape#*:}
  dir=$(mktemp -d)
  printf '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0,"AppConst.TotalCurrencyCount":1500}}' > "$dir/settings.json"
  y=$(date -d yesterday +%F)
  printf '{"days":[{"date":"%s","played":2,"won":true,"bestSeconds":171.5}],"currentStreak":4,"bestStreak":6,"lastWonDate":"%s","lastPaidDate":"%s","bestSeconds":171.5}' "$y" "$y" "$y" > "$dir/daily.json"
  cp "$dir/daily.json" "$dir/daily-before.json"
  "$(dirname "$BIN")/daily_script" "$dir" "$size" > "$dir/taps.txt"
  { echo "at 1.6 screenshot $OUT/daily-home-$tag.png"
    sed -e "s#{board}#$OUT/daily-board-$tag.png#" -e "s#{won}#$OUT/daily-won-$tag.png#" "$dir/taps.txt"; } > "$dir/s.txt"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --window "$size" --data-dir "$dir" --script "$dir/s.txt" >/dev/null 2>&1
  if [ "$tag" = 9x16 ]; then
    cp "$dir/daily-before.json" "$dir/daily.json"
    printf 'at 1.8 click %s\nat 243 screenshot %s\nat 243.2 quit\n' "$(sed -n 's/^at [0-9.]* click \([0-9]* [0-9]*\)$/\1/p' "$dir/taps.txt" | head -1)" \
      "$OUT/daily-lost-$tag.png" > "$dir/s.txt"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --window "$size" --data-dir "$dir" --script "$dir/s.txt" >/dev/null 2>&1
  fi
  rm -rf "$dir"
done
# The game screen at 1x and 2x of the design.
[ "${SCALES:-yes}" = no ] && exit 0
for shape in 720x1280:9x16@1x 1440x2560:9x16@2x; do
  dir=$(mktemp -d)
  printf '{"ints":{"AppConst.PlayerCompleteLevel":10,"AppConst.IsGuide":1,"AppConst.IsFirstLoginGame":0}}' > "$dir/settings.json"
  cat > "$dir/s.txt" <<EOS
at 1.8 click 360 680
at 2.6 screenshot $OUT/game-${shape#*:}.png
at 2.8 quit
EOS
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN" --seed 3 --window "${shape%%:*}" --data-dir "$dir" --script "$dir/s.txt" >/dev/null 2>&1
  rm -rf "$dir"
done
