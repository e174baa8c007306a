/*
 * Holds the free-draw state of both inn places and answers whether a draw is free now. Each load
 * or set replaces a place's whole record, so callers pass all fields together; the free checks
 * only read, so they neither use up a free draw nor move the next free time.
 */
#pragma once

#include <cstdint>

namespace wuxia {

struct NormalPlaceParams {
    int freeDraws = 0;
    std::int64_t nextFreeTime = 0;
};

struct SpecialPlaceParams {
    std::int64_t nextFreeTime = 0;
    bool firstPaidDrawDone = false;
};

/// The inn's two places to draw heroes: 1 the normal one, 2 the special one. Times are server times.
class InnManager {
public:
    void loadPlace_1(const NormalPlaceParams& params) { m_normal = params; }
    void loadPlace_2(const SpecialPlaceParams& params) { m_special = params; }
    void setPlace_1(int freeDraws, std::int64_t nextFreeTime) { m_normal = {freeDraws, nextFreeTime}; }
    void setPlace_2(std::int64_t nextFreeTime, bool firstPaidDrawDone)
    {
        m_special = {nextFreeTime, firstPaidDrawDone};
    }

    NormalPlaceParams getPlace_1() const { return m_normal; }
    SpecialPlaceParams getPlace_2() const { return m_special; }
    bool getIsPlace_1_free() const;
    bool getIsPlace_2_free() const;

private:
    NormalPlaceParams m_normal;
    SpecialPlaceParams m_special;
};

InnManager& inn();

} // namespace wuxia
