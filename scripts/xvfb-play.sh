#!/bin/bash
# Needs xvfb, xdotool and x11-apps (xwd). Pictures go to /tmp/xplay-*.png.
# Plays Glassfall in a real window under Xvfb with the mouse: consent -> home -> Play -> level 1 -> Next -> level 2.
set -u
export DISPLAY=:77
Xvfb :77 -screen 0 540x960x24 >/dev/null 2>&1 &
XPID=$!
sleep 1
rm -rf /tmp/xplay-data
"$(dirname "$0")/../build/release/glassfall" --data-dir /tmp/xplay-data --size 540x960 > /tmp/xplay-game.log 2>&1 &
GPID=$!
sleep 3
WID=$(xdotool search --sync --name Glassfall | head -1)
echo "window $WID"
xdotool windowmove $WID 0 0; sleep 0.5
shot() { xwd -root -silent > /tmp/x.xwd && python3 "$(dirname "$0")/xwd2png.py" /tmp/x.xwd /tmp/xplay-$1.png; }
shot 0-consent
# A fresh player answers the consent window first: ACCEPT at (540, 1530) -> window (270, 765)
xdotool mousemove 270 765 click 1; sleep 1
shot 1-home
# Play button: 1080x1920 reference layout, PLAY around (540, 1400) from the top -> window (270, 700)
xdotool mousemove 270 700 click 1; sleep 2.5
shot 2-level1
# Level 1: drag the ball to world x = -1.1: ball at x 0 -> window x 270; 1 world unit = 96 px; finger moves (-1.1)/1.5 units
xdotool mousemove 270 600 mousedown 1; sleep 0.3
for i in 1 2 3 4 5 6 7 8; do xdotool mousemove $((270 - i * 9)) 600; sleep 0.05; done
sleep 0.2; xdotool mouseup 1
sleep 7
shot 3-complete
sleep 3
xdotool mousemove 270 760 click 1; sleep 2.5
shot 4-level2
kill $GPID; sleep 0.5; kill $XPID
