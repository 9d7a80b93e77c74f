#!/bin/bash
# Japanese input by hand, repeated by a script: Kelvara beside a plain Qt
# text box, both typed into through fcitx5 with mozc on a private X server
# and D-Bus session, the keys sent with xdotool. Each case starts each box
# afresh on the same text; after it the script prints what the box holds
# (copied to the clipboard) and keeps a screenshot.
#
#   scripts/ime-check.sh [path/to/kelvara]      (default: build/kelvara)
#
# Needs the Debian packages xvfb, dbus-x11, openbox, xdotool, xclip, imagemagick,
# fcitx5, fcitx5-mozc, fcitx5-frontend-qt6, qt6-base-dev, g++ and pkg-config.
# fcitx5 and mozc do not run for root: run it as yourself. Started as root,
# it runs itself as $IME_CHECK_USER (created when missing, default
# kelvara-ime). Settings live in a scratch folder; your own are not touched.
# Environment: IME_CHECK_DISPLAY (default :92), IME_CHECK_KEEP=1 to keep the
# scratch folder (screenshots, logs).
set -u

here="$(cd "$(dirname "$0")/.." && pwd)"
kelvara="$(realpath "${1:-$here/build/kelvara}")"
display="${IME_CHECK_DISPLAY:-:92}"

if [ "$(id -u)" = 0 ]; then
    user="${IME_CHECK_USER:-kelvara-ime}"
    id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
    copy="$(runuser -u "$user" -- mktemp -d)"
    cp "$0" "$kelvara" "$copy/"
    chmod -R a+rX "$copy"
    exec runuser -u "$user" -- env IME_CHECK_DISPLAY="$display" \
        IME_CHECK_KEEP="${IME_CHECK_KEEP:-}" bash "$copy/$(basename "$0")" "$copy/$(basename "$kelvara")"
fi

for tool in Xvfb dbus-launch openbox xdotool xclip import fcitx5 fcitx5-remote g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
[ -x "$kelvara" ] || { echo "no Kelvara at $kelvara" >&2; exit 2; }

work="$(mktemp -d)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" LANG=ja_JP.UTF-8 LC_ALL=C.UTF-8
export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx GTK_IM_MODULE=fcitx
mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    if [ -n "${IME_CHECK_KEEP:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap finish EXIT

# mozc the only input method besides the keyboard, active from the start.
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'EOF'
[Behavior]
ActiveByDefault=True
ShareInputState=No
EOF

# The plain Qt text box.
cat >"$work/plainbox.cpp" <<'EOF'
#include <QApplication>
#include <QPlainTextEdit>
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPlainTextEdit box;
    box.setWindowTitle(QStringLiteral("plain Qt box"));
    box.setPlainText(QString::fromUtf8(argv[1]));
    box.resize(700, 300);
    box.show();
    return app.exec();
}
EOF
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -o "$work/plainbox" "$work/plainbox.cpp" $(pkg-config --cflags --libs Qt6Widgets) ||
    { echo "cannot build the plain box" >&2; exit 2; }

Xvfb "$display" -screen 0 1600x1000x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
sleep 1
eval "$(dbus-launch --sh-syntax)"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
fcitx5 --disable=wayland,kimpanel,notificationitem -r >"$work/fcitx5.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do fcitx5-remote >/dev/null 2>&1 && break; sleep 0.2; done
fcitx5-remote >/dev/null 2>&1 || { echo "fcitx5 did not start: $(tail -5 "$work/fcitx5.log")" >&2; exit 1; }

start_text=$'一行目\n日本語\nです'
printf '%s' "$start_text" >"$work/start.txt"

window_of() { # the first visible window whose title matches
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 | grep . && return
        sleep 0.2
    done
    return 1
}
keys() { xdotool key --delay 150 "$@"; sleep 1; }
type_keys() { xdotool type --delay 150 "$1"; sleep 1; }

# Starts a box afresh on the start text, focused, mozc on, the caret at the
# start of line $2 (1-based).
box=""
start_box() { # kelvara|plain line
    if [ "$1" = kelvara ]; then
        cp "$work/start.txt" "$work/kelvara.txt"
        # Each start with settings and recovery folders of its own, so that
        # no start finds what the last one left.
        rm -rf "$work/kelvara-home"
        XDG_DATA_HOME="$work/kelvara-home/data" XDG_CONFIG_HOME="$work/kelvara-home/config" \
            "$kelvara" "$work/kelvara.txt" >>"$work/kelvara.log" 2>&1 &
        box_pid=$!
        box="$(window_of 'kelvara.txt')"
    else
        "$work/plainbox" "$start_text" >>"$work/plainbox.log" 2>&1 &
        box_pid=$!
        box="$(window_of 'plain Qt box')"
    fi
    [ -n "$box" ] || { echo "the $1 box did not show" >&2; exit 1; }
    xdotool windowactivate --sync "$box"
    sleep 1.5
    fcitx5-remote -o
    keys ctrl+Home
    for _ in $(seq 2 "$2"); do keys Down; done
}
# What the box holds, read through the clipboard as a person would copy it.
holds() {
    fcitx5-remote -c
    keys ctrl+a ctrl+c
    xclip -selection clipboard -o 2>/dev/null | sed ':a;N;$!ba;s/\r//g;s/\n/⏎/g'
}

case_no=0
run_case() { # title, function typing the case, line to start on
    case_no=$((case_no + 1))
    echo "== $case_no. $1"
    for which in kelvara plain; do
        start_box "$which" "$3"
        if "$2" "$which"; then
            sleep 1
            import -window root "$work/case$case_no-$which.png"
            printf '%-8s| %s\n' "$which" "$(holds)"
        else
            printf '%-8s| -\n' "$which"
        fi
        kill "$box_pid"
        wait "$box_pid" 2>/dev/null
    done
}

commit_then_undo() {
    type_keys nihongo
    keys space Return
    fcitx5-remote -c
    keys ctrl+z
}
reconvert_left_to_right() {
    keys Home shift+End Henkan
    keys space
    import -window root "$work/case$case_no-$1-converting.png"
    keys Return
}
reconvert_right_to_left() {
    keys End shift+Home Henkan
    keys space Return
}
undo_commit() {
    type_keys nihongo
    keys space Return ctrl+BackSpace
    keys Return
}
click_while_composing() {
    keys End
    type_keys nihongo
    # In the third line, past the line numbers (Kelvara's window is maximized).
    if [ "$1" = kelvara ]; then
        xdotool mousemove 90 122 click 1
    else
        eval "$(xdotool getwindowgeometry --shell "$box")"
        xdotool mousemove $((X + 6)) $((Y + 42)) click 1
    fi
    sleep 1
    type_keys kanji
    keys Return
}
date_while_composing() {
    [ "$1" = kelvara ] || return 1
    type_keys nihongo
    # The toolbar's date button ("日"), the window maximized.
    xdotool mousemove 355 54 click 1
    sleep 1
    type_keys ha
    keys Return
}

echo "fcitx5 $(fcitx5 --version 2>/dev/null | head -1); start text: ${start_text//$'\n'/⏎}"
run_case "line 3: nihongo Space Enter, then Ctrl+Z (expect the start text)" commit_then_undo 3
run_case "line 2 selected left to right (Home, Shift+End), Henkan, Space, Enter (expect line 2 reconverted, nothing else changed)" reconvert_left_to_right 2
run_case "line 2 selected right to left (End, Shift+Home), Henkan, Space, Enter (expect line 2 reconverted, nothing else changed)" reconvert_right_to_left 2
run_case "line 3 start: nihongo Space Enter, Ctrl+Backspace (undo commit), Enter (expect 日本語です: the word once)" undo_commit 3
run_case "end of line 1: nihongo, click on line 3, kanji Enter (expect 一行目にほんご, line 3 with 漢字 once)" click_while_composing 1
run_case "line 3: nihongo, the toolbar's date button, ha Enter (Kelvara only; expect the date kept)" date_while_composing 3
echo "screenshots and logs: $work"
