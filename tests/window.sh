#!/usr/bin/env bash
# usage: tests/window.sh PROGRAM
# Drives the real program in a window on a virtual display, and looks at what it shows, logs and stores.
set -uo pipefail
tests=$(dirname "$(readlink -f "$0")")
program=$(realpath "${1:?usage: tests/window.sh PROGRAM}")
screen_width=1400
screen_height=900

if [[ -z ${PELMORA_WINDOW_WORK:-} ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    PELMORA_WINDOW_WORK=$work xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24 -fbdir $work" bash "$0" "$program"
    exit
fi

work=$PELMORA_WINDOW_WORK
source "$tests/support/checks.sh"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none XDG_DATA_HOME=$work/home XDG_CACHE_HOME=$work/cache
trap 'kill $(jobs -p) 2>/dev/null' EXIT

# within SECONDS COMMAND...: tries the command until it succeeds, for up to that long.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || { echo "gave up waiting for $2" && return 1; }
        sleep 0.2
    done
}

eventually() { within 60 "$@"; }

# click_until X Y COMMAND...: clicks there until the command succeeds, three times at most, for a busy machine may lay
# out late what is to be clicked.
click_until() {
    local _
    for _ in 1 2 3; do
        xdotool mousemove "$1" "$2" click 1
        within 10 "${@:3}" && return
    done
    return 1
}

logged() { grep -q "$1" "$work/log"; }

# screen_rows Y HEIGHT prints those rows of the screen, a line of blue, green, red and pad bytes for each, from the file
# in which the display keeps its picture.
screen_rows() {
    local file=$work/Xvfb_screen0 row=$((screen_width * 4))
    local first=$(($(stat -c %s "$file") - screen_height * row))
    od -An -v -tu1 -w"$row" -j $((first + $1 * row)) -N $(($2 * row)) "$file"
}

# pixels X Y WIDTH HEIGHT prints the brightest channel of each.
pixels() {
    screen_rows "$2" "$4" |
        awk -v x="$1" -v width="$3" '{
            for (i = 4 * x + 1; i <= 4 * (x + width); i += 4) {
                v = $i > $(i + 1) ? $i : $(i + 1)
                print (v > $(i + 2) ? v : $(i + 2))
            }
        }'
}

# lit X Y WIDTH HEIGHT counts the pixels that are brighter than space.
lit() { pixels "$@" | awk '$1 > 24 { n++ } END { print n + 0 }'; }

# lit_is COMPARISON COUNT X Y WIDTH HEIGHT
lit_is() { test "$(lit "${@:3}")" "$1" "$2"; }

# bright_is COMPARISON COUNT X Y WIDTH HEIGHT counts the pixels of white text or of the accent.
bright_is() { test "$(pixels "${@:3}" | awk '$1 > 200 { n++ } END { print n + 0 }')" "$1" "$2"; }

# start OPTION... leaves the game running as $game, in $window.
start() {
    "$program" --verbose "$@" >"$work/log" 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Earth Pelmora$') || ! cat "$work/log"
}

# There its pixels are the screen's.
is_in_the_corner() { xdotool windowmove "$window" 0 0 getwindowgeometry "$window" | grep -q 'Position: 0,0 '; }

has_ended() { ! kill -0 "$game" 2>/dev/null; }

closes_cleanly() {
    xdotool windowactivate --sync "$window" key alt+F4
    eventually has_ended && wait "$game" && ! grep '^error' "$work/log"
}

# refuses TEXT COMMAND...: it fails of its own accord, with one line that holds the text.
refuses() {
    local said status
    said=$(timeout 60 "${@:2}" 2>&1)
    status=$?
    echo "exit $status: $said"
    # The graphics libraries may have complaints of their own.
    said=$(grep -v '^\(libEGL\|MESA\|error: XDG_RUNTIME_DIR\)' <<<"$said")
    [[ ($status == 1 || $status == 2) && $said == *"$1"* && $said != *$'\n'* ]]
}

describes_itself() {
    "$program" --help | grep -- --data-dir && "$program" --version | grep -x 'Earth Pelmora [0-9.]*'
}

# In a copy of the tree that shares every baked file but the one.
refuses_a_damaged_asset() {
    local build copy=$work/copy/build
    build=$(dirname "$(dirname "$program")")
    mkdir -p "$copy/release"
    cp "$program" "$copy/release/pelmora"
    cp -rs "$(realpath "$build/assets")" "$copy/assets"
    tr a b <"$build/assets/countries.tsv" >"$work/damaged"
    mv "$work/damaged" "$copy/assets/countries.tsv"
    refuses "countries.tsv is missing or damaged. Run ./dev run" "$copy/release/pelmora"
}

shows_the_earth() {
    mkdir "$work/data"
    # No tutorial, and no calendar either, since today's reward is taken.
    printf '{"TutorialDone_v1": 1, "Attendance_ClaimedToday": 1, "Attendance_LastDate": "%(%Y%m%d)T"}' -1 \
        >"$work/data/preferences.json"
    start --data-dir "$work/data" --locale en && eventually is_in_the_corner &&
        eventually lit_is -gt 200 440 360 400 1
}

# The stars beside the Earth stand still unless the view turns.
stars() { pixels 40 300 200 60 | awk '$1 > 60 { print NR }'; }
stars_left() { (($(comm -12 <(sort <<<"$1") <(stars | sort) | wc -l) * 2 < $(wc -l <<<"$1"))); }

a_drag_turns_the_view() {
    local before
    before=$(stars)
    [[ -n $before ]] && ! stars_left "$before" || return
    xdotool mousemove 200 500 mousedown 1 mousemove 220 500 mousemove 240 490 mouseup 1
    eventually stars_left "$before"
}

# From space left of the Earth to ground there, and out again.
the_wheel_zooms() {
    lit_is -lt 10 260 360 40 1 || return
    xdotool mousemove 640 360 click --repeat 20 --delay 10 4
    eventually lit_is -gt 30 260 360 40 1 || return
    xdotool click --repeat 30 --delay 10 5
    eventually lit_is -lt 10 260 360 40 1
}

# The settings button keeps to the top right corner, which was outside the window before.
follows_a_resize() {
    lit_is -eq 0 1320 20 60 80 || return
    xdotool windowsize --sync "$window" 1400 800
    eventually lit_is -gt 200 1320 20 60 80
}

# The settings open over the middle, and reach further than the Earth does by now.
a_click_presses_a_button() {
    lit_is -lt 50 440 220 20 10 || return
    xdotool mousemove 1355 45 click 1
    eventually lit_is -gt 150 440 220 20 10
}

processor_time() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

uses_no_time() {
    local before
    before=$(processor_time)
    sleep 1
    (($(processor_time) - before <= 5))
}

rests_while_minimised() {
    xdotool windowminimize "$window"
    eventually logged 'Minimised' && eventually uses_no_time || return
    xdotool windowactivate "$window"
    eventually logged 'Restored'
}

# The places that the picks took, one "LAT LON" a line.
picked_places() { grep -o 'picked at lat=[-0-9.]*, lon=[-0-9.]*' "$work/log" | sed 's/[^-0-9. ]//g'; }
has_picked() { (($(picked_places | wc -l) >= $1)); }

# The line under the chosen tab, at the first and at the third tab, once the menu has slid in.
chose_the_planet() { bright_is -gt 100 905 205 50 3 && bright_is -lt 10 1100 205 50 3; }
chose_the_disasters() { bright_is -gt 100 1100 205 50 3 && bright_is -lt 10 905 205 50 3; }

# Opens the side menu on its disasters, so that their rows lie where the picks expect them.
opens_the_disasters() {
    click_until 1218 520 chose_the_planet && click_until 1126 170 chose_the_disasters
}

armings() { grep -c 'TargetPick\] Armed' "$work/log"; }
has_armed() { (($(armings) >= $1)); }

# pick ROW_X ROW_Y BUTTON_X BUTTON_Y: opens a disaster's row, arms its pick with the row's button and clicks the
# globe up and left of its middle, where no popup lies.
pick() {
    local before armed
    before=$(picked_places | wc -l)
    armed=$(armings)
    click_until "$1" "$2" bright_is -gt 400 $(($3 - 40)) $(($4 - 5)) 80 10 || return # the button, bright once shown
    click_until "$3" "$4" has_armed $((armed + 1)) || return
    xdotool mousemove 330 260 click 1
    eventually has_picked $((before + 1))
}

# Every pick takes the place under the pointer, and the globe stands still while one is armed. The cyclone's pick is
# tried twice, seconds of game time apart; opening the next row ends it and lets the globe turn, but from there on each
# pick takes over from the last at once, so that the meteor at the end finds the place that the water planet found.
# Whatever the turn, the latitude stays.
picks_take_the_place_clicked() {
    start --data-dir "$work/data" --locale en && eventually is_in_the_corner || return
    xdotool windowsize --sync "$window" 1280 720 && sleep 2
    opens_the_disasters || return
    pick 1000 633 1040 664 || return # cyclone
    sleep 5
    xdotool mousemove 330 260 click 1
    eventually has_picked 2 || return
    pick 1000 322 1040 536 || return # water planet
    xdotool mousemove 1080 400 click --repeat 20 --delay 20 4 && sleep 1
    pick 1000 249 1040 462 || return # meteor
    pick 1000 527 1040 526 || return # earthquake
    pick 1000 591 1040 590 || return # warhead
    pick 1000 249 1040 462 || return # meteor
    picked_places
    picked_places | awk '
        NR == 1 || NR == 3 { lon = $2 }
        NR == 1 { lat = $1 }
        {
            turn = $2 - lon
            turn -= 360 * (turn > 180) - 360 * (turn < -180)
            if (($1 - lat) ^ 2 + turn ^ 2 > 0.25) apart = 1
        }
        END { exit apart || NR != 7 }'
}

# ground X Y WIDTH HEIGHT tells of each pixel whether it shows land (L), sea (S) or neither, such as a cloud.
ground() {
    screen_rows "$2" "$4" |
        awk -v x="$1" -v width="$3" '{
            for (i = 4 * x + 1; i <= 4 * (x + width); i += 4) {
                blue = $i; red = $(i + 2)
                print (red > blue + 20 ? "L" : blue > red + 20 ? "S" : "-")
            }
        }'
}

# turned_by_the_thousand BEFORE AFTER: of the pixels that show land or sea in both, how many in a thousand changed.
turned_by_the_thousand() {
    paste -d' ' "$1" "$2" | awk '$1 != "-" && $2 != "-" { n++; m += $1 != $2 } END { print n ? int(1000 * m / n) : 1000 }'
}

# globe_turns SECONDS COMPARISON COUNT: the coasts in the middle of the globe, with the menu open, move that much. They
# are looked at below the place that a pick takes, whose marker pulses.
globe_turns() {
    ground 300 300 260 190 >"$work/before"
    sleep "$1"
    ground 300 300 260 190 >"$work/after"
    local turned
    turned=$(turned_by_the_thousand "$work/before" "$work/after")
    echo "$turned in a thousand"
    test "$turned" "$2" "$3"
}

# At x1 the Earth turns some 30 degrees in eight seconds, but not while a storm is aimed and asked about: the clouds
# drift, but the coasts under clear sky stay where they were.
a_pick_holds_the_globe() {
    start --data-dir "$work/data" --locale en && eventually is_in_the_corner || return
    xdotool windowsize --sync "$window" 1280 720 && sleep 2
    opens_the_disasters || return
    globe_turns 8 -gt 100 || return
    pick 1000 633 1040 664 || return # cyclone
    globe_turns 8 -le 5
}

sets_damaged_preferences_aside() {
    local data=$XDG_DATA_HOME/EarthPelmora
    mkdir -p "$data"
    echo '{"TutorialDone_v1": ' >"$data/preferences.json"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound start --fullscreen --locale ko &&
        eventually logged 'set aside' && grep TutorialDone "$data/preferences.json.damaged"
}

# A terabyte with no data in it: reading it whole would end the game at each start.
sets_a_swollen_preferences_file_aside() {
    mkdir -p "$work/swollen"
    echo '{"TutorialDone_v1": 1}' >"$work/swollen/preferences.json"
    truncate -s 1T "$work/swollen/preferences.json"
    start --data-dir "$work/swollen" --locale en && eventually logged 'set aside' &&
        [[ $(stat -c %s "$work/swollen/preferences.json.damaged") == 1099511627776 ]]
}

fills_the_screen() { [[ $(xdotool getwindowgeometry "$window") == *"${screen_width}x$screen_height"* ]]; }
has_sounded() { [[ -n $(tr -d '\0' <"$work/sound" | head -c 1 | od -An) ]]; }

openbox --config-file "$tests/support/openbox.xml" >/dev/null 2>&1 &
eventually xdotool get_desktop >/dev/null 2>&1

touch "$work/file"
check "--help and --version" describes_itself
check "an unknown option" refuses "--help" "$program" --bogus
check "an unknown language" refuses "--locale" "$program" --locale xx
check "no display" refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$program"
check "no OpenGL ES 3.1" refuses "OpenGL ES 3.1" env MESA_GLES_VERSION_OVERRIDE=3.0 "$program"
check "an unwritable data folder" refuses "cannot be written" "$program" --data-dir "$work/file/data"
check "a damaged asset" refuses_a_damaged_asset

check "it shows the Earth" shows_the_earth
check "no audio device is only a warning" logged '^warning.*silent'
check "a second copy" refuses "already running" "$program" --data-dir "$work/data"
check "a drag turns the view" a_drag_turns_the_view
check "the wheel zooms" the_wheel_zooms
check "the picture follows a resize" follows_a_resize
check "a click presses a button" a_click_presses_a_button
check "it rests while minimised" rests_while_minimised
check "closing ends it cleanly" closes_cleanly

check "each pick takes the place clicked, on a still globe" picks_take_the_place_clicked
check "it closes after the picks" closes_cleanly
check "the globe stands still while a pick waits" a_pick_holds_the_globe
check "it closes after the wait" closes_cleanly

check "a preferences file out of all measure is set aside" sets_a_swollen_preferences_file_aside
check "it closes after setting that aside" closes_cleanly
check "damaged preferences are set aside" sets_damaged_preferences_aside
check "--fullscreen fills the screen" eventually fills_the_screen
check "the music plays" eventually has_sounded
check "it closes from full screen" closes_cleanly
summarise
