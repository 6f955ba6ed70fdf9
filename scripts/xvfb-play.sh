#!/bin/bash
# Needs xvfb, xdotool and x11-apps (xwd); matchbox-window-manager for the full-screen step (full
# screen is a window manager's job: without one the step is skipped). Pictures go to /tmp/xplay-*.png.
# Plays Glassfall in a real window under Xvfb on a 1366 x 768 screen, as a new player would:
#   consent -> home (the window fits the screen's height) -> level 1 with the mouse -> Next -> level 2 with the
#   keyboard alone -> the window made landscape (960 x 640) -> F11 full screen -> pause with Escape
#   -> Ctrl+Q; then it checks that the window's place and size were stored.
set -u
"$(dirname "$0")/deps.sh" xdotool x11-apps matchbox-window-manager >/dev/null
export DISPLAY=:77
Xvfb :77 -screen 0 1366x768x24 >/dev/null 2>&1 &
XPID=$!
sleep 1
GAME="$(dirname "$0")/../build/release/glassfall"
rm -rf /tmp/xplay-data
"$GAME" --data-dir /tmp/xplay-data > /tmp/xplay-game.log 2>&1 &
GPID=$!
sleep 3
WID=$(xdotool search --sync --name Glassfall | head -1)
eval "$(xdotool getwindowgeometry --shell "$WID")"
echo "window $WID at $X,$Y size ${WIDTH}x$HEIGHT"
shot() { xwd -root -silent > /tmp/x.xwd && python3 "$(dirname "$0")/xwd2png.py" /tmp/x.xwd /tmp/xplay-$1.png; }
# Canvas reference point (1080 x 1920, top-left) to a screen point inside the window.
at() { echo $((X + $1 * WIDTH / 1080)) $((Y + $2 * HEIGHT / 1920)); }
key() { xdotool mousemove $(at 540 1500) && xdotool windowfocus "$WID" && xdotool key "$@"; }
shot 0-consent
# A fresh player answers the consent window first: ACCEPT.
xdotool mousemove $(at 540 1530) click 1; sleep 1
shot 1-home
# PLAY with the mouse.
xdotool mousemove $(at 540 1400) click 1; sleep 2
shot 2-level1
# Level 1: drag the ball 1.1 units left: the finger moves 1.1 / 1.5 units, 138 reference pixels.
read -r PX PY <<< "$(at 540 560)"
xdotool mousemove $PX $PY mousedown 1; sleep 0.3
for i in 1 2 3 4 5 6 7 8; do read -r QX QY <<< "$(at $((540 - i * 17)) 560)"; xdotool mousemove $QX $QY; sleep 0.05; done
sleep 0.2; xdotool mouseup 1
sleep 9
shot 3-complete
# NEXT with Enter, then level 2 with the keyboard: the ball steps a tenth of a unit a tap.
key Return; sleep 2
shot 4-level2
# The window made landscape: the game keeps its portrait screen, the theme's background around it.
xdotool windowmove "$WID" 200 40 windowsize "$WID" 960 640; sleep 1.5
shot 5-landscape
if command -v matchbox-window-manager >/dev/null; then
  matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
  WMPID=$!
  sleep 1
  key F11; sleep 1.5
  shot 6-fullscreen
fi
key Escape; sleep 1.5
shot 7-paused
T0=$(date +%s%N)
key ctrl+q
wait $GPID
echo "exit $? after $(( ($(date +%s%N) - T0) / 1000000 )) ms"
echo "stored window: $("$GAME" --data-dir /tmp/xplay-data prefs get WindowPlacement)"
[ -n "${WMPID:-}" ] && kill $WMPID
kill $XPID
