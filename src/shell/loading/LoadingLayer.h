#pragma once

#include "engine/scene/Layer.h"

#include <cstddef>

namespace wuxia {

class Label;
class ProgressTimer;

/// Works through a list of steps in slices of a frame, shows how far it has come, and swallows every touch.
///
/// A slice ends when its steps have done a frame's work. Handing a picture to GL is most of a loading, and costs
/// about as much as the picture has pixels, so a step counts the pixels that it hands to GL, and a little for the
/// file that it reads. The work is counted rather than timed: a loading then takes as many frames on every machine
/// and on the stepped clock of the tests, on which no time passes within a frame.
class LoadingLayer : public Layer {
public:
    /// In percent.
    float GetProgress() const;

protected:
    /// Returns the pixels that it handed to GL.
    using Step = std::function<std::size_t()>;

    LoadingLayer();

    /// The two looks: a ring over the dimmed screen, or a bar on a screen of its own.
    void buildRing();
    void buildFullScreen();

    void addStep(Step step) { m_steps.push_back(std::move(step)); }
    /// A step that hands nothing to GL.
    void addStep(std::function<void()> step)
    {
        addStep(Step([step = std::move(step)] {
            step();
            return std::size_t{0};
        }));
    }
    /// A step for each file.
    void addSteps(const auto& files, auto load)
    {
        for (const std::string& file : files)
            addStep(Step([file, load] { return load(file); }));
    }

    /// Each loads its file, if it is not loaded yet, and hands its pictures to GL, if they are not there yet.
    static std::size_t loadImage(const std::string& file);
    static std::size_t loadAtlas(const std::string& file);
    static std::size_t loadAnimation(const std::string& file);

    /// Takes at least one step, and more while the frame's work lasts.
    void workForOneFrame();
    bool isDone() const { return m_nextStep == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    std::size_t m_nextStep = 0;
    ProgressTimer* m_indicator = nullptr;
    Label* m_percentage = nullptr;
};

} // namespace wuxia
