/*
 * Restocks the shop at intervals and shows the countdown. A second after the start a named timer
 * is created, unless one is already running; when it completes, every row is refilled and, after a
 * short wait, the next timer begins. `Update` only writes the remaining time. Steps that may throw
 * go through `Attempt`, which logs the error, so that one failure does not stop the cycle or the
 * other rows.
 */
#include "inventory/vending/ShopUpdateSystem.h"

#include "core/TimerManager.h"
#include "engine/scene/Container.h"
#include "engine/ui/Text.h"
#include "inventory/vending/VendingItem.h"

namespace game {
namespace {

constexpr float START_DELAY_SECONDS = 1;
// A timer stops itself after its callback, so the next run cannot be started from there.
constexpr float RESTART_DELAY_SECONDS = 0.2f;

/// False, after an error line that ends with the exception's message, when the step failed.
template <class Step>
bool Attempt(std::string_view failure, Step step) {
    // Covers what the step does before it returns. A task that it starts and forgets is on its own
    // after its first wait.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", failure, error.what());
        return false;
    }
}

} // namespace

void ShopUpdateSystem::Inject(Container& container) {
    // The manager is optional here, which is why the other methods test for it before use.
    if (container.Has<TimerManager>()) _timerManager = container.Resolve<TimerManager>();
}

void ShopUpdateSystem::Awake() {
    // A list set beforehand wins; the children are searched only when there is none.
    if (!vendingItems.empty()) return;
    vendingItems = GetObject().GetAllInChildren<VendingItem>();
    Log::Info("[ShopUpdateSystem]: Автоматически найдено {} товаров", vendingItems.size());
}

void ShopUpdateSystem::Start() {
    DelayedInitialize(START_DELAY_SECONDS).Forget();
}

void ShopUpdateSystem::Update() {
    // With no timer running the label keeps its last text.
    if (!timerText || !_timerManager || !_timerManager->IsTimerRunning(SHOP_TIMER_KEY)) return;
    Attempt("[ShopUpdateSystem]: Ошибка при обновлении таймера: ",
            [this] { timerText->SetText(GetFormattedRemainingTime()); });
}

std::string ShopUpdateSystem::GetFormattedRemainingTime() const {
    if (!_timerManager || !_timerManager->IsTimerRunning(SHOP_TIMER_KEY)) return "Shop update time: --:--";
    const int left = ToInt(_timerManager->GetRemainingTime(SHOP_TIMER_KEY));
    // 3725 seconds give 1, 2 and 5, shown as "1h:2m:5s". Numbers are not padded, and leading units
    // of zero are left out, so 59 seconds read "59s".
    const int hours = left / 3600, minutes = left / 60 % 60, seconds = left % 60;
    if (hours > 0) return fmt::format("Shop update time: {}h:{}m:{}s", hours, minutes, seconds);
    if (minutes > 0) return fmt::format("Shop update time: {}m:{}s", minutes, seconds);
    return fmt::format("Shop update time: {}s", seconds);
}

Task<> ShopUpdateSystem::DelayedInitialize(float delay) {
    co_await Delay(delay, DestroyToken());
    if (_timerManager)
        Attempt("[ShopUpdateSystem]: Ошибка при инициализации таймера: ", [this] { InitializeShopTimer(); });
    else
        Log::Warning("[ShopUpdateSystem]: Инициализация отменена или TimerManager не найден");
}

void ShopUpdateSystem::InitializeShopTimer() {
    if (!_timerManager) {
        Log::Error("[ShopUpdateSystem]: TimerManager не инициализирован, проверьте контейнер зависимостей");
        return;
    }
    // A running timer is left alone, so coming here again does not set the countdown back.
    if (_timerManager->IsTimerRunning(SHOP_TIMER_KEY)) {
        Log::Info("[ShopUpdateSystem]: Таймер магазина уже запущен. Осталось: {} сек.",
                  _timerManager->GetRemainingTime(SHOP_TIMER_KEY));
        return;
    }
    // The interval is at least one minute: 0.5 becomes 60 seconds, while 30 becomes 1800.
    const float duration = std::max(shopUpdateIntervalMinutes, 1.0f) * 60;
    Log::Info("[ShopUpdateSystem]: Создание таймера обновления магазина <color=cyan>({}</color> сек)", duration);
    _timerManager->CreateTimer(SHOP_TIMER_KEY, duration, [self = Ref(this)] { self->OnShopUpdateTimerComplete(); })
        ->Start();
}

void ShopUpdateSystem::OnShopUpdateTimerComplete() {
    // The flag stays up from the restock until the restart is done, which keeps a second
    // completion from refilling the rows twice.
    if (_isUpdatingShop) {
        Log::Warning("[ShopUpdateSystem]: Предотвращен повторный вызов обновления магазина");
        return;
    }
    _isUpdatingShop = true;
    // On success `RestartAfterRestock` takes over lowering the flag; after a failure it has to be
    // lowered here.
    if (Attempt("[ShopUpdateSystem]: Ошибка при обновлении магазина: ", [this] { UpdateAllItems(); }))
        RestartAfterRestock().Forget();
    else
        _isUpdatingShop = false;
}

Task<> ShopUpdateSystem::RestartAfterRestock() {
    // Lowers the flag however the task ends, also when the wait is cancelled.
    const Finally done([this] { _isUpdatingShop = false; });
    co_await Delay(RESTART_DELAY_SECONDS, ActiveToken());
    RestartShopTimer();
}

void ShopUpdateSystem::UpdateAllItems() {
    if (vendingItems.empty()) Log::Error("[ShopUpdateSystem]: Список товаров не инициализирован");
    // Each row gets its own attempt, so one that throws costs only its own refill. Empty entries
    // are passed over.
    for (const auto& row : vendingItems)
        if (row)
            Attempt("[ShopUpdateSystem]: Ошибка при обновлении товара " + row->ItemName + ": ",
                    [&] { row->UpdateItemCount(); });
}

void ShopUpdateSystem::RestartShopTimer() {
    if (!_timerManager) {
        Log::Error("[ShopUpdateSystem]: TimerManager отсутствует при перезапуске таймера");
        return;
    }
    Attempt("[ShopUpdateSystem]: Ошибка при перезапуске таймера: ", [this] {
        // `InitializeShopTimer` returns early while a timer runs, so a running one is stopped
        // first and the new one is created a frame later.
        if (!_timerManager->IsTimerRunning(SHOP_TIMER_KEY)) return InitializeShopTimer();
        _timerManager->StopTimer(SHOP_TIMER_KEY);
        InitializeNextFrame().Forget();
    });
}

Task<> ShopUpdateSystem::InitializeNextFrame() {
    co_await NextFrame(ActiveToken());
    InitializeShopTimer();
}

// Restocks at once and starts a full interval: with 10 of 30 minutes left, the countdown goes back
// to 30.
void ShopUpdateSystem::ForceUpdateShop() {
    UpdateAllItems();
    RestartShopTimer();
}

} // namespace game
