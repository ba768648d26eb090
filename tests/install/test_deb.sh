#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and checks what a desktop needs of it; then installs it on this machine
# with apt-get, as a teacher would, starts the installed program from its
# launcher on a virtual screen until its menu window shows the menu, and
# removes it again. Where apt-get cannot install (not root, or a package of
# that name already installed here, which the test leaves alone), the
# unpacked program is started instead and the test says so.
#
#   test_deb.sh <build folder> <source folder>
set -uo pipefail

build=$(readlink -f "$1")
src=$(readlink -f "$2")
work=$(mktemp -d)
failures=0
app_pid=
installed=
source "$(dirname "$0")/../support/virtual_screen.sh"

remove_package() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 remove --purge -y -qq orbalis >"$work/remove.log" 2>&1
}

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  virtual_screen_stop
  [ -n "$installed" ] && remove_package
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
check() {  # check <description> <command...>
  local what=$1; shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}

# ------------------------------------------------------------------ package
# Into a folder of its own, so that a package lying in the build folder is
# neither used nor overwritten.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
debs=("$work"/pkg/orbalis_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  ls -l "$work/pkg"
  echo "FAIL: one orbalis_*.deb expected"
  exit 1
fi
deb=${debs[0]}
ok "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = orbalis
check "section" test "$(field Section)" = education
check "maintainer" grep -q '<.*@.*>' <<<"$(field Maintainer)"

# The dependencies: the ones opened at run time, named by hand, and those
# computed from the linked libraries of the program and of the clip modules.
depends=$(field Depends)
echo "Depends: $depends"
for p in libsdl2-mixer-2.0-0 timgm6mb-soundfont fonts-liberation2 libqt6widgets6 libavcodec libavformat libswscale libxvidcore; do
  check "depends on $p" grep -Eq "(^|, )$p[0-9a-z.-]*( |,|$)" <<<"$depends"
done
# Each dependency is a package this machine has, at a version that satisfies it.
IFS=',' read -ra deps <<<"$depends"
for d in "${deps[@]}"; do
  d=$(sed 's/^ *//; s/ *$//' <<<"$d")
  name=${d%% *}
  have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || { fail "dependency $name is not installed here"; continue; }
  if [[ $d =~ \(([<>=]+)\ *([^\)]+)\) ]]; then
    op=${BASH_REMATCH[1]}; want=${BASH_REMATCH[2]}
    case $op in '>=') op=ge ;; '<=') op=le ;; '>>') op=gt ;; '<<') op=lt ;; '=') op=eq ;; esac
    dpkg --compare-versions "$have" "$op" "$want" || fail "dependency $d: version $have here"
  fi
done

# ------------------------------------------------------------------ files
root=$work/root
dpkg-deb -x "$deb" "$root"
app=$root/usr/lib/orbalis

check "launcher on the PATH" test -x "$root/usr/bin/orbalis"
check "executable" test -x "$app/Orbalis"
check "clip module" test -f "$app/modules/orbalis_clip.so"
check "clip module links the codec libraries" grep -q 'libavcodec' <<<"$(readelf -d "$app/modules/orbalis_clip.so")"
check "small clip module" test -f "$app/modules/orbalis_mpeg4.so"
check "small clip module links its decoder only" \
  bash -c '! grep -q libav <<<"$1" && grep -q libxvidcore <<<"$1"' _ "$(readelf -d "$app/modules/orbalis_mpeg4.so")"
# The modules are private: nothing asks the system's library cache about them.
check "no maintainer scripts (no ldconfig for private modules)" \
  bash -c '! dpkg-deb -I "$1" postinst >/dev/null 2>&1 && ! dpkg-deb -I "$1" postrm >/dev/null 2>&1' _ "$deb"
# Debian's hardening: bound now, read-only relocations, position-independent, fortified.
for elf in "$app/Orbalis" "$app"/modules/*.so; do
  dyn=$(readelf -d "$elf")
  check "$(basename "$elf"): bind now" grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dyn"
  check "$(basename "$elf"): relro" grep -q GNU_RELRO <<<"$(readelf -lW "$elf")"
done
check "Orbalis: position-independent" grep -q 'DYN' <<<"$(readelf -h "$app/Orbalis")"
check "Orbalis: fortified functions" grep -q '_chk@' <<<"$(readelf -sW --dyn-syms "$app/Orbalis")"
check "Orbalis: stack protector" grep -q '__stack_chk_fail' <<<"$(readelf -sW --dyn-syms "$app/Orbalis")"

# The whole data folder, file for file.
(cd "$src/data" && find . -type f | LC_ALL=C sort) >"$work/data.list"
(cd "$app" && find . -type f ! -name Orbalis ! -path ./modules/orbalis_clip.so ! -path ./modules/orbalis_mpeg4.so | LC_ALL=C sort) >"$work/installed.list"
if diff -u "$work/data.list" "$work/installed.list" >"$work/data.diff"; then
  ok "data folder beside the executable ($(wc -l <"$work/data.list") files)"
else
  head -20 "$work/data.diff"
  fail "data folder differs from data/"
fi
check "data files identical" cmp -s "$src/data/Sommaire/sommaire.gif" "$app/Sommaire/sommaire.gif"

desktops=("$root"/usr/share/applications/*.desktop)
desktop=${desktops[0]}
if [ ${#desktops[@]} -eq 1 ] && [ -f "$desktop" ]; then
  check "desktop entry valid" desktop-file-validate "$desktop"
  check "desktop entry starts the launcher" grep -qx 'Exec=orbalis' "$desktop"
  check "desktop entry icon" grep -qx 'Icon=orbalis' "$desktop"
  check "desktop entry categories" grep -Eq '^Categories=Education;Geography;' "$desktop"
  check "desktop entry French comment" grep -q '^Comment\[fr\]=.*Union européenne' "$desktop"
else
  fail "one desktop entry expected in usr/share/applications"
fi

metas=("$root"/usr/share/metainfo/*.metainfo.xml)
meta=${metas[0]}
if [ ${#metas[@]} -eq 1 ] && [ -f "$meta" ]; then
  # Its web addresses are the build's settings; whether they answer is not
  # the package's business.
  if appstreamcli validate --no-net --explain "$meta" >"$work/meta.log" 2>&1; then
    ok "metainfo valid"
  else
    cat "$work/meta.log"
    fail "metainfo valid"
  fi
  check "metainfo names the desktop entry" grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$meta"
  check "metainfo in French" grep -q '<p xml:lang="fr">' "$meta"
else
  fail "one metainfo file expected in usr/share/metainfo"
fi

icons=$root/usr/share/icons/hicolor
check "scalable icon" grep -q '<svg' "$icons/scalable/apps/orbalis.svg"
for s in 16 22 24 32 48 64 128 256; do
  png=$icons/${s}x${s}/apps/orbalis.png
  check "icon ${s}x${s}" test "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" = "PNG ${s}x${s}"
done

man=$root/usr/share/man/man6/orbalis.6.gz
check "man page renders" grep -q 'orbalis' <<<"$(MANWIDTH=80 man -l "$man" 2>/dev/null | grep -A1 '^NAME')"
check "French man page renders" grep -q 'Union européenne' \
  <<<"$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$root/usr/share/man/fr/man6/orbalis.6.gz" 2>/dev/null | grep -A1 '^NOM')"

# ------------------------------------------------------------------ Debian documentation
doc=$root/usr/share/doc/orbalis
check "changelog.gz" bash -c 'zcat "$1" | head -1 | grep -q "^orbalis ($2)"' _ "$doc/changelog.gz" "$(field Version)"
copyright=$doc/copyright
check "copyright in the machine-readable format" grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
# Every shipped file of the data folder, the stored pictures and the icons is
# matched by a Files stanza of the records (besides the catch-all of the code),
# and every licence named has its paragraph.
if python3 - "$copyright" "$src" >"$work/copyright.log" 2>&1 <<'PY'
import fnmatch, os, re, subprocess, sys
text = open(sys.argv[1], encoding='utf-8').read()
src = sys.argv[2]
stanzas = [s for s in text.split('\n\n') if s.strip()]
files, licences, paragraphs = [], set(), set()
for s in stanzas:
    fields = re.findall(r'^([A-Za-z-]+):(.*(?:\n .*)*)', s, re.M)
    d = {k: v for k, v in fields}
    if 'Files' in d:
        pats = d['Files'].split()
        if pats != ['*']:
            files.append(pats)
        licences.update(x.strip() for x in re.split(r' and | or ', d['License'].split('\n')[0]))
    elif 'License' in d:
        paragraphs.add(d['License'].split('\n')[0].strip())
missing = sorted(licences - paragraphs)
listed = subprocess.run(['git', '-C', src, 'ls-files', '-z', 'data', 'src/*/images', 'packaging/icons'],
                        capture_output=True, text=True, check=True).stdout.split('\0')
uncovered = [f for f in listed if f and not any(fnmatch.fnmatch(f, p) for pats in files for p in pats)]
for m in missing: print('no License paragraph for', m)
for u in uncovered: print('not covered:', u)
sys.exit(1 if missing or uncovered else 0)
PY
then ok "copyright covers every shipped data file, each licence with its text"; else cat "$work/copyright.log"; fail "copyright coverage"; fi

# ------------------------------------------------------------------ lintian
# No error or warning besides the overrides the package carries and justifies.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
  lintian_status=$?
  grep -E '^[EW]: ' "$work/lintian.log"
  check "lintian: no error, no warning" test "$lintian_status" -eq 0
else
  fail "lintian is not installed (scripts/install-deps.sh)"
fi
if command -v appstreamcli >/dev/null; then
  check "metainfo valid, pedantic" appstreamcli validate --pedantic --no-net "$meta"
fi

# ------------------------------------------------------------------ install
# apt-get resolves the dependencies against this machine's packages, as on a
# teacher's computer; the package is removed again at the end.
launcher=$root/usr/bin/orbalis
running_app=$app
# Two runs of this test on one machine take turns from here to the removal.
exec 8>/tmp/orbalis-install-test.lock
flock -w 600 8 || echo "note: another run kept the install lock; going on"
if [ "$(id -u)" -ne 0 ]; then
  echo "note: not root, apt-get install skipped; the unpacked program is started"
elif dpkg-query -W -f='${Status}' orbalis 2>/dev/null | grep -q 'install ok installed'; then
  echo "note: a package orbalis is already installed here and left alone; the unpacked program is started"
else
  if DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "$deb" \
      >"$work/install.log" 2>&1; then
    installed=1
    ok "apt-get install ./$(basename "$deb")"
    check "installed: launcher on the PATH" test "$(command -v orbalis)" = /usr/bin/orbalis
    check "installed: dpkg knows its files" grep -qx /usr/lib/orbalis/Orbalis <<<"$(dpkg -L orbalis)"
    launcher=/usr/bin/orbalis
    running_app=/usr/lib/orbalis
  else
    cat "$work/install.log"
    fail "apt-get install ./$(basename "$deb")"
  fi
fi

# ------------------------------------------------------------------ start
# A virtual screen of our own: the server picks its display, the cookie in
# $work keeps other clients out.
if ! virtual_screen_start "$work"; then
  echo "FAIL: no virtual screen of our own could be started"
  exit 1
fi

(cd / && exec env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$launcher") >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orbalis$' 2>/dev/null | head -1)
if [ -z "$window" ]; then
  cat "$work/app.log"
  fail "menu window shown"
else
  ok "menu window shown"
  # The desktop ties the window to its launcher and shows its icon.
  props=$(xprop -id "$window" WM_CLASS _NET_WM_ICON 2>/dev/null | head -c 400)
  app_id=$(basename "$desktop" .desktop)
  check "WM_CLASS instance is the desktop id ($app_id)" grep -q "^WM_CLASS(STRING) = \"$app_id\"" <<<"$props"
  check "StartupWMClass agrees" grep -qx "StartupWMClass=$app_id" "$desktop"
  check "window icon set" grep -q '^_NET_WM_ICON(CARDINAL)' <<<"$props"
  exe=$(readlink "/proc/$app_pid/exe" 2>/dev/null)
  check "the program started is the one running ($exe)" test "$exe" = "$running_app/Orbalis"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  check "menu window 640x480 (${WIDTH}x${HEIGHT})" test "${WIDTH}x${HEIGHT}" = 640x480
  # The menu picture came from the unpacked data folder: its title band
  # (above the tiles) is on the screen as in the file. A few polls: the first
  # frame may not be painted yet.
  same=
  for _ in $(seq 40); do
    import -window root -crop "640x44+$X+$Y" +repage "$work/shot.png" 2>/dev/null
    convert "$src/data/Sommaire/sommaire.gif[0]" -crop 640x44+0+0 +repage "$work/band.png"
    diff_pixels=$(compare -metric AE -fuzz 8% "$work/shot.png" "$work/band.png" null: 2>&1)
    if [ "${diff_pixels%%.*}" -lt 200 ] 2>/dev/null; then same=1; break; fi
    sleep 0.25
  done
  check "menu picture painted (differing pixels: $diff_pixels)" test -n "$same"
fi

# ------------------------------------------------------------------ remove
if [ -n "$installed" ]; then
  kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  app_pid=
  if remove_package; then
    installed=
    ok "apt-get remove --purge orbalis"
    check "removed: no launcher left" test ! -e /usr/bin/orbalis
    check "removed: no program folder left" test ! -e /usr/lib/orbalis
    check "removed: no desktop entry left" test ! -e "/usr/share/applications/$(basename "$desktop")"
  else
    cat "$work/remove.log"
    fail "apt-get remove --purge orbalis"
  fi
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
