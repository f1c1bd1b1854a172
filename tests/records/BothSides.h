#pragma once

#include "RecordFixture.h"

#include <vector>

// The two sides, for INSTANTIATE_TEST_SUITE_P with ::testing::ValuesIn.
std::vector<Side> bothSides();
