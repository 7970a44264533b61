#include "model/axisstep.h"

#include <array>

int axisStep(double least)
{
    constexpr int largest = 2'000'000'000;
    // NaN, which compares with nothing, lands here too.
    if (!(least <= largest))
        return largest;
    for (long long step = 1;; step *= 10) {
        for (int factor : std::array{1, 2, 5}) {
            if (double(step * factor) >= least)
                return int(step * factor);
        }
    }
}
