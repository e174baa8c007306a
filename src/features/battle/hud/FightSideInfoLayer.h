#pragma once

#include "engine/graph/Node.h"
#include "fight/FightSide.h"

#include <string>

namespace wuxia {

class Label;
class ProgressTimer;
class Sprite;

struct FightSideInfoStruct {
    std::string name;
    std::string headPicture;
    int level = 0;
    int fullBlood = 0;
    int blood = 0;
    int methodId = 0;
};

/// A side's header: who leads it, the blood of all its fighters, and its formation. It hangs from a top corner of
/// the screen.
class FightSideInfoLayer : public Node {
public:
    explicit FightSideInfoLayer(FightSide side);

    /// Also shows the header.
    void setSideInfo(const FightSideInfoStruct& info, bool strikesFirst);
    /// Against the full blood of the side's record, which healing beyond it leaves as it was.
    void setCurrentHp(int blood);
    /// Called with the whole percentage whenever the blood is set.
    void setSetBloodCallback(std::function<void(int percent)> callback) { m_onBlood = std::move(callback); }
    /// Shatters the formation's icon.
    void breakMethod();

private:
    void showMethod(int methodId);
    void showFirstStrike(bool strikesFirst);

    float m_inward;
    int m_fullBlood = 0;
    std::function<void(int)> m_onBlood;
    ProgressTimer* m_bar;
    Label* m_numbers;
    Sprite* m_head;
    Label* m_name;
    Label* m_level;
    Node* m_firstStrike;
    Sprite* m_methodIcon;
    Label* m_methodName;
};

} // namespace wuxia
