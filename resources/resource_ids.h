// Resource ids of the data the launcher carries: the skin engine's file image and skins 1 to 33.
#pragma once

#define IDR_SKIN_LIBRARY 1000
#define IDR_SKIN_FIRST 1001  // skin n has the id 1000 + n
#define SKIN_COUNT 33
