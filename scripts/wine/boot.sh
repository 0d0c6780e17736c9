# Booting the prefix that prefix.sh names, once and under a lock, with its desktop, scale, crash settings and
# font links. Sourced by scripts/wine-env.sh, after prefix.sh.

# Boots the prefix once, with Wine's virtual desktop (1024x768 at 96 DPI) so that focus, frames and screen
# coordinates are those of one real desktop. A program that faults gets no crash dialog, which nobody
# would close: Wine's debugger writes the backtrace into the program's output and ends it. A prefix made
# by an older form of this function is made anew.
vornex_prefix_form=2
vornex_ensure_prefix() {
  [ "$(cat "$WINEPREFIX/.vornex-ready" 2>/dev/null)" = "$vornex_prefix_form" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  vornex_locked "$WINEPREFIX.lock" vornex_boot_prefix
}

# Boots the prefix unless another run did so while this one waited for the lock.
vornex_boot_prefix() {
  [ "$(cat "$WINEPREFIX/.vornex-ready" 2>/dev/null)" = "$vornex_prefix_form" ] && return 0
  # A boot that fails (seen once, in a loaded machine's first boot of a 64-bit prefix) is made again from
  # the start; what it printed is shown when the second one fails too.
  vornex_make_prefix 9>&- || vornex_make_prefix 9>&- || {
    echo "wine-env: the Wine prefix $WINEPREFIX could not be made:" >&2
    tail -n 20 "$WINEPREFIX.boot.log" >&2
    return 1
  }
  echo "$vornex_prefix_form" >"$WINEPREFIX/.vornex-ready"
}

# Makes the prefix anew, its output in $WINEPREFIX.boot.log. (Each step is chained: errexit does not act in a
# function called as part of a || list.)
vornex_make_prefix() {
  {
    { wineserver -k 2>/dev/null || true; } &&
      rm -rf "$WINEPREFIX" &&
      "$vornex_wine" wineboot -i &&
      vornex_reg_add 'HKCU\Software\Wine\Explorer' Desktop /d Default &&
      # The desktop grows with the scale, so that the scaled windows fit as they do at 96 DPI.
      vornex_reg_add 'HKCU\Software\Wine\Explorer\Desktops' Default \
        /d "$((1024 * vornex_dpi / 96))x$((768 * vornex_dpi / 96))" &&
      vornex_reg_add 'HKCU\Control Panel\Desktop' LogPixels /t REG_DWORD /d "$vornex_dpi" &&
      vornex_reg_add 'HKCU\Software\Wine\WineDbg' ShowCrashDialog /t REG_DWORD /d 0 &&
      vornex_link_chinese_fonts &&
      wineserver -w
  } >"$WINEPREFIX.boot.log" 2>&1
}

# English Windows links Chinese fonts into its UI fonts and knows the launcher's faces; Wine under an English
# locale does neither, so a prefix of that locale is given the same links (Chinese, Japanese and Traditional-
# Chinese locales find the Chinese font by themselves).
vornex_link_chinese_fonts() {
  case "$vornex_locale" in zh_* | ja_*) return 0 ;; esac
  local link='wqy-microhei.ttc,WenQuanYi Micro Hei'
  for face in Tahoma 'Microsoft Sans Serif' 'MS Shell Dlg' 'MS Shell Dlg 2' Arial 'Segoe UI'; do
    vornex_reg_add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' "$face" \
      /t REG_MULTI_SZ /d "$link" >/dev/null 2>&1
  done
  for face in 仿宋 微软雅黑; do
    vornex_reg_add 'HKCU\Software\Wine\Fonts\Replacements' "$face" /d 'WenQuanYi Micro Hei' >/dev/null 2>&1
  done
}
