#!/usr/bin/env bash
# A real xterm under Xvfb: a window of 80 x 24 at start is asked for 25 rows
# (taken where xterm allows window operations); Alt+F arrives as ESC F
# while the program runs (meta sends escape), and after the end xterm's own
# mode is back: Alt+F types an 8-bit character again, or still sends ESC F
# where the user had xterm send it so.
# Usage: bash xterm.sh <suntally binary> <examples folder>
set -uo pipefail
for tool in xterm Xvfb xdotool script; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
bin=$(realpath "$1")
work=$(mktemp -d)
xvfb_pid="" xterm_pid=""
cleanup() {
    [[ -n $xterm_pid ]] && kill "$xterm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    local f
    for f in "$work"/*/xterm.log "$work"/xvfb.log; do
        [[ -s $f ]] && { echo "--- $f" >&2; tail -5 "$f" >&2; }
    done
    exit 1
}
# wait_file FILE [SECONDS]: until FILE exists and is not empty.
wait_file() {
    local i
    for ((i = 0; i < ${2:-10} * 20; i++)); do
        [[ -s $1 ]] && return 0
        sleep 0.05
    done
    return 1
}
# log_has FILE BYTES: whether FILE holds BYTES (printf escapes).
log_has() { grep -qF -- "$(printf "$2")" "$1"; }

mkdir "$work/run"
cp -r "$(realpath "$2")"/. "$work/run"/

# A display of the test's own: Xvfb writes its number when it is ready.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_file "$work/display" 10 || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# run_xterm META: the program in an xterm of 80 x 24 whose own
# metaSendsEscape is META; Alt+F pressed while the program runs and again
# after it has ended by SIGTERM. Leaves in.log, out.log and size-after in
# $work/META.
run_xterm() {
    local meta=$1 dir=$work/$1 i
    mkdir "$dir"
    # In the xterm: script logs what the terminal sends (in.log) and what
    # the program writes (out.log); the size is noted after the program.
    cat >"$dir/inner.sh" <<INNER
#!/usr/bin/env bash
bash -c 'echo \$\$ > "$dir/pid"; exec "$bin"'
stty size > "$dir/size-after"
echo ended > "$dir/ended"
sleep 30
INNER
    chmod +x "$dir/inner.sh"
    (cd "$work/run" && exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 xterm -geometry 80x24 \
        -xrm 'XTerm*allowWindowOps: true' -xrm "XTerm*metaSendsEscape: $meta" \
        -xrm 'XTerm*eightBitInput: true' \
        -e script -q -f -I "$dir/in.log" -O "$dir/out.log" -c "$dir/inner.sh") 2>"$dir/xterm.log" &
    xterm_pid=$!
    wait_file "$dir/pid" 20 || fail "the program did not start in xterm"
    for ((i = 0; i < 400; i++)); do
        log_has "$dir/out.log" 'INTRODUCTION TO SUNTALLY' && break
        sleep 0.05
    done
    log_has "$dir/out.log" 'INTRODUCTION TO SUNTALLY' || fail "no introduction: the window did not become 80 x 25"
    log_has "$dir/out.log" '\033[8;25;80t' || fail "the size was not asked for"

    # Keys go to the window under the pointer; a press the window missed
    # (not under the pointer yet) is pressed again.
    local window
    window=$(xdotool search --pid "$xterm_pid" | head -1)
    [[ -n $window ]] || window=$(xdotool search --class xterm | tail -1)
    [[ -n $window ]] || fail "no xterm window"
    press_alt_f() {  # until in.log has grown past $1
        local try
        for ((try = 0; try < 5; try++)); do
            xdotool mousemove --sync --window "$window" 40 40 2>/dev/null
            xdotool key alt+f
            for ((i = 0; i < 40; i++)); do
                (($(stat -c %s "$dir/in.log") > $1)) && return 0
                sleep 0.05
            done
        done
        return 1
    }
    press_alt_f "$(stat -c %s "$dir/in.log")" || fail "Alt+F did not reach the xterm"
    kill -TERM "$(cat "$dir/pid")"
    wait_file "$dir/ended" 20 || fail "the program did not end on SIGTERM"
    [[ $(cat "$dir/size-after") == "25 80" ]] || fail "size after the run: $(cat "$dir/size-after")"
    stat -c %s "$dir/in.log" > "$dir/end-offset"
    press_alt_f "$(cat "$dir/end-offset")" || fail "Alt+F did not reach the xterm after the end"
    kill "$xterm_pid" 2>/dev/null
    wait "$xterm_pid" 2>/dev/null
    xterm_pid=""
}

# xterm sends Alt as an 8-bit character: ESC F while the program runs,
# the 8-bit character again after the end.
run_xterm false
during=$(head -c "$(cat "$work/false/end-offset")" "$work/false/in.log")
after=$(tail -c +"$(($(cat "$work/false/end-offset") + 1))" "$work/false/in.log")
[[ $during == *$'\ef'* ]] || fail "Alt+F did not arrive as ESC F: $(printf %q "$during")"
[[ $after == *$'\303\246'* && $after != *$'\ef'* ]] ||
    fail "xterm's own Alt mode did not come back: $(printf %q "$after")"

# xterm already sends ESC: it still does after the end (the mode is put
# back as it was, not switched off).
run_xterm true
after=$(tail -c +"$(($(cat "$work/true/end-offset") + 1))" "$work/true/in.log")
[[ $after == *$'\ef'* ]] || fail "the user's meta-sends-escape was switched off at the end: $(printf %q "$after")"
echo PASS
