#pragma once

#include "engine/scene/Layer.h"

#include <span>

namespace wuxia {

class Menu;
class MenuItemScale;
struct BuildInfo;

enum class BuildButton { Build, Upgrade, Operate, Information, FinishNow };
enum class BuildRowKind { None, Unbuilt, Complete, Upgradable, Upgrading };

BuildRowKind buildRowKind(const BuildInfo& building, int topLevel);

/// The row of buttons for one selected building, at the foot of the screen. It follows the building's state.
class BuildControlBtn : public Layer {
public:
    /// The row that was made last.
    static inline BuildControlBtn* g_btn = nullptr;

    BuildControlBtn();
    ~BuildControlBtn() override;

    int GetCurBuild() const { return m_building; }
    /// 0 shows no row.
    void SetBuild(int buildingId);

    static BuildRowKind GetBtnType(int buildingId);
    /// Where that button of the building's row comes to rest, for the guide's pointer.
    static Point GetBtnPos(int buildingId, BuildButton type);

    void update(float) override { SetBuild(m_building); }

private:
    MenuItemScale* CreateBtn(BuildButton type);
    void AddBtnAction(std::span<const BuildButton> buttons);
    void CilckBtn(BuildButton type) const;
    void dismissRow();

    int m_building = 0;
    BuildRowKind m_kind = BuildRowKind::None;
    Menu* m_row = nullptr;
};

} // namespace wuxia
