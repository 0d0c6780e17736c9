# Which Wine prefix a run uses, for which locale, display scale and architecture; the build that runs on this
# machine; the Wine loader and the environment every Wine program gets. Sourced by scripts/wine-env.sh.

# The code page follows the locale: zh_CN.UTF-8 gives 936 (GBK). Another locale (VORNEX_LOCALE), another
# display scale (VORNEX_DPI, dots per inch) or a 64-bit Windows (VORNEX_WINE_ARCH=win64) gets a prefix of its
# own, since a prefix's session keeps the code page and the scale it started with, and a prefix is made for
# one architecture.
vornex_locale=${VORNEX_LOCALE:-zh_CN.UTF-8}
vornex_dpi=${VORNEX_DPI:-96}

# Whether this machine runs 32-bit Linux programs, and so Wine's 32-bit loader. Some virtual machines run
# 64-bit user code only: there the launcher and its tests run as the 64-bit build of the same sources, in a
# 64-bit prefix (the 64-bit build's test preset sets VORNEX_WINE_ARCH=win64).
vornex_runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }
if [ -z "${VORNEX_WINE_ARCH:-}" ]; then
  if vornex_runs_32bit; then VORNEX_WINE_ARCH=win32; else VORNEX_WINE_ARCH=win64; fi
fi
# The build that runs here: its CMake preset and folder.
if vornex_runs_32bit; then vornex_preset=windows; else vornex_preset=windows64; fi

default_prefix=$root/build/wineprefix
[ "$vornex_locale" = zh_CN.UTF-8 ] || default_prefix+=-${vornex_locale%%.*}
[ "$vornex_dpi" = 96 ] || default_prefix+=-dpi$vornex_dpi
[ "$VORNEX_WINE_ARCH" = win32 ] || default_prefix+=-win64
export WINEPREFIX="${VORNEX_WINEPREFIX:-$default_prefix}"
export WINEARCH=$VORNEX_WINE_ARCH WINEDEBUG=-all LC_ALL=$vornex_locale
# The loader. A 64-bit prefix is WoW64, as 64-bit Windows is: 32-bit programs run beside 64-bit ones (the
# 64-bit stand-in client). Its 64-bit loader runs 64-bit programs and hands 32-bit ones to the 32-bit one;
# Debian's "wine" command would take the 32-bit loader for everything whenever it is installed. Programs that
# Wine starts in turn find their loader through WINELOADER.
if [ "$VORNEX_WINE_ARCH" = win64 ]; then
  vornex_wine=/usr/lib/wine/wine64
  export WINELOADER=$vornex_wine
else
  vornex_wine=wine
fi
# No Mono or Gecko installers: the launcher needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
