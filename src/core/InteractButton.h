#pragma once

#include "core/Game.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The one button that acts on whatever the player stands at. Doors, portals, containers, pick-ups and the shop
/// register while he is near; it shows the newest of them, and when that one leaves, the last that remains. It goes on
/// the button's own object. A source's actions are not run once the source is destroyed, so they may capture its
/// `this`.
class InteractButton final : public Component {
public:
    using Action = std::function<void()>;

    /// A hold action runs at the press, and in every frame once the button has been held for `nextHoldTime` seconds.
    InteractButton(Button& button, Text& text, float nextHoldTime = 0);

    /// Also raised when hiding the button ends a hold.
    Event<> OnButtonReleased;

    void EnableForObject(const Tracked& source, Action onClick, const std::string& label);
    void EnableHoldForObject(const Tracked& source, Action onHold, const std::string& label);
    void DisableForObject(const Tracked& source);

private:
    struct Entry {
        Ref<const Tracked> Source;
        Action OnClick;
        Action OnHold;
        std::string Label;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Register(const Entry& entry);
    void Show(const Entry& entry);
    std::optional<std::size_t> PlaceOf(std::uint64_t sourceId) const;
    bool ShowsHoldSource() const;
    void RunHoldAction();
    void OnPointerDown();
    void OnPointerUp();

    Ref<Button> _button;
    Ref<Text> _text;
    /// A newcomer takes the place that was freed last.
    std::vector<std::optional<Entry>> _subscribers;
    std::vector<std::size_t> _freePlaces;
    Ref<const Tracked> _currentActiveObject;
    bool _isHolding = false;
    float _holdTimer = 0;
    float _nextHoldTime;
};

} // namespace game
