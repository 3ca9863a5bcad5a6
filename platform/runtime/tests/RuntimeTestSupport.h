#pragma once
#include "automation/VbError.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>
#include <functional>

namespace qor::rt::test {

// The number of the run-time error `f` raises, 0 when it raises none.
inline int32_t errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

// Runs each test with "." as the user's decimal separator and restores it afterwards.
struct DecimalPointFixture : ::testing::Test {
    void SetUp() override { setDecimalSeparator(QLatin1Char('.')); }
    void TearDown() override { setDecimalSeparator(QLatin1Char('.')); }
};

} // namespace qor::rt::test
