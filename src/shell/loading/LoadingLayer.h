#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class Label;
class ProgressTimer;

/// Works through a list of steps in slices of a frame, shows how far it has come, and swallows every touch.
class LoadingLayer : public Layer {
public:
    /// In percent.
    float GetProgress() const;

protected:
    LoadingLayer();

    /// The two looks: a ring over the dimmed screen, or a bar on a screen of its own.
    void buildRing();
    void buildFullScreen();

    void addStep(std::function<void()> step) { m_steps.push_back(std::move(step)); }
    /// A step for each file.
    void addSteps(const auto& files, auto load)
    {
        for (const std::string& file : files)
            addStep([file, load] { load(file); });
    }

    /// Takes at least one step, and more while the frame's budget lasts.
    void workForOneFrame();
    bool isDone() const { return m_nextStep == m_steps.size(); }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_nextStep = 0;
    ProgressTimer* m_indicator = nullptr;
    Label* m_percentage = nullptr;
};

} // namespace wuxia
