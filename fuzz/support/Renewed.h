#pragma once

#include "FuzzRuntime.h"

#include <memory>

namespace zuvenika::fuzz {

// A target's harness (its store and the components on it), made on first use and made anew after
// every kInputs inputs, so what the inputs write never grows the store without bound.
template <typename Harness>
class Renewed
{
public:
    static constexpr int kInputs = 1000;

    Harness& next()
    {
        if (!current || ++uses > kInputs) {
            current.reset();
            FuzzRuntime::settle();
            current = std::make_unique<Harness>();
            uses = 1;
        }
        return *current;
    }

private:
    std::unique_ptr<Harness> current;
    int uses = 0;
};

} // namespace zuvenika::fuzz
