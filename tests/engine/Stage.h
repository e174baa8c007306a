#pragma once

#include "engine/director/Director.h"
#include "engine/graph/TouchDispatcher.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace wuxia::test {

/// A director without GL, running an empty scene, and a list of events for a test to note.
class Stage : public testing::Test {
protected:
    /// Notes "+name" on entering, "-name" on leaving and "name" on being drawn.
    struct Probe : Node {
        Probe(Stage& stage, std::string name) : stage(stage), name(std::move(name)) {}
        void onEnter() override
        {
            stage.note("+" + name);
            if (whenEntered)
                whenEntered();
        }
        void onExit() override { stage.note("-" + name); }
        void draw(Renderer&, const Affine&) override { stage.note(name); }

        Stage& stage;
        std::string name;
        std::function<void()> whenEntered;
    };

    Stage()
    {
        director.replaceScene(scene);
        step();
    }

    Probe* probe(std::string name) { return create<Probe>(*this, std::move(name)); }
    void note(std::string event) { m_events.push_back(std::move(event)); }
    std::function<void()> noting(std::string event)
    {
        return [this, event] { note(event); };
    }
    /// What was noted since the last call.
    std::string events() { return fmt::to_string(fmt::join(std::exchange(m_events, {}), " ")); }
    std::string drawn()
    {
        events();
        scene->visit(director.getRenderer(), {});
        return events();
    }

    void step(int frames = 1, float dt = kFrameInterval)
    {
        for (int frame = 0; frame < frames; ++frame)
            director.step(dt, Director::Drawing::Skip);
    }
    void tap(Point at)
    {
        touches.begin(0, at);
        touches.end(0, at);
    }

private:
    std::vector<std::string> m_events;

protected:
    Director director;
    Scene* scene = create<Scene>();
    TouchDispatcher& touches = touchDispatcher();
};

} // namespace wuxia::test
