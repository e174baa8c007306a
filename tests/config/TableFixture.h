#pragma once

#include "config/ConfigTables.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace wuxia::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A set without files. A failed check that the test has not taken fails it.
class TableFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    template <class T>
    const T& load(std::string_view items)
    {
        tables.setRows<T>(items);
        return tables.get<T>();
    }

    std::vector<std::string> takeFailures()
    {
        std::vector<std::string> failures = log.failedChecks();
        log.clear();
        return failures;
    }

    LogCapture log;
    ConfigTables tables{ConfigTables::NoFiles{}};
};

} // namespace wuxia::test
