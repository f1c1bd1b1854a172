#pragma once

namespace qb {

// One program-wide pointer state, not a stack: Hourglass twice and Default once gives Default.
enum class MousePointer { Default, Hourglass };

void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

} // namespace qb
