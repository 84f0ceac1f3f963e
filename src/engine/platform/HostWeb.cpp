// The program's side of web/page.js.

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Host.h"
#include "engine/platform/System.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <optional>

namespace engine {
namespace {

// What the page last asked for, kept together so that size, margins and density change in the same
// frame.
struct CanvasSize {
    int Width, Height;
    Vec2 UnsafeTopLeft, UnsafeBottomRight;
    float PixelsPerPoint;
};

/// Never freed: the game lasts as long as the page.
GameLoop* loop = nullptr;
/// Resizing wipes the canvas, so it waits for the frame that draws it again.
std::optional<CanvasSize> nextSize;

// For calls that come from the browser, where no C++ caller could catch a failure: it is logged,
// the frames stop, and the page is told.
template <class Work>
void OrCrash(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        emscripten_cancel_main_loop();
        emscripten::val::module_property("page").call<void>("crash", std::string(failure.what()));
    }
}

void Frame() {
    // While the game is hidden the size keeps waiting. It is applied before the loop's frame,
    // whose FitScreen then reads the new values.
    if (nextSize && !loop->IsHidden()) {
        loop->GetWindow().Resize(nextSize->Width, nextSize->Height);
        loop->SetUnsafeMargins(nextSize->UnsafeTopLeft, nextSize->UnsafeBottomRight);
        // The canvas's pixels are the window's points here.
        loop->SetPointsPerPoint(nextSize->PixelsPerPoint);
        nextSize.reset();
    }
    OrCrash([] {
        if (!loop->Frame()) throw std::runtime_error("A scene could not be built.");
    });
}

// The functions below that use `loop` do not check it, so the page must see true here before it
// calls them.
bool IsRunning() {
    return loop != nullptr;
}

void Resize(int width, int height, float left, float top, float right, float bottom, float pixelsPerPoint) {
    // Replaces a size still waiting, so several changes between two frames resize the canvas once.
    nextSize = CanvasSize{width, height, {left, top}, {right, bottom}, pixelsPerPoint};
}

void PostTouch(int finger, TouchPhase phase, float x, float y) {
    // Positions come as fractions of the canvas: 0.5 and 0.5 are the middle of the screen.
    loop->PostTouch(finger, phase, Vec2{x, y} * Screen::Size());
}

void PostWheel(float notches, float x, float y) {
    Input::PostWheel(Vec2{x, y} * Screen::Size(), notches);
}

void SetInBackground(bool inBackground) {
    OrCrash([&] { loop->SetHidden(inBackground); });
}

void RestoreGraphics() {
    OrCrash([] { loop->GetWindow().GetRenderer().Reset(); });
}

} // namespace

// The page calls these functions by the quoted names, so a name changed here must change there
// too.
EMSCRIPTEN_BINDINGS(page) {
    using emscripten::function;
    emscripten::enum_<TouchPhase>("TouchPhase")
        .value("Began", TouchPhase::Began)
        .value("Moved", TouchPhase::Moved)
        .value("Ended", TouchPhase::Ended)
        .value("Cancelled", TouchPhase::Cancelled);
    function("isRunning", IsRunning);
    function("resize", Resize);
    function("touch", PostTouch);
    function("wheel", PostWheel);
    function("setInBackground", SetInBackground);
    function("restoreGraphics", RestoreGraphics);
}

std::string host::AddressOfAsset(std::string_view path) {
    return fmt::format("assets/{}", path);
}

bool host::RulesWindow() {
    return true;
}

bool host::Run(std::unique_ptr<GameLoop> gameLoop) {
    // Given up by the pointer, since the loop has to outlive this call.
    loop = gameLoop.release();
    // A rate of 0 follows the browser's own animation frames; false lets this call return instead
    // of holding its caller's stack.
    emscripten_set_main_loop(Frame, 0, false);
    return true;
}

void System::AppendToJournal(std::string_view name, std::string_view line) {
    Log::Info("{}: {}", name, line);
}

std::string System::DefaultSavePath() {
    return "IndexedDB";
}

} // namespace engine
