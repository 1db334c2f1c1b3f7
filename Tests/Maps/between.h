// A matcher for the many authoring rules that are ranges.
#pragma once

#include <gmock/gmock.h>

namespace maps {

template <typename Number>
auto between(Number least, Number most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

} // namespace maps
