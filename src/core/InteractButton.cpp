/*
 * Shares one button among many sources by keeping an entry for each and showing one at a time.
 * Registering shows the new entry at once, and withdrawing the shown one falls back to another or
 * hides the button. Clicks go through the button's own event, while holds are timed in `Update`
 * between `OnPointerDown` and `OnPointerUp`.
 */
#include "core/InteractButton.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace game {

InteractButton::InteractButton(Button& button, Text& text, float nextHoldTime)
    : _button(button), _text(text), _nextHoldTime(nextHoldTime) {}

void InteractButton::EnableForObject(const Tracked& source, Action onClick, const std::string& label) {
    Register({source, std::move(onClick), {}, label});
}

void InteractButton::EnableHoldForObject(const Tracked& source, Action onHold, const std::string& label) {
    Register({source, {}, std::move(onHold), label});
}

void InteractButton::DisableForObject(const Tracked& source) {
    if (const auto place = PlaceOf(source.InstanceId())) {
        // Emptied, not erased, because erasing would shift the places that `_freePlaces` refers
        // to.
        _subscribers[*place].reset();
        _freePlaces.push_back(*place);
    }
    // Another source is on show, so the button stays as it is.
    if (_currentActiveObject.Id() != source.InstanceId()) return;

    // The highest filled place wins. With A, B and C in places 0 to 2, D takes place 0 after A
    // leaves; when D leaves too, C is shown.
    const auto last =
        std::find_if(_subscribers.rbegin(), _subscribers.rend(), [](const auto& entry) { return entry.has_value(); });
    if (last != _subscribers.rend()) {
        Show(**last);
    } else {
        _currentActiveObject = nullptr;
        GetObject().SetActive(false);
    }
}

void InteractButton::Awake() {
    _button->OnPress.Subscribe(*this, &InteractButton::OnPointerDown);
    _button->OnRelease.Subscribe(*this, &InteractButton::OnPointerUp);
}

void InteractButton::Start() {
    // A source may have registered before `Start`, and then the button stays visible.
    if (!_currentActiveObject) GetObject().SetActive(false);
}

void InteractButton::Update() {
    if (!_isHolding || !ShowsHoldSource()) return;
    _holdTimer += Time::Delta();
    if (_holdTimer >= _nextHoldTime) RunHoldAction();
}

void InteractButton::OnDisable() {
    OnPointerUp();
}

void InteractButton::Register(const Entry& entry) {
    if (!PlaceOf(entry.Source.Id())) {
        if (_freePlaces.empty()) {
            _subscribers.emplace_back(entry);
        } else {
            _subscribers[_freePlaces.back()] = entry;
            _freePlaces.pop_back();
        }
    }
    Show(entry);
    GetObject().SetActive(true);
}

void InteractButton::Show(const Entry& entry) {
    _currentActiveObject = entry.Source;
    _text->SetText(entry.Label);
    // Without this, a click would also run the action of the source shown before.
    _button->OnClick.Clear();
    if (entry.OnClick && entry.Source) _button->OnClick.Subscribe(*entry.Source, entry.OnClick);
}

std::optional<std::size_t> InteractButton::PlaceOf(std::uint64_t sourceId) const {
    for (std::size_t place = 0; place < _subscribers.size(); ++place)
        if (_subscribers[place] && _subscribers[place]->Source.Id() == sourceId) return place;
    return std::nullopt;
}

bool InteractButton::ShowsHoldSource() const {
    const auto place = PlaceOf(_currentActiveObject.Id());
    return _currentActiveObject && place && _subscribers[*place]->OnHold;
}

void InteractButton::RunHoldAction() {
    // A copy, because the action may well withdraw its own entry.
    const Action onHold = _subscribers[*PlaceOf(_currentActiveObject.Id())]->OnHold;
    onHold();
}

void InteractButton::OnPointerDown() {
    _isHolding = true;
    _holdTimer = 0;
    if (ShowsHoldSource()) RunHoldAction();
}

void InteractButton::OnPointerUp() {
    // Only a release that ends a hold is announced, so hiding an idle button raises nothing.
    if (!std::exchange(_isHolding, false)) return;
    _holdTimer = 0;
    OnButtonReleased.Raise();
}

} // namespace game
