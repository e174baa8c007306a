#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"

namespace wuxia {

/// Something that a player can do for free, and the buildings where that happens.
enum class ETypeCanOperate { InnNormalDraw, InnSpecialDraw };
enum class ETypeOperateBuilding { None = -1, Inn };

ETypeOperateBuilding convertToBuilding(ETypeCanOperate operation);
/// 0 for None.
int s_converToBuildingId(ETypeOperateBuilding kind);

/// Keeps the red dot on the inn while a draw there is free.
class CanOperateShow : public Layer, public Singleton<CanOperateShow> {
public:
    CanOperateShow();

private:
    void updateCheckCanOperate();
    void getCanOperateInfo();
    void updateShow() const;

    std::vector<ETypeCanOperate> m_free;
    bool m_innSeen = false;
};

} // namespace wuxia
