/*
 * Averages the frame rate over windows of at least half a second and writes it to a label, with
 * the longest frame and the latest draw call count. Initialize builds the label once, in debug
 * runs only; Update sums frames until the window is full, writes the text and starts over.
 */
#include "engine/ui/PerformanceMonitor.h"

#include "engine/Application.h"
#include "engine/base/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float REFRESH_SECONDS = 0.5f;
constexpr int CANVAS_ORDER = 1000;

} // namespace

void PerformanceMonitor::Initialize() {
    GetObject().KeepAcrossScenes();
    if (_label || !Application::IsDebug()) return;
    const auto build = [this](Object& display) {
        display.Add<Canvas>(CanvasSettings{.order = CANVAS_ORDER});
        display.Add<Widget>(Place{.anchor = anchors::TOP, .size = {FIT, FIT}, .margin = 4});
        _label = display.Add<Text>("", TextStyle{.size = 20, .color = Color::Hex(0x8dff4a)});
    };
    Scenes::Build("Performance", build, GetObject());
}

void PerformanceMonitor::Update() {
    if (!_label) return;
    _seconds += Time::UncappedDelta();
    _longestFrame = std::max(_longestFrame, Time::UncappedDelta());
    ++_frames;
    if (_seconds < REFRESH_SECONDS) return;
    // Over a window of 0.5 s, 30 frames read as 60 fps and 16.7 ms. Neither divisor can be zero
    // here.
    _label->SetText(fmt::format("{:.0f} fps   {:.1f} ms (worst {:.1f})   {} draw calls", float(_frames) / _seconds,
                                1000 * _seconds / float(_frames), 1000 * _longestFrame, LastDrawCalls()));
    _seconds = _longestFrame = 0;
    _frames = 0;
}

} // namespace engine
