#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace vb::test {

// A fresh engine per test, stepped by hand on a fixed step.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float STEP = 1.0f / 60.0f;

    void Frames(int count, float delta = STEP) {
        for (int i = 0; i < count; ++i) engine->Frame(delta);
    }
    // Runs frames until the given seconds of game time have passed.
    void Seconds(float seconds, float delta = STEP) {
        int count = static_cast<int>(seconds / delta + 0.5f);
        Frames(count, delta);
    }

    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

// Writes every hook it receives, with its object's name, into a shared journal.
class Recorder : public Component {
public:
    // Where recorders write; set before adding them, so their first hooks are seen too.
    static inline std::vector<std::string>* journal = nullptr;

protected:
    void Write(const char* hook) {
        if (journal) journal->push_back(Name() + ":" + hook);
    }
    void OnCreated() override { Write("created"); }
    void OnEnabled() override { Write("enabled"); }
    void OnStart() override { Write("start"); }
    void OnUpdate() override { Write("update"); }
    void OnLateUpdate() override { Write("late"); }
    void OnDisabled() override { Write("disabled"); }
    void OnDestroyed() override { Write("destroyed"); }
};

}  // namespace vb::test
