#pragma once

#include "engine/graph/Node.h"
#include "shell/Singleton.h"

namespace wuxia {

class Label;
class ProgressTimer;

/// A boss's blood bar, behind which a second bar drains after each blow. No screen shows it.
class BossBloodProgress : public Node, public Singleton<BossBloodProgress> {
public:
    BossBloodProgress();

    void setBloodMax(int maximum);
    /// More than the maximum is ignored.
    void setBlood(int blood);
    void setBloodPercent(float percent);
    /// Sets the trailing bar at once, and leaves the blood bar alone.
    void Reset(float percent);
    void setSetBloodCallback(std::function<void(int percent)> callback) { m_onBlood = std::move(callback); }

    void setFace(Node* face);
    void setBossName(std::string_view name);
    void setBossLevel(int level);
    void setBossInfo(Node* face, std::string_view name, int level);

private:
    ProgressTimer* m_trail;
    ProgressTimer* m_bar;
    Label* m_numbers;
    Label* m_name;
    Label* m_level;
    Node* m_face = nullptr;
    int m_maximum = 100;
    float m_percent = 0;
    std::function<void(int)> m_onBlood;
};

} // namespace wuxia
