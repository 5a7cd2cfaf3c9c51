#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root (no root rights
# needed) and checks the installed layout: the unpacked usr/bin/nutrova, run
# offscreen with its own HOME, creates its database in the per-user data folder
# and not in the unpacked tree, and finds its help contents and its flash folder;
# the launcher entry and the AppStream metadata validate, and lintian reports no
# error. Run by test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "package test: FAIL: $*" >&2
    exit 1
}

deb="$(scripts/package.sh | tail -n 1)"
[ -f "$deb" ] || fail "no package was written"
echo "package test: $deb"

# The physical path: the program names its folders with symbolic links resolved.
work="$(cd "$(mktemp -d)" && pwd -P)"
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

root="$work/root"
home="$work/home"
mkdir -p "$root" "$home/data" "$home/config" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
dpkg-deb -x "$deb" "$root"
(cd "$root" && find . | sort) > "$work/before"

app_id=org.nutrova.Nutrova
exe="$root/usr/bin/nutrova"
[ -x "$exe" ] || fail "usr/bin/nutrova is missing"

HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="nutrova.folders.info=true" \
    QT_MESSAGE_PATTERN="%{message}" \
    "$exe" > "$work/log" 2>&1 &
pid=$!

database="$home/data/Nutrova/Nutrova/Nutrova.mdb"
for _ in $(seq 1 300); do
    [ -f "$database" ] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/log" >&2; fail "the program stopped"; }
    sleep 0.1
done
[ -f "$database" ] || { cat "$work/log" >&2; fail "no database in the per-user data folder"; }
# Let the first run finish writing the reference data, then end it.
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$work/log" >&2; fail "the program stopped"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

[ "$(head -c 15 "$database")" = "SQLite format 3" ] || fail "$database is no SQLite file"
(cd "$root" && find . | sort) > "$work/after"
diff -u "$work/before" "$work/after" >&2 || fail "the program wrote into the unpacked tree"

grep -qxF "help contents: $root/usr/share/nutrova/help/index.html (found)" "$work/log" \
    || { cat "$work/log" >&2; fail "the help contents were not found"; }
grep -qxF "flash folder: $root/usr/share/nutrova/flash (found)" "$work/log" \
    || { cat "$work/log" >&2; fail "the flash folder was not found"; }

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" \
    || fail "the launcher entry does not validate"
grep -qx "Icon=$app_id" "$root/usr/share/applications/$app_id.desktop" \
    && [ -f "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] \
    || fail "the launcher entry's icon is missing"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "the AppStream metadata do not validate"
lintian --fail-on error "$deb" \
    || fail "lintian reports errors"

echo "package test: passed"
