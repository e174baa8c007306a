#pragma once

#include "toolkit/views/ScrollView.h"

#include <deque>

namespace wuxia {

class CColorLabel;

/// What one round of a sweep has brought.
struct sFBRaidInfo {
    int gateId = 0;
    int prestige = 0;
    int heroExp = 0;
    int copper = 0;
    std::vector<int> itemIds;
};

/// Why a sweep has ended. The numbers are those of the texts.
enum class RaidEnd { Done = 1, BagFull, Stopped, NoStamina };

std::string raidEndText(RaidEnd end);
/// A piece of an entry in that colour.
std::string raidRun(Color color, std::string_view words);
/// The gains of a round, as the end of an entry.
std::string describeGains(const sFBRaidInfo& round);

/// The results of a sweep, newest at the bottom. It follows new entries unless the player has scrolled away.
class RaidScroll : public ScrollView {
public:
    static constexpr std::size_t kMaxEntries = 1000;

    RaidScroll(Size viewSize, int touchPriority);

    /// Takes a text made of raidRun()s.
    void append(std::string_view entry);
    void clear();
    int entryCount() const { return static_cast<int>(m_entries.size()); }

private:
    void UpdateRaidScroll();

    std::deque<CColorLabel*> m_entries;
};

} // namespace wuxia
