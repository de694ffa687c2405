# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The steps of the end-to-end walk (walk.sh), each what a player does and what the screen must
# show then. They work the same on every display server: walk.sh sources display-x11.sh or
# display-wayland.sh, which give them
#   press KEY...                       keys by their X keysym names ("alt+a", "Escape", "w")
#   take_shot                          sets "shot" to a screenshot of the whole screen
#   window_wait TITLE [TIMEOUT [EXCLUDE]]  the id of the window on the screen with that title
#   window_wait_gone ID                succeeds once the window has left the screen
#   window_wait_back ID TITLE [EXCLUDE]  the id of that window once it is back on the screen
#   press_sequence STEP...             "down KEY", "up KEY", "wait MS": keys held and let go
#   window_click ID WHAT               gives the window the keyboard as a player's click would
#   window_give_focus ID WHAT          hands the keyboard back to a window that lost it
#   window_move ID X Y                 moves the window's corner to (X, Y) in screen pixels
#   window_expect_focus ID WHAT        fails unless the window gets the keyboard by itself
#   window_geometry ID                 "X Y WIDTH HEIGHT" of its contents, in screen pixels
#   window_expect_placed               checks where the game window is (win_x ... win_h)
#   window_expect_native ID            checks what the window tells the desktop about itself
# and set red_bits, green_bits and blue_bits, the screen's bits a channel. walk.sh gives
# binary, work, scale, start_timeout, shotreader, soundreader, walk_language, uitext, fail and
# ok.
# Between steps: menu, arena and match hold the ids of those windows, win_x win_y win_w win_h
# the game window's contents on the screen, game_pid the running program; red_start_x ...
# blue_start_y where the match puts the discs (read_start_places, which walk.sh calls first).
# Nothing here runs on its own.
# shellcheck disable=SC2154,SC2034 # the variables above go between the files

# --- The texts, in the walk's language ---------------------------------------------------------

# walk.sh sets walk_language: "en", or a language the game speaks, whose texts uitext
# (QUABBLE_UITEXT) reads from the game's own translations.
said() {
    if [ "$walk_language" = en ]; then
        printf '%s\n' "$2"
    else
        "$uitext" "$walk_language" "$1" "$2" || fail "no $walk_language text for \"$2\""
    fi
}
# The Alt+key of a button's text: "&Arena einstellen" gives alt+a.
alt_key() {
    local letter=${1#*&}
    printf 'alt+%s\n' "${letter:0:1}" | tr '[:upper:]' '[:lower:]'
}
title_menu=$(said QtQuabbleMenuDialog Quabble)
title_match=$(said QtQuabbleMainDialog Quabble)
title_arena=$(said QtQuabbleArenaDialog "Set up arena")
title_players=$(said QtQuabblePlayersDialog "Set up players")
key_arena=$(alt_key "$(said QtQuabbleMenuDialog "Set &arena")")
key_players=$(alt_key "$(said QtQuabbleMenuDialog "Set &players")")
key_start=$(alt_key "$(said QtQuabbleMenuDialog "&Start game")")
key_quit=$(alt_key "$(said QtQuabbleMenuDialog "&Quit")")

# --- Steps ------------------------------------------------------------------------------------

step_menu_appears() {
    start_game
    menu=$(window_wait "$title_menu" "$start_timeout") || fail "no window titled \"Quabble\" appeared"
    window_expect_native "$menu"
    ok "the menu appears with the title \"$title_menu\""
}

# Tab in the menu, whose first view marks no button, moves the focus to the next button and
# marks it.
step_tab_marks_the_focus() {
    window_click "$menu" "the menu"
    expect_focus_mark
}

step_arena_dialog_and_back() {
    window_click "$menu" "the menu"
    press "$key_arena"
    arena=$(window_wait "$title_arena") || fail "$key_arena opened no \"$title_arena\" window"
    window_wait_gone "$menu" || fail "the menu stays on screen behind the arena dialog"
    # The dialog takes the focus itself; nobody clicks it.
    window_expect_focus "$arena" "the arena dialog"
    ok "$key_arena opens \"$title_arena\" with the keyboard focus and hides the menu"

    press Escape
    window_wait_gone "$arena" || fail "Escape left the arena dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the arena dialog"
    ok "Escape closes the arena dialog and brings the menu back"
}

# A 640x400 match: the window, its background and the sprites where the default arena puts
# them.
step_match_starts() {
    window_click "$menu" "the menu"
    press "$key_start"
    match=$(window_wait "$title_match" 15 "$menu") || fail "$key_start opened no game window"
    window_wait_gone "$menu" || fail "the menu stays on screen during the match"
    window_expect_focus "$match" "the game window"
    read -r win_x win_y win_w win_h < <(window_geometry "$match")
    [ "$win_w" = $((640 * scale)) ] && [ "$win_h" = $((400 * scale)) ] ||
        fail "game window is ${win_w}x$win_h screen pixels, expected 640x400 times $scale"
    window_expect_placed
    ok "$key_start starts a match in a 640x400 window with the keyboard focus"

    expect_background
    expect_sprite "red player" red "$red_start_x" "$red_start_y"
    expect_sprite "ball" green "$green_start_x" "$green_start_y"
    expect_sprite "blue player" blue "$blue_start_x" "$blue_start_y"
}

# The red player faces right, towards the ball: W pushes it that way once the countdown is
# over. A few pushes during the countdown count just the same.
step_w_pushes_red() {
    press w w w
    expect_red_moves_right "W was pressed"
}

# The pad probe (tests/windows/padprobe.cpp) plugs its virtual pad in once the game reads pads,
# and holds the pad's A while F9 is held: the first pad steers red, and A pushes it right.
step_pad_a_pushes_red() {
    # SDL comes up on a thread of its own, after the menu; on a busy machine after the match
    # has started, and an F9 before the pad is in holds nothing.
    local waited=0
    until grep -q "the pad is plugged in" "$work/quabble.log" 2>/dev/null; do
        ((waited < 300)) || fail "the pad probe did not plug its pad in within 30 s"
        sleep 0.1
        waited=$((waited + 1))
    done
    press_sequence "down F9" "wait 700" "up F9"
    expect_red_moves_right "the pad's A was held"
}

# F10 pulls the pad out while its A is held: the match goes on, and D on the keyboard turns red
# by one step.
step_pulled_pad_leaves_the_keyboard() {
    press_sequence "down F9" "wait 200" "down F10" "up F10" "wait 300" "up F9"
    local before turned
    read_headings
    before=$red_heading
    press d
    sleep 0.3
    read_headings
    turned=$(steps_between "$before" "$red_heading")
    ((turned == 1)) || fail "with the pad pulled out, D turned red $turned steps instead of one"
    process_ended "$game_pid" && fail "the game ended when the pad was pulled out"
    ok "the pad pulled out mid-match, D on the keyboard still turns red (from $before to $red_heading degrees)"
}

# Both players hold their turn keys together for 0.8 s: both discs turn alike, give or take
# one step, and more than one each (at 30 a second after half a second, about eleven; far
# fewer on a busy machine, whose frames come late; under twenty, which the headings could not
# tell from none). The desktop repeats only the key pressed last, which left red one step.
# Read before and after only: screenshots taken meanwhile slow the frames down.
step_both_hold_their_turn_keys() {
    # Players that still move could turn out of sight of each other's screenshots.
    expect_arena_still
    local red blue red_turns blue_turns
    read_headings
    red=$red_heading blue=$blue_heading
    press_sequence "down d" "down Right" "wait 800" "up d" "up Right"
    sleep 0.3
    read_headings
    red_turns=$(steps_between "$red" "$red_heading")
    blue_turns=$(steps_between "$blue" "$blue_heading")
    # At least one repeat each: the desktop's repeat left the first key pressed with none.
    ((red_turns >= 2 && blue_turns >= 2)) ||
        fail "holding D and Right for 0.8 s turned red $red_turns steps and blue $blue_turns; both held keys should repeat"
    ((red_turns - blue_turns <= 1 && blue_turns - red_turns <= 1)) ||
        fail "both players held their turn keys alike, but red turned $red_turns steps and blue $blue_turns"
    ok "both players held their turn keys: red turned $red_turns steps, blue $blue_turns"
}

# Blue holds Right for 0.8 s while red taps D three times: each tap is one step, and blue's
# key goes on repeating through them (about eleven steps; the desktop's repeat stopped at
# red's first tap, leaving one).
step_one_holds_the_other_taps() {
    local red blue red_turned blue_turned
    read_headings
    red=$red_heading blue=$blue_heading
    press_sequence "down Right" "wait 450" "down d" "wait 30" "up d" "wait 100" "down d" "wait 30" \
        "up d" "wait 100" "down d" "wait 30" "up d" "wait 60" "up Right"
    sleep 0.3
    read_headings
    red_turned=$(steps_between "$red" "$red_heading")
    blue_turned=$(steps_between "$blue" "$blue_heading")
    ((red_turned == 3)) || fail "three taps of D turned red $red_turned steps"
    ((blue_turned >= 4)) ||
        fail "blue held Right for 0.8 s while red tapped D, but turned only $blue_turned steps: the held key stopped repeating"
    ok "blue held Right through red's three taps: red turned $red_turned steps, blue $blue_turned"
}

# Another program takes the keyboard: the arena stops under the pause note. Once it has gone
# and the game window has the keyboard again, the match goes on after its countdown.
step_another_window_pauses_the_match() {
    press w w w
    expect_arena_moving "after W"
    "$binary" >"$work/other.log" 2>&1 &
    other_pid=$!
    local other
    other=$(window_wait "$title_menu" "$start_timeout" "$match") || fail "the second program showed no window"
    window_click "$other" "the second program's menu"
    window_move "$other" 0 0 || fail "cannot move the second program's menu aside"
    expect_arena_still
    "$shotreader" note "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" ||
        fail "the match stopped, but shows no \"Paused\" note"
    ok "with another window in front, the match stops under its \"Paused\" note"

    # The other program goes as it came, through its menu, and the keyboard comes back.
    press "$key_quit"
    wait_until 15 process_ended "$other_pid" || fail "the second program did not quit"
    wait "$other_pid"
    other_pid=
    window_give_focus "$match" "the game window"
    expect_arena_moving "back in the game window"
    take_shot
    ! "$shotreader" note "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" ||
        fail "the match goes on under the \"Paused\" note"
    ok "back in the game window, the match goes on"
}

# The game runs with SDL's disk audio driver (start_game), which writes what a speaker would
# play into a file: the whistle as play starts is in it, sample for sample as the game makes it.
step_whistle_is_heard() {
    local deadline=$((SECONDS + 20)) found
    until found=$("$soundreader" effect "$sound_file" whistle 0); do
        ((SECONDS <= deadline)) ||
            fail "no whistle in the match's sound ($("$soundreader" frames "$sound_file") frames written)"
        sleep 0.3
    done
    read -r whistle_at whistle_frames <<<"$found"
    ok "the whistle sounds as play starts, $whistle_frames frames as made, at frame $whistle_at of the match's sound"
}

# After the whistle, red pushed into the ball: their knock is heard.
step_knock_is_heard() {
    local deadline=$((SECONDS + 20)) at
    until at=$("$soundreader" sound "$sound_file" $((whistle_at + whistle_frames))); do
        ((SECONDS <= deadline)) || fail "nothing sounds after the whistle, though red ran into the ball"
        sleep 0.3
    done
    ok "red meets the ball with a knock, at frame $at"
}

# Back in the menu the sound device closes: nothing more is written.
step_menu_is_silent() {
    local deadline=$((SECONDS + 10)) before after
    while :; do
        before=$("$soundreader" frames "$sound_file")
        sleep 0.5
        after=$("$soundreader" frames "$sound_file")
        [ "$before" != "$after" ] || break
        ((SECONDS <= deadline)) || fail "the sound device stays open in the menu: $before frames, then $after"
    done
    ok "the sound device is closed in the menu ($after frames written, no more)"
}

step_escape_ends_the_match() {
    press Escape
    if ! window_wait_gone "$match" 2; then
        # A goal fell (the computer's, say): the result shows first, and Escape on it closes.
        take_shot
        if "$shotreader" result "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" >/dev/null; then
            ok "Escape after a goal shows the match's result first"
            press Escape
        fi
    fi
    window_wait_gone "$match" || fail "Escape did not close the game window"
    menu=$(window_wait_back "$menu" "$title_menu" "$match") || fail "the menu did not come back after the match"
    ok "Escape closes the match and brings the menu back"
}

# "Set players" opens with no choice focused: the first Tab reaches player 1's type, the second
# player 2's (player 1's level is hidden while player 1 is a person), and Space gives player 2
# to the computer. In the match nothing but the computer can set anything moving: the blue
# disc moves with no key pressed.
step_computer_plays_blue() {
    window_click "$menu" "the menu"
    press "$key_players"
    players=$(window_wait "$title_players") || fail "$key_players opened no \"$title_players\" window"
    window_expect_focus "$players" "the players dialog"
    press Tab Tab space Escape
    window_wait_gone "$players" || fail "Escape left the players dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the players dialog"
    ok "Tab, Tab and Space in \"Set players\" give player 2 to the computer"
    start_match_untouched
    expect_moves "blue player" blue "$blue_start_x" "$blue_start_y"
    step_escape_ends_the_match
}

# Back in "Set players", Tab and Space give player 1 to the computer as well: both discs move.
step_two_computers_play() {
    window_click "$menu" "the menu"
    press "$key_players"
    players=$(window_wait "$title_players") || fail "$key_players opened no \"$title_players\" window"
    window_expect_focus "$players" "the players dialog"
    press Tab space Escape
    window_wait_gone "$players" || fail "Escape left the players dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the players dialog"
    ok "Tab and Space in \"Set players\" give player 1 to the computer as well"
    start_match_untouched
    expect_moves "red player" red "$red_start_x" "$red_start_y"
    expect_moves "blue player" blue "$blue_start_x" "$blue_start_y"
    step_escape_ends_the_match
}

# A decided match of two computers: "Set arena" for a quick one (two balls, medium friction,
# "First to 3": Tab to each row, Down to the item), both computers at Hard ("Set players": Space
# on each level). The match ends with its result over the arena, and Return plays it again.
step_first_to_3_of_two_computers() {
    window_click "$menu" "the menu"
    press "$key_arena"
    arena=$(window_wait "$title_arena") || fail "$key_arena opened no \"$title_arena\" window"
    window_expect_focus "$arena" "the arena dialog"
    press Tab Tab Down Tab Tab Tab Down Down Tab Tab Down Escape
    window_wait_gone "$arena" || fail "Escape left the arena dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the arena dialog"
    window_click "$menu" "the menu"
    press "$key_players"
    players=$(window_wait "$title_players") || fail "$key_players opened no \"$title_players\" window"
    window_expect_focus "$players" "the players dialog"
    press Tab Tab space Tab Tab space Escape
    window_wait_gone "$players" || fail "Escape left the players dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the players dialog"
    ok "\"Set arena\" chooses two balls, medium friction and \"First to 3\"; \"Set players\" two computers at Hard"

    start_match_untouched
    local winner started=$SECONDS deadline=$((SECONDS + 180))
    # A screenshot of this match's own: the last one may show an earlier match's result.
    take_shot
    until winner=$("$shotreader" result "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale"); do
        ((SECONDS <= deadline)) || fail "the \"First to 3\" match showed no result within 180 s"
        sleep 1
        take_shot
    done
    ok "the \"First to 3\" match of two computers ends after about $((SECONDS - started)) s with its result: $winner wins"
    expect_arena_still
    "$shotreader" result "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" >/dev/null ||
        fail "the result went away by itself"
    ok "play stops under the result"

    press Return
    local deadline=$((SECONDS + 10))
    while "$shotreader" result "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" >/dev/null; do
        ((SECONDS <= deadline)) || fail "Return left the result on the screen"
        sleep 0.3
        take_shot
    done
    window_wait_gone "$match" 1 && fail "Return closed the game window instead of playing again"
    expect_arena_moving "after \"Play again\""
    ok "Return on the result plays the match again"
    step_escape_ends_the_match

    # The arena as it was: one ball, no friction, an endless match.
    window_click "$menu" "the menu"
    press "$key_arena"
    arena=$(window_wait "$title_arena") || fail "$key_arena opened no \"$title_arena\" window"
    window_expect_focus "$arena" "the arena dialog"
    press Tab Tab Up Tab Tab Tab Up Up Tab Tab Up Escape
    window_wait_gone "$arena" || fail "Escape left the arena dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the arena dialog"
}

# A full-screen arena: each counter stands over its own half, blue's in the right one.
step_full_screen_counters() {
    window_click "$menu" "the menu"
    press "$key_arena"
    arena=$(window_wait "$title_arena") || fail "$key_arena opened no \"$title_arena\" window"
    window_expect_focus "$arena" "the arena dialog"
    press Tab Up Escape
    window_wait_gone "$arena" || fail "Escape left the arena dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the arena dialog"
    start_match_untouched
    local counters red_x blue_x width deadline=$((SECONDS + 15))
    width=$((win_w / scale))
    ((width > 640)) || fail "the full-screen arena is only $width pixels wide"
    until take_shot && counters=$("$shotreader" counters "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale"); do
        ((SECONDS <= deadline)) || fail "no counters at the top of the full-screen arena"
        sleep 0.3
    done
    read -r red_x blue_x <<<"$counters"
    ((red_x < width / 2 && blue_x > width / 2)) ||
        fail "in the $width-pixel arena the counters stand at x $red_x and $blue_x, not one over each half"
    ((blue_x - width * 3 / 4 <= 8 && width * 3 / 4 - blue_x <= 8)) ||
        fail "blue's counter at x $blue_x, not over the middle of the right half ($((width * 3 / 4)))"
    ok "in the $width-pixel full-screen arena red's counter stands at x $red_x, blue's at $blue_x, in the right half"
    step_escape_ends_the_match

    window_click "$menu" "the menu"
    press "$key_arena"
    arena=$(window_wait "$title_arena") || fail "$key_arena opened no \"$title_arena\" window"
    window_expect_focus "$arena" "the arena dialog"
    press Tab Down Escape
    window_wait_gone "$arena" || fail "Escape left the arena dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the arena dialog"
}

# Back in "Set players", both players go back to people, which the next start keeps.
step_people_play_again() {
    window_click "$menu" "the menu"
    press "$key_players"
    players=$(window_wait "$title_players") || fail "$key_players opened no \"$title_players\" window"
    window_expect_focus "$players" "the players dialog"
    # A human's level is hidden and takes no focus: the second Tab reaches player 2's type.
    press Tab space Tab space Escape
    window_wait_gone "$players" || fail "Escape left the players dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the players dialog"
    ok "Tab, Space, Tab and Space in \"Set players\" give both players back to people"
}

# "Set arena" keeps its rows for the next start (step_kept_formation_plays): Tab to "Start
# formation" and Up choose "Line" there.
step_formation_set_to_line() {
    window_click "$menu" "the menu"
    press "$key_arena"
    arena=$(window_wait "$title_arena") || fail "$key_arena opened no \"$title_arena\" window"
    window_expect_focus "$arena" "the arena dialog"
    # The dialog itself has the focus at first: the first Tab reaches "Screen size".
    press Tab Tab Tab Tab Up Escape
    window_wait_gone "$arena" || fail "Escape left the arena dialog open"
    menu=$(window_wait_back "$menu" "$title_menu") || fail "the menu did not come back after the arena dialog"
    ok "Tab to \"Start formation\" and Up choose \"Line\" in \"Set arena\""
}

# After a restart the match starts with the discs where the "Line" formation puts them.
step_kept_formation_plays() {
    local hue place x y
    start_match_untouched
    expect_background
    for hue in red green blue; do
        place=$("$shotreader" start "$hue" line) || fail "shotreader cannot tell where the $hue disc starts in a line"
        read -r x y <<<"$place"
        expect_sprite "$hue disc" "$hue" "$x" "$y"
    done
    ok "after a restart the match starts in the \"Line\" formation chosen before"
    step_escape_ends_the_match
}

step_quit_ends_with_0() {
    window_click "$menu" "the menu"
    press "$key_quit"
    wait_exit || fail "\"&Quit\" did not end the program"
    [ "$exit_status" = 0 ] || fail "\"&Quit\" ended the program with status $exit_status, expected 0"
    ok "\"&Quit\" ends the program with status 0"
}

step_f2_ends_with_1() {
    window_click "$menu" "the menu"
    press "$key_start"
    match=$(window_wait "$title_match" 15 "$menu") || fail "$key_start opened no game window"
    window_expect_focus "$match" "the game window"
    press F2
    wait_exit || fail "F2 did not end the program"
    [ "$exit_status" = 1 ] || fail "F2 ended the program with status $exit_status, expected 1"
    ok "F2 in a match ends the program with status 1"
}

# --- What the steps are made of ---------------------------------------------------------------

# Sets red_start_x, red_start_y, green_start_x (the ball), ..., blue_start_y: where a match in
# the untouched arena dialog's arena puts each disc in the window, as the game's own model says
# (shotreader start), so that the walk copies no place from the arena's code.
read_start_places() {
    local hue place
    for hue in red green blue; do
        place=$("$shotreader" start "$hue") || fail "shotreader cannot tell where the $hue disc starts"
        read -r "${hue}_start_x" "${hue}_start_y" <<<"$place"
    done
}

# Alt+S from the menu, and no key after it.
start_match_untouched() {
    window_click "$menu" "the menu"
    press "$key_start"
    match=$(window_wait "$title_match" 15 "$menu") || fail "$key_start opened no game window"
    window_expect_focus "$match" "the game window"
    read -r win_x win_y win_w win_h < <(window_geometry "$match")
}

# Waits up to 20 seconds, a screenshot at a time, for the disc of COLOUR to leave the place
# (X, Y) the match put it in, by more than a few pixels, with no key pressed.
expect_moves() {
    local name=$1 colour=$2 x=$3 y=$4 deadline=$((SECONDS + 20)) got='' got_x got_y
    while ((SECONDS <= deadline)); do
        sleep 0.3
        take_shot
        got=$(sprite_of "$colour")
        if [ -n "$got" ]; then
            read -r got_x got_y <<<"$got"
            if ((got_x - x > 4 || x - got_x > 4 || got_y - y > 4 || y - got_y > 4)); then
                ok "with no key pressed the $name moved from ($x, $y) to ($got_x, $got_y)"
                return 0
            fi
        fi
    done
    fail "the $name did not move from ($x, $y) with no key pressed (last seen at ${got:-nowhere})"
}

# With SDL's disk audio driver in place of a speaker: a new file for every match's sound.
start_game() {
    sound_file=$work/sound.raw
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$sound_file "$binary" >"$work/quabble.log" 2>&1 &
    game_pid=$!
}

# Waits up to 15 seconds for the program to end and sets exit_status. Not in a subshell: only
# this shell can reap its child.
wait_exit() {
    wait_until 15 process_ended "$game_pid" || return 1
    wait "$game_pid"
    exit_status=$?
    game_pid=
}

# The screen's bits a channel, as shotreader takes them.
screen_bits() {
    echo "$red_bits,$green_bits,$blue_bits"
}

# Prints the top-left corner "X Y" (in the window's own pixels) of the disc of COLOUR (red,
# green or blue) in the game window of the last screenshot, or nothing when there is none.
sprite_of() {
    "$shotreader" sprite "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" "$1"
}

# Within a pixel, as a place read off a screenshot is compared with one the window drew.
near() {
    local a=$1 b=$2
    ((a - b <= 1 && b - a <= 1))
}

expect_sprite() {
    local name=$1 colour=$2 want_x=$3 want_y=$4 got got_x got_y
    got=$(sprite_of "$colour")
    [ -n "$got" ] || fail "no $name sprite on the screen"
    read -r got_x got_y <<<"$got"
    if ! near "$got_x" "$want_x" || ! near "$got_y" "$want_y"; then
        fail "$name at ($got_x, $got_y), expected ($want_x, $want_y)"
    fi
    ok "$name at ($got_x, $got_y)"
    ((scale == 1)) || expect_sharp_disc "$name" "$got_x" "$got_y"
}

# The disc whose square has its top-left corner at (X, Y) in the window must be drawn at the
# screen's resolution, not blown up from its 32-pixel image.
expect_sharp_disc() {
    local name=$1 x=$2 y=$3 size=$((32 * scale)) counts differing total
    counts=$("$shotreader" sharp "$shot" $((win_x + x * scale)) $((win_y + y * scale)) "$size" "$scale")
    local status=$?
    read -r differing total <<<"$counts"
    ((status != 2)) || fail "shotreader could not measure the $name"
    ((status == 0)) ||
        fail "the $name is blown up from its 32-pixel image: only $differing of $total screen pixels differ from blocks of ${scale}x$scale"
    ok "the $name is drawn at the screen's resolution ($differing of $total screen pixels differ from blocks of ${scale}x$scale)"
}

# Waits up to 15 seconds for the first frames of the match, then checks that the background
# is the screen's nearest to 0xff010101 at points free of sprites, walls' posts and counters
# (in the window's own coordinates).
expect_background() {
    local points=("4 396" "320 40" "320 360" "636 200" "40 200" "600 200")
    local background point px py at=() levels painted deadline=$((SECONDS + 15))
    background=$("$shotreader" nearest "$(screen_bits)" 1 1 1)
    while :; do
        take_shot
        at=()
        for point in "${points[@]}"; do
            read -r px py <<<"$point"
            at+=("$((win_x + px * scale)),$((win_y + py * scale))")
        done
        levels=$("$shotreader" levels "$shot" "$(screen_bits)" "${at[@]}")
        painted=true
        [ "$(sort -u <<<"$levels")" = "$background" ] || painted=false
        $painted && [ -n "$(sprite_of red)" ] && break
        ((SECONDS <= deadline)) || break
        sleep 0.2
    done
    $painted || fail "background at (${points[*]}) in the window shows levels $(tr '\n' ';' <<<"$levels")on a $red_bits-$green_bits-$blue_bits screen; expected ($background), the nearest to 1, 1, 1 of 255, everywhere"
    ok "the background is uniform, levels ($background) of a $red_bits-$green_bits-$blue_bits screen, the nearest to 1, 1, 1 of 255, at ${#points[@]} points"
}

# Waits up to 20 seconds, a screenshot at a time, for the red player to move right of where
# the match put it by half a disc, after what the caller did (CAUSE: "W was pressed"); then
# checks that it went straight right.
expect_red_moves_right() {
    local cause=$1 half_disc=16
    local deadline=$((SECONDS + 20)) got='' got_x got_y
    while ((SECONDS <= deadline)); do
        sleep 0.3
        take_shot
        got=$(sprite_of red)
        if [ -n "$got" ]; then
            read -r got_x got_y <<<"$got"
            if ((got_x >= red_start_x + half_disc)); then
                near "$got_y" "$red_start_y" ||
                    fail "the red player went from y $red_start_y to y $got_y instead of straight right"
                ok "the red player moved right once $cause, to ($got_x, $got_y)"
                return 0
            fi
        fi
    done
    fail "the red player did not move right after $cause (last seen at ${got:-nowhere})"
}

# Sets red_heading and blue_heading, where the players face in the game window, in degrees,
# from a new screenshot.
read_headings() {
    take_shot
    red_heading=$("$shotreader" heading "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" red) ||
        fail "cannot read where the red player faces"
    blue_heading=$("$shotreader" heading "$shot" "$win_x" "$win_y" "$win_w" "$win_h" "$scale" blue) ||
        fail "cannot read where the blue player faces"
}

# The 18-degree steps from one heading to the next, fewer than twenty.
steps_between() {
    echo $(((((($2 - $1 + 360) % 360) + 9) / 18) % 20))
}

# Waits up to 10 seconds for two screenshots half a second apart to be the same.
expect_arena_still() {
    local before="$work/before-still.png" deadline=$((SECONDS + 10))
    take_shot
    while :; do
        cp "$shot" "$before"
        sleep 0.5
        take_shot
        "$shotreader" same "$before" "$shot" && return 0
        ((SECONDS <= deadline)) || fail "the arena keeps moving"
    done
}

# Waits up to 10 seconds for two screenshots 0.3 seconds apart to differ.
expect_arena_moving() {
    local before="$work/before-moving.png" deadline=$((SECONDS + 10))
    take_shot
    while :; do
        cp "$shot" "$before"
        sleep 0.3
        take_shot
        "$shotreader" same "$before" "$shot" || return 0
        ((SECONDS <= deadline)) || fail "nothing moves in the arena $1"
    done
}

# Waits up to 10 seconds for the screen to settle, presses Tab and waits up to 10 seconds for
# the focus mark to appear: a frame with a black outer band and a white line inside.
expect_focus_mark() {
    local before="$work/before-tab.png" mark status deadline=$((SECONDS + 10))
    # What Tab changes is told from a screen that has finished drawing the window.
    take_shot
    cp "$shot" "$before"
    while :; do
        sleep 0.2
        take_shot
        "$shotreader" same "$before" "$shot" && break
        ((SECONDS <= deadline)) || fail "the screen keeps changing before Tab"
        cp "$shot" "$before"
    done
    deadline=$((SECONDS + 10))
    press Tab
    while :; do
        sleep 0.2
        take_shot
        mark=$("$shotreader" focusmark "$before" "$shot" "$(screen_bits)" "$scale")
        status=$?
        ((status != 2)) || fail "shotreader could not compare the screens before and after Tab"
        [ -z "$mark" ] || break
        ((SECONDS <= deadline)) || fail "Tab drew no focus mark: nothing on the screen turned black"
    done
    local w h x y
    read -r w h x y <<<"$mark"
    ((status == 0)) ||
        fail "Tab turned ${w}x$h screen pixels at ($x, $y) black, but that is no focus mark: no white line inside its corner"
    ok "Tab marks the focused button: a ${w}x$h frame at ($x, $y), black outside, white inside"
}
