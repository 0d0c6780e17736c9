# Shared by the scripts that run Wine: the prefix, the code page and the display. Source it.
root=${root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
# The code page follows the locale: zh_CN.UTF-8 gives 936 (GBK). Another locale (VORNEX_LOCALE) or another
# display scale (VORNEX_DPI, dots per inch) gets a prefix of its own, since a prefix's session keeps the code
# page and the scale it started with.
vornex_locale=${VORNEX_LOCALE:-zh_CN.UTF-8}
vornex_dpi=${VORNEX_DPI:-96}
default_prefix=$root/build/wineprefix
[ "$vornex_locale" = zh_CN.UTF-8 ] || default_prefix+=-${vornex_locale%%.*}
[ "$vornex_dpi" = 96 ] || default_prefix+=-dpi$vornex_dpi
export WINEPREFIX="${VORNEX_WINEPREFIX:-$default_prefix}"
export WINEARCH=win32 WINEDEBUG=-all LC_ALL=$vornex_locale
# No Mono or Gecko installers: the launcher needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
vornex_display_number=${VORNEX_DISPLAY_NUMBER:-77}

# Boots the prefix once, with Wine's virtual desktop (1024x768) so that focus, frames and screen
# coordinates are those of one real desktop.
vornex_ensure_prefix() {
  [ -f "$WINEPREFIX/.vornex-ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/.vornex-ready" ] && exit 0
    rm -rf "$WINEPREFIX"
    # The wineserver that wineboot starts must not inherit the lock.
    wineboot -i >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 9>&-
    # The desktop grows with the scale, so that the scaled windows fit as they do at 96 DPI.
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
        /d "$((1024 * vornex_dpi / 96))x$((768 * vornex_dpi / 96))" /f >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$vornex_dpi" /f >/dev/null 2>&1 9>&-
    vornex_link_chinese_fonts 9>&-
    wineserver -w
    touch "$WINEPREFIX/.vornex-ready"
  ) 9>"$WINEPREFIX.lock"
}

# English Windows links Chinese fonts into its UI fonts and knows the launcher's faces; Wine under an English
# locale does neither, so a prefix of that locale is given the same links (Chinese, Japanese and Traditional-
# Chinese locales find the Chinese font by themselves).
vornex_link_chinese_fonts() {
    case "$vornex_locale" in zh_* | ja_*) return 0 ;; esac
    local link='wqy-microhei.ttc,WenQuanYi Micro Hei'
    for face in Tahoma 'Microsoft Sans Serif' 'MS Shell Dlg' 'MS Shell Dlg 2' Arial 'Segoe UI'; do
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
            /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
    done
    for face in 仿宋 微软雅黑; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
    done
}

vornex_ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  export DISPLAY=":$vornex_display_number"
  (
    flock 9
    if ! pgrep -f "^Xvfb $DISPLAY " >/dev/null; then
      rm -f "/tmp/.X11-unix/X$vornex_display_number" "/tmp/.X$vornex_display_number-lock"
      # fd 9 is closed for Xvfb, or it would hold the lock for as long as it runs.
      nohup Xvfb "$DISPLAY" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 9>&- &
      for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$vornex_display_number" ] && break; sleep 0.1; done
    fi
  ) 9>"/tmp/vornex-xvfb-$vornex_display_number.lock"
}
