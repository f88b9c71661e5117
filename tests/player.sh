#!/usr/bin/env bash
# usage: tests/player.sh SCENARIO_PROGRAM
# Every scenario relies on the player failing when it should, and on its runs being repeatable.
set -uo pipefail
player=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/support/checks.sh"

play() { printf '%s\n' "$@" >"$work/script" && "$player" "$work/script" --size 640x360 2>&1; }

# fails_with TEXT STEP...
fails_with() {
    local said status
    said=$(play "${@:2}")
    status=$?
    echo "exit $status: $said"
    [[ $status == 1 && $said == *"$1"* ]]
}

repeats_itself() {
    local steps=('pref TutorialDone_v1 1' 'monkey 20' dump)
    play "${steps[@]}" >"$work/first" && grep DayText "$work/first" && play "${steps[@]}" | diff "$work/first" -
}

# The Mars record takes far longer than a second's undrawn frames; the player waits for it within the frame.
keeps_pace() {
    play 'pref TutorialDone_v1 1' 'tap AttendancePanel/CloseBtn' 'tap MarsFuncionMenu' 'wait 1' \
        'expect-hidden "Mars Loading Overlay"'
}

check "a slip is found before the game starts" fails_with 'script:3: tap: write it as "tap PATH"' '# Two words' dump 'tap A B'
check "a wrong text" fails_with 'script:2: expect: TopBar/coinText reads "7"' 'coins 7' 'expect TopBar/coinText "^8 ?"'
check "a hidden control" fails_with 'DeathPanel is switched off' 'tap DeathPanel/CloseBtn'
check "a line that was never logged" fails_with 'script:1: expect-log: no line' 'expect-log "not in the log"'
check "a shot named outside its folder" fails_with 'script:2: shot: "../escaped.png" climbs out of' dump 'shot ../escaped'
check "a repeat too long to hold" fails_with 'script:1: the repeat would make the script longer' 'repeat 100000' 'repeat 100000' dump end end
check "an error that no step expected" fails_with 'no step expected' 'pref Vantor.App.Persistent damaged' dump
check "background work keeps pace with the frames" keeps_pace
check "the same seed gives the same run" repeats_itself
summarise
