#include <gtest/gtest.h>
#include "core/files.h"
TEST(X, Y) { EXPECT_FALSE(FileExists("")); }
