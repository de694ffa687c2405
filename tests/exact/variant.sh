# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that compare this machine's build with a variant of it (another
# compiler's flags, or the Windows build under Wine).

# exact_variant_start NAME USAGE: with $variant, $wine and $allow_missing set, ends the script
# with 77 (absent and --allow-missing given) or 1 when the variant is absent; sets work, a
# scratch folder, and under Wine a prefix of its own for the variant.
exact_variant_start() {
    local name=$1 usage=$2
    if [ ! -f "$variant" ]; then
        if $allow_missing; then
            echo "SKIP: no $variant (scripts/windows.sh builds it)"
            exit 77
        fi
        echo "FAIL: no $variant"
        exit 1
    fi

    if $wine; then
        # shellcheck source=SCRIPTDIR/../../scripts/sessions/wine.sh
        source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/sessions/wine.sh"
        local rest=("$variant")
        $allow_missing && rest+=(--allow-missing)
        wine_test_start "$name" "$usage" "scripts/windows.sh builds it" "${rest[@]}"
        work=$WINE_TEST_WORK
        wine_make_prefix "$work/prefix" || {
            cat "$work/prefix.log" 2>/dev/null
            echo "FAIL: Wine cannot set up a prefix"
            exit 1
        }
    else
        work=$(mktemp -d "${TMPDIR:-/tmp}/quabble-$name.XXXXXX")
        trap 'rm -rf "$work"' EXIT
    fi
}
