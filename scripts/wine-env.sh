# Shared by the scripts that run Wine: the prefix, the code page and the display. Source it. Its parts, in the
# order they need each other:
#   wine/prefix.sh     which prefix for which locale, display scale and architecture; the build that runs
#                      here; the Wine loader and environment
#   wine/boot.sh       booting a prefix once, under a lock, with its desktop, scale and font links
#   wine/processes.sh  how a process is named for good: its pid with its start time
#   wine/display.sh    the display's life: this prefix's Xvfb, started on the first need, recorded, ended
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" helpers
source "$(dirname "${BASH_SOURCE[0]}")/wine/prefix.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine/boot.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine/processes.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine/display.sh"
