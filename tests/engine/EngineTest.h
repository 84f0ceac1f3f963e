/*
 * Gives each test a fresh application with its log captured, steps it by hand, and fails in
 * teardown if an error line was left untaken. Time moves only through Frames and Seconds.
 */
#pragma once

#include "engine/Application.h"
#include "engine/scene/Container.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

#include <optional>

namespace engine {

/// An application with an empty scene. A test fails on any error line that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 50;

    EngineTest() {
        // Set before the application exists, so that errors from its start are collected too.
        _console = Log::Redirect([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) _errors.emplace_back(line);
        });
        App.emplace();
        Scenes::Register("Empty", [](Container&) {});
        Scenes::LoadNow("Empty");
    }
    void TearDown() override {
        // The application goes while the sink still collects, so that errors of its shutdown also
        // fail the test.
        App.reset();
        Log::Redirect(std::move(_console));
        EXPECT_THAT(_errors, testing::IsEmpty());
    }

    void Frames(int count = 1, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) App->Frame(seconds);
    }
    // Rounded to whole frames: 0.4 seconds are 20 frames.
    void Seconds(float seconds) { Frames(int(std::lround(seconds / FRAME))); }
    void ReloadScene() {
        Scenes::Load("Empty");
        Frames();
    }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    std::optional<Application> App;

private:
    std::vector<std::string> _errors;
    Log::Sink _console;
};

/// What happened, in order.
using Story = std::vector<std::string>;

} // namespace engine
