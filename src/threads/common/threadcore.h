// A pitch too coarse for its diameter leaves the thread no core to cut it
// in: a pitch or minor diameter at or below 0. Every thread calculator
// refuses such a pitch rather than show diameters no part can have.
#pragma once

#include <initializer_list>

namespace quorvil {

// True when every one of a thread's pitch and minor diameters (basic sizes
// or limits) lies above 0; a diameter that is no number leaves no core.
inline bool hasCore(std::initializer_list<double> diameters) {
    for (double d : diameters)
        if (!(d > 0)) return false;
    return true;
}

}  // namespace quorvil
