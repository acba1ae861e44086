#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop will see there: the
# programs and their data, a valid desktop entry, icons of every size and the IG1 file type.
# With "deb", builds the Debian package instead and checks its files and dependencies.
# Usage: install_test.sh BUILD_DIR [deb]
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

png_size() {  # width of a PNG from its header
    od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'
}

if [ "${2:-}" = deb ]; then
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null) ||
        fail "cpack -G DEB"
    deb=$(ls "$work"/kestrow_*.deb) || fail "no package made"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libqt6printsupport6 libqt6multimedia6 libqt6svg6 \
                  fonts-noto-cjk qt6-translations-l10n; do
        grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
    done
    contents=$(dpkg-deb -c "$deb")
    for file in ./usr/bin/kestrow ./usr/bin/kestrow-tool ./usr/bin/Game1 ./usr/bin/kestrow-poke \
                ./usr/share/kestrow/Goban.jpg ./usr/lib/kestrow/libkestrow_sound.so \
                ./usr/share/applications/kestrow.desktop ./usr/share/mime/packages/kestrow.xml \
                ./usr/share/icons/hicolor/scalable/apps/kestrow.svg; do
        grep -q " $file\$" <<<"$contents" || fail "package lacks $file"
    done
    echo "package $(basename "$deb"): Depends: $depends"
    exit 0
fi

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
share=$prefix/share
for file in bin/kestrow bin/kestrow-tool bin/Game1 bin/kestrow-poke lib/kestrow/libkestrow_sound.so \
            share/kestrow/Goban.jpg share/kestrow/Stone1.Wav \
            share/kestrow/KestrowHelp.html share/applications/kestrow.desktop \
            share/mime/packages/kestrow.xml share/icons/hicolor/scalable/apps/kestrow.svg; do
    [ -s "$prefix/$file" ] || fail "$file not installed"
done
[ -x "$prefix/bin/kestrow" ] && [ -x "$prefix/bin/kestrow-tool" ] && [ -x "$prefix/bin/Game1" ] &&
    [ -x "$prefix/bin/kestrow-poke" ] ||
    fail "programs not executable"
[ "$("$prefix/bin/kestrow-tool" version)" = "Kestrow Ver1.54" ] || fail "installed kestrow-tool"

for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/kestrow.png
    [ -s "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$icon")" = "$size" ] || fail "${size}x${size} icon is $(png_size "$icon") wide"
done

entry=$share/applications/kestrow.desktop
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is not installed: the entry is not validated"
fi
grep -qx 'Exec=kestrow %F' "$entry" || fail "Exec line"
grep -qx 'Categories=Game;BoardGame;' "$entry" || fail "Categories line"
grep -qx 'Name\[ja\]=ケストロウ' "$entry" || fail "Japanese name"
mime_line=$(grep '^MimeType=' "$entry")
for type in application/x-go-sgf application/x-go-ig1; do
    grep -q "$type;" <<<"$mime_line" || fail "entry does not open $type"
done

if command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime" >"$work/mime.log" 2>&1 ||
        { cat "$work/mime.log"; fail "update-mime-database"; }
    grep -qx 'application/x-go-ig1' "$share/mime/types" || fail "IG1 type not compiled"
    grep -q '^50:application/x-go-ig1:\*\.ig1$' "$share/mime/globs2" || fail "IG1 glob not compiled"
else
    echo "update-mime-database is not installed: the file type is not compiled"
fi
echo "installed and checked in $prefix"
