#pragma once

#include "base/Service.h"

#include <set>
#include <string_view>
#include <vector>

namespace wuxia {

enum class OpenNewButtonType { Good = 1, Synthe, Daily, Xinfa, Friend, Pvp, Boss, Shop, Tower, Gang, Lianyu };

/// Which buttons of the menu bar have made their first appearance, and which still wear the circling highlight.
/// Every change goes to the per-user file at once.
class OpenUiButtonManager : public Service<OpenUiButtonManager> {
public:
    /// The button's element in the file.
    static std::string_view getStringWithType(OpenNewButtonType type);
    static int getLevelWithType(OpenNewButtonType type);
    static bool getNeedShowCircleEffect(OpenNewButtonType type);

    bool getIsUiButtonOpened(OpenNewButtonType type) const { return m_opened.contains(type); }
    bool getIsShowCircle(OpenNewButtonType type) const { return m_circled.contains(type); }
    std::vector<OpenNewButtonType> getVecShowCircleButtons() const { return {m_circled.begin(), m_circled.end()}; }

    void setUiButtonOpened(OpenNewButtonType type);
    void setIsShowCircle(OpenNewButtonType type, bool on);
    /// Opens every button that the level has reached.
    void setOpenedWithLevel(int level);

    /// Also adds to the file what it lacks.
    void loadStateFromFile();
    void reset();

private:
    std::set<OpenNewButtonType> m_opened;
    std::set<OpenNewButtonType> m_circled;
};

inline OpenUiButtonManager& uiButtons()
{
    return *OpenUiButtonManager::instance();
}

} // namespace wuxia
