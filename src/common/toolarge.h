// Which of a calculation's inputs makes a result too large to show. A
// calculation that can overflow says so from its own terms, and the window
// only places the note at the box of the input it names: a changed formula
// then cannot leave the note at the wrong box.
#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>

namespace quorvil {

// What one input brings into a calculation's results: its size in the
// calculation's own terms (an inch size in millimetres, threads per inch as
// the pitch they make). An input without a value brings nothing.
template <class Input>
struct Share {
    Input input;
    std::optional<double> size;
};

// The input that brings the largest size, in magnitude (the first of equal
// ones); the first input when none has a value.
template <class Input>
Input largestShare(std::initializer_list<Share<Input>> shares) {
    Input input = shares.begin()->input;
    double largest = -1;
    for (const Share<Input>& s : shares) {
        if (s.size && std::fabs(*s.size) > largest) {
            largest = std::fabs(*s.size);
            input = s.input;
        }
    }
    return input;
}

}  // namespace quorvil
