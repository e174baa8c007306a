#pragma once

#include "shell/loading/LoadingLayer.h"
#include "shell/loading/PerLoadData.h"

namespace wuxia {

/// The loading screen of scene switches and battles: reads the tables the first time, frees what the next screen does
/// not need, and loads what it does and hands its pictures to GL. Its owner removes it.
class LoadingUiLayer : public LoadingLayer {
public:
    enum class Look { Ring, FullScreen };

    /// Whether the game's tables are loaded, until they go at the game's stop.
    static inline bool hasLoadConfig = false;

    /// What to keep loaded, and what to load.
    struct Plan {
        PerLoadData keep;
        PerLoadData load;
    };

    explicit LoadingUiLayer(Look look);

    void SetKeepData(PerLoadData keep) { m_keep = std::move(keep); }
    void SetPerLoadData(PerLoadData load) { m_load = std::move(load); }
    /// In place of the two above, for a plan that reads tables: it is made in a step after them.
    void SetPlan(std::function<Plan()> plan) { m_plan = std::move(plan); }
    void DontUnload() { m_unloads = false; }
    /// Runs `then` in the step after the tables, or in the first when they are read already.
    void AfterTables(std::function<void()> then) { m_afterTables = std::move(then); }

    /// Calls back once, after 100 % has been on screen for a frame.
    void StartLoading(std::function<void()> onFinished);

    void update(float dt) override;

private:
    static Pictures loadAtlasTimed(const std::string& file);
    void addTableSteps();
    void addPictureSteps();

    PerLoadData m_keep;
    PerLoadData m_load;
    std::function<Plan()> m_plan;
    std::function<void()> m_afterTables;
    bool m_unloads = true;
    std::function<void()> m_onFinished;
};

} // namespace wuxia
