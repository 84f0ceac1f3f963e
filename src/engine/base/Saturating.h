#pragma once

#include <climits>
#include <cmath>

/// For numbers that a save may have made absurd: what an `int` cannot hold becomes the nearest that it can.
namespace engine {

/// Towards zero, like a cast. NaN gives 0.
inline int ToInt(double value) {
    if (std::isnan(value)) return 0;
    return value <= INT_MIN ? INT_MIN : value >= INT_MAX ? INT_MAX : static_cast<int>(value);
}

inline int Sum(int a, int b) {
    return ToInt(double(a) + b);
}

inline int Difference(int a, int b) {
    return ToInt(double(a) - b);
}

} // namespace engine
