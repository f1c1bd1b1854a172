#pragma once

namespace qb {

// One program-wide pointer state, not a stack: Hourglass twice and Default once gives Default.
enum class MousePointer { Default, Hourglass };

void setMousePointer(MousePointer pointer);
MousePointer mousePointer();

// The hourglass from its making to its end, the end of its scope or done(), whichever comes
// first; then the default pointer. Like the state it sets it does not stack: a nested guard's
// end shows the default pointer while the outer one still lives.
class BusyPointer {
public:
    [[nodiscard]] BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // The default pointer now, where a handler shows a box or a window before its end; the
    // end then changes nothing.
    void done();

private:
    bool m_busy = true;
};

} // namespace qb
