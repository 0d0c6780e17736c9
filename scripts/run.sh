#!/usr/bin/env bash
# Builds the launcher and opens it under Wine in a demo set-up: a sample client install (the stand-in
# client, its descriptor's id com.example.chat) and the launcher's settings file naming it.
# With a display that answers (VORNEX_DISPLAY, or else DISPLAY) the launcher opens there for you to use.
# Without one it runs on a private Xvfb, performs the typical run by itself (get the path, three launches,
# close all), prints what happened and saves screenshots. It says which build it runs: the 32-bit product, or
# where this machine runs no 32-bit programs the 64-bit build of the same sources.
your_display=${VORNEX_DISPLAY:-${DISPLAY:-}}
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" wine
if [ -n "$your_display" ] && ! xdpyinfo -display "$your_display" >/dev/null 2>&1; then
  echo "run: display $your_display does not answer; running the typical run on a private display instead"
  your_display=
fi
vornex_ensure_prefix

# The 32-bit build, or the 64-bit one of the same sources where this machine runs no 32-bit programs; the
# run says which.
build="build/$vornex_preset"
if [ "$vornex_preset" = windows ]; then
  which_build="the product, the 32-bit build ($build)"
else
  which_build="the 64-bit build of the same sources ($build), not the 32-bit product that users get (build/windows):"
  which_build+=" this machine runs no 32-bit programs"
fi
echo "run: $which_build"
cmake --preset "$vornex_preset" >/dev/null
cmake --build --preset "$vornex_preset" --target Vornex tavrik_standin typical_run

demo=build/demo
install="$demo/Tavrik"
mkdir -p "$install/META-INF/AIR"
cp "$build/Vornex.exe" "$demo/"
cp "$build/tests/standin/Tavrik.exe" "$install/"
# The client's own files and the launcher's settings are made once and then left to whoever changes them.
descriptor="$install/META-INF/AIR/application.xml"
write_descriptor() {
  printf '<?xml version="1.0" encoding="utf-8"?>\r\n<application>\r\n  <id>com.example.chat</id>\r\n  <filename>Tavrik</filename>\r\n</application>\r\n' >"$descriptor"
}
[ -f "$descriptor" ] || write_descriptor
install_windows=$("$vornex_wine" winepath -w "$root/$install" 2>/dev/null | tr -d '\r')'\'
# Wine keeps file names in the locale's UTF-8; the settings inside (section 编辑框内容, key 编辑框1) are GBK.
settings="$demo/配置勿删.ini"
[ -f "$settings" ] || printf '[\xb1\xe0\xbc\xad\xbf\xf2\xc4\xda\xc8\xdd]\r\n\xb1\xe0\xbc\xad\xbf\xf21=%s\r\n' "$install_windows" >"$settings"

if [ -n "$your_display" ]; then
  echo "Opening the launcher from $demo on $your_display; its path field names the demo client in $install."
  VORNEX_DISPLAY=$your_display exec scripts/wine-run.sh "$demo/Vornex.exe"
fi

# The typical run starts from the client's own descriptor and a launcher that has no settings yet.
write_descriptor
shots="$demo/screenshots"
rm -rf "$shots" && mkdir -p "$shots"
status=0
scripts/wine-run.sh "$build/demo/typical_run.exe" "$install_windows" "$("$vornex_wine" winepath -w "$root/$shots" 2>/dev/null | tr -d '\r')" |
  iconv -f GBK -t UTF-8 || status=$?
for bmp in "$shots"/*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
done
echo "The typical run used $which_build."
echo "Screenshots: $(ls "$shots"/*.png 2>/dev/null | tr '\n' ' ')"
exit "$status"
