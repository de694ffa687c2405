# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The parts of the end-to-end walk that do not depend on the display server: starting and
# ending the program, and reading a screenshot of a match. play.sh (X11) and wayland.sh source
# this file; nothing here runs on its own.
#
# The caller defines fail, ok, press (keys by their X keysym names) and take_shot (which sets
# "shot" to a screenshot of the whole screen, in any image format ImageMagick reads) and sets:
#   binary, work                          the program and the run's own directory
#   scale                                 the screen pixels a pixel of the program's (1 or 2)
#   red_bits green_bits blue_bits         the screen's bits a channel ("5 6 5", "8 8 8", ...)
#   win_x win_y win_w win_h               the game window's contents, in screen pixels
# It gets back game_pid and exit_status.
# shellcheck disable=SC2154,SC2034 # the variables above go between the caller and this file

start_game() {
    "$binary" >"$work/quabble.log" 2>&1 &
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

# Prints "R G B" for 8-bit components R G B: the levels of the screen's channels that show them
# best (each rounded to the nearest level), the way the screen shows the background's
# 0xff010101: exactly where it has a level for 1/255, the nearest colour elsewhere.
nearest_levels() {
    awk -v rgb="$*" -v bits="$red_bits $green_bits $blue_bits" 'BEGIN {
        split(rgb, c, " "); split(bits, n, " ")
        for (i = 1; i <= 3; ++i) printf "%d%s", int(c[i] * (2 ^ n[i] - 1) / 255 + 0.5), (i < 3 ? " " : "\n")
    }'
}

# Prints the colour of one pixel of the last screenshot as RRGGBB.
pixel() {
    convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#'
}

# Prints the colour of one pixel of the last screenshot as "R G B" in the screen's own levels.
# Read at 16 bits a channel, then rounded to the screen's: reading at 8 bits would truncate a
# 10-bit channel's level 4 (the nearest to 1/255) to 0.
pixel_levels() {
    convert "$shot" -crop "1x1+$1+$2" +repage -depth 16 txt:- | grep -o '#[0-9A-Fa-f]\{12\}' |
        awk -v bits="$red_bits $green_bits $blue_bits" '
        function hex(s, v, i) {
            v = 0
            for (i = 1; i <= length(s); ++i) v = v * 16 + index("0123456789ABCDEF", toupper(substr(s, i, 1))) - 1
            return v
        }
        {
            split(bits, n, " ")
            for (i = 1; i <= 3; ++i) printf "%d%s", int(hex(substr($0, 4 * i - 2, 4)) * (2 ^ n[i] - 1) / 65535 + 0.5), (i < 3 ? " " : "\n")
        }'
}

# Prints "FIRST LAST", in screen pixels, of the pixels of colour COLOUR (red, green or
# blue) on a line of the last screenshot: "row" from (X, Y) LENGTH pixels to the right, or
# "column" LENGTH pixels down.
# Prints nothing when there are none. The sprites shade from full colour at the rim to near
# black at the centre, so a pixel counts when its own channel is clearly up and the others
# are down.
colour_span() {
    local colour=$1 direction=$2 x=$3 y=$4 length=$5 crop
    if [ "$direction" = row ]; then
        crop="${length}x1+$x+$y"
    else
        crop="1x${length}+$x+$y"
    fi
    convert "$shot" -crop "$crop" +repage -depth 8 txt:- |
        awk -v want="$colour" -v dir="$direction" -v x0="$x" -v y0="$y" '
        function hex(s) { return (index(digits, substr(s, 1, 1)) - 1) * 16 + index(digits, substr(s, 2, 1)) - 1 }
        BEGIN { digits = "0123456789ABCDEF" }
        /^[0-9]/ && match($0, /#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/) {
            split($1, at, "[,:]")
            c = toupper(substr($0, RSTART + 1, 6))
            r = hex(substr(c, 1, 2)); g = hex(substr(c, 3, 2)); b = hex(substr(c, 5, 2))
            if (want == "red") hit = r >= 64 && g <= 32 && b <= 32
            else if (want == "green") hit = g >= 64 && r <= 32 && b <= 32
            else hit = b >= 64 && r <= 32 && g <= 32
            if (hit) {
                p = (dir == "row") ? at[1] + x0 : at[2] + y0
                if (first == "") first = p
                last = p
            }
        }
        END { if (first != "") print first, last }'
}

# Prints the top-left corner "X Y" (in the window's own coordinates, not screen pixels) of the
# 32-pixel sprite of COLOUR whose disc crosses window row ROW, or nothing when no such sprite
# is found.
sprite_at_row() {
    local colour=$1 row=$2 span first last left top disc=$((32 * scale))
    span=$(colour_span "$colour" row "$win_x" $((win_y + row * scale)) "$win_w")
    [ -n "$span" ] || return 0
    read -r first last <<<"$span"
    # The disc is symmetric about its centre, so the middle of any chord is the centre.
    left=$(((first + last - disc + 1) / 2 - win_x))
    span=$(colour_span "$colour" column $((win_x + left + disc / 2)) "$win_y" "$win_h")
    [ -n "$span" ] || return 0
    read -r first last <<<"$span"
    top=$(((first + last - disc + 1) / 2 - win_y))
    echo "$((left / scale)) $((top / scale))"
}

# Within a pixel: drawing truncates positions, so the blue player's y of 183.99999999999997
# shows at 183.
near() {
    local a=$1 b=$2
    ((a - b <= 1 && b - a <= 1))
}

expect_sprite() {
    local name=$1 colour=$2 want_x=$3 want_y=$4 got got_x got_y
    got=$(sprite_at_row "$colour" "$((want_y + 8))")
    [ -n "$got" ] || fail "no $name sprite on the screen"
    read -r got_x got_y <<<"$got"
    if ! near "$got_x" "$want_x" || ! near "$got_y" "$want_y"; then
        fail "$name at ($got_x, $got_y), expected ($want_x, $want_y)"
    fi
    ok "$name at ($got_x, $got_y)"
    ((scale == 1)) || expect_sharp_disc "$name" "$got_x" "$got_y"
}

# The disc whose square has its top-left corner at (X, Y) in the window must be drawn at the
# screen's resolution: the 32-pixel disc image blown up would show in blocks of scale x scale
# equal screen pixels, so the square is compared with itself sampled down to one pixel a
# block and up again. A sharp disc's shading changes from one screen pixel to the next.
expect_sharp_disc() {
    local name=$1 x=$2 y=$3 size=$((32 * scale)) differing
    convert "$shot" -crop "${size}x$size+$((win_x + x * scale))+$((win_y + y * scale))" +repage \
        "$work/disc.png" || fail "cannot cut the $name out of the screenshot"
    convert "$work/disc.png" -sample "$((100 / scale))%" -sample "$((100 * scale))%" "$work/blocks.png" ||
        fail "cannot sample the $name"
    # compare prints the count of differing pixels on standard error, and exits 1 when any differ.
    differing=$(compare -metric AE "$work/disc.png" "$work/blocks.png" null: 2>&1 | cut -d' ' -f1)
    [[ $differing =~ ^[0-9]+$ ]] || fail "compare could not measure the $name: $differing"
    ((differing >= size * size / 8)) ||
        fail "the $name is blown up from its 32-pixel image: only $differing of $((size * size)) screen pixels differ from blocks of ${scale}x$scale"
    ok "the $name is drawn at the screen's resolution ($differing of $((size * size)) screen pixels differ from blocks of ${scale}x$scale)"
}

# Waits up to 15 seconds for the first frames of the match, then checks that the background
# is the screen's nearest to 0xff010101 at points free of sprites, walls' posts and counters
# (in the window's own coordinates).
expect_background() {
    local points=("4 396" "320 40" "320 360" "636 200" "40 200" "600 200")
    local background point px py painted levels deadline=$((SECONDS + 15))
    background=$(nearest_levels 1 1 1)
    while :; do
        take_shot
        painted=true
        for point in "${points[@]}"; do
            read -r px py <<<"$point"
            [ "$(pixel_levels $((win_x + px * scale)) $((win_y + py * scale)))" = "$background" ] || painted=false
        done
        $painted && [ -n "$(sprite_at_row red 192)" ] && break
        ((SECONDS <= deadline)) || break
        sleep 0.2
    done
    for point in "${points[@]}"; do
        read -r px py <<<"$point"
        levels=$(pixel_levels $((win_x + px * scale)) $((win_y + py * scale)))
        [ "$levels" = "$background" ] ||
            fail "background at ($px, $py) is #$(pixel $((win_x + px * scale)) $((win_y + py * scale))), levels ($levels) of a $red_bits-$green_bits-$blue_bits screen; expected ($background), the nearest to 1, 1, 1 of 255"
    done
    ok "the background is uniform, levels ($background) of a $red_bits-$green_bits-$blue_bits screen, the nearest to 1, 1, 1 of 255, at ${#points[@]} points"
}

# Waits up to 20 seconds, a screenshot at a time, for the red player to move right of where
# the match put it, after the caller pressed W; then checks that it went straight right.
expect_red_moves_right() {
    local deadline=$((SECONDS + 20)) got='' got_x got_y
    while ((SECONDS <= deadline)); do
        sleep 0.3
        take_shot
        got=$(sprite_at_row red 192)
        if [ -n "$got" ]; then
            read -r got_x got_y <<<"$got"
            if ((got_x >= 160)); then
                near "$got_y" 184 || fail "the red player went from y 184 to y $got_y instead of straight right"
                ok "after W the red player moved right, to ($got_x, $got_y)"
                return 0
            fi
        fi
    done
    fail "the red player did not move right after W was pressed (last seen at ${got:-nowhere})"
}

# Tab in the menu, whose first view marks no button: the keyboard focus moves to the next
# button, which gets its focus mark, a frame with a black outer band of 2 pixels and a white
# line inside. Waits up to 10 seconds for the screen to change, then finds the frame as the box
# around the pixels that Tab turned black (Windows' style also moves a dotted focus frame of
# its own, which leaves no new black behind), and checks its corner at the screen's own levels:
# pure black and white are exact at every depth.
expect_focus_mark() {
    local before="$work/before-tab.png" box w h x y white deadline=$((SECONDS + 10))
    # What Tab changes is told from a screen that has finished drawing the window.
    take_shot
    cp "$shot" "$before"
    while :; do
        sleep 0.2
        take_shot
        compare -metric AE "$before" "$shot" null: >/dev/null 2>&1 && break
        ((SECONDS <= deadline)) || fail "the screen keeps changing before Tab"
        cp "$shot" "$before"
    done
    deadline=$((SECONDS + 10))
    press Tab
    while :; do
        sleep 0.2
        take_shot
        # White where Tab changed the pixel and it is now black; the box around them ("0x0+..."
        # when there are none).
        convert "$before" "$shot" -compose difference -composite -colorspace gray -threshold 0 \
            "$work/changed.png" &&
            convert "$shot" -fill red -opaque black -fill black +opaque red -fill white -opaque red \
                "$work/black.png" ||
            fail "cannot compare the screens before and after Tab"
        box=$(convert "$work/changed.png" "$work/black.png" -compose multiply -composite -format '%@' info: 2>/dev/null)
        [[ $box == 0x0+* ]] || break
        ((SECONDS <= deadline)) || fail "Tab drew no focus mark: nothing on the screen turned black"
    done
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "cannot read what Tab changed: $box"
    w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    white=$(pixel_levels $((x + 2 * scale)) $((y + 2 * scale)))
    ((w >= 40 * scale && h >= 16 * scale)) && [ "$white" = "$(nearest_levels 255 255 255)" ] ||
        fail "Tab turned ${w}x$h screen pixels at ($x, $y) black, but that is no focus mark: levels ($white) inside its corner"
    ok "Tab marks the focused button: a ${w}x$h frame at ($x, $y), black outside, white inside"
}
