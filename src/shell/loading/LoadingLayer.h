#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Layer.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace wuxia {

class Label;
class ProgressTimer;

/// Works through a list of steps in slices of a frame, shows how far it has come, and swallows every touch.
///
/// Its pictures are decoded by the renderer's loader and go to GL a slice of rows a frame (Renderer::prepare): the
/// steps ask for them, and the loading is done when its steps are, and every picture that they asked for is in GL.
/// A slice of steps ends when they have read a frame's work of files, or when the pictures asked for and not yet in
/// GL would hold more than a few megabytes; a step of the tables counts the bytes that it read. The work is counted
/// rather than timed: a loading then takes as many frames on every machine and on the stepped clock of the tests, on
/// which no time passes within a frame.
class LoadingLayer : public Layer {
public:
    /// In percent.
    float GetProgress() const;

protected:
    using Pictures = std::vector<TexturePtr>;
    /// Returns the pictures that it asked the renderer for.
    using Step = std::function<Pictures()>;

    LoadingLayer();

    /// The two looks: a ring over the dimmed screen, or a bar on a screen of its own.
    void buildRing();
    void buildFullScreen();

    void addStep(Step step) { m_steps.push_back({std::move(step), 0}); }
    /// A step that asks for no picture, and the share of a frame's work that it takes.
    void addStep(std::function<void()> step, float share = 0)
    {
        m_steps.push_back({Step([step = std::move(step)] {
                               step();
                               return Pictures{};
                           }),
                           share});
    }
    /// A step that asks for no picture, and says how much work it did, in the pixels of a frame's work.
    void addCountedStep(std::function<std::size_t()> step) { m_steps.push_back({.counted = std::move(step)}); }
    /// A step that adds the steps after it. Until it is taken it counts as many parts as the steps before it; then the
    /// bar keeps what it showed and goes on over the parts that it added, so that it never goes back.
    void addPlanningStep(std::function<void()> plan);
    /// A step for each file.
    void addSteps(const auto& files, auto load)
    {
        for (const std::string& file : files)
            addStep(Step([file, load] { return load(file); }));
    }

    /// Each loads its file, if it is not loaded yet, and asks for its pictures, if they are not in GL yet.
    static Pictures loadImage(const std::string& file);
    static Pictures loadAtlas(const std::string& file);
    static Pictures loadAnimation(const std::string& file);

    /// Takes a step unless the pictures asked for fill the room, and more while the frame's work lasts.
    void workForOneFrame();
    bool isDone() const { return m_nextStep == m_steps.size() && m_awaited.empty(); }

private:
    struct Weighed {
        Step step;
        /// Of a frame's work, besides the step's own.
        float share = 0;
        /// In place of the two above.
        std::function<std::size_t()> counted;
    };
    /// Of the parts done, and of the bar.
    std::size_t doneParts() const;
    float fraction() const;

    /// A step may add steps while it runs, which leaves it in place.
    std::deque<Weighed> m_steps;
    std::size_t m_nextStep = 0;
    /// The place of a planning step not taken yet.
    std::optional<std::size_t> m_planAt;
    /// What the bar showed, and the parts done, when the last planning step was taken.
    float m_shownAtPlan = 0;
    std::size_t m_doneAtPlan = 0;
    /// Asked for and not in GL yet.
    Pictures m_awaited;
    std::size_t m_asked = 0;
    ProgressTimer* m_indicator = nullptr;
    Label* m_percentage = nullptr;
};

} // namespace wuxia
