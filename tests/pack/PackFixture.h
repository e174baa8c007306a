#pragma once

#include "config/ConfigTables.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace wuxia::test {

/// The tables of the demo pack. Any failed check fails the test.
class PackFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.failedChecks(), testing::IsEmpty()); }

    template <class T>
    const auto& rows() const
    {
        return tables.get<T>().rows();
    }

    LogCapture log;
    ConfigTables tables{demoPackFolder()};
};

} // namespace wuxia::test
