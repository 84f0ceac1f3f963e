#include "engine/storage/StoreBackend.h"

namespace engine {
namespace {

/// Keeps nothing: progress lasts as long as the page.
class MemoryBackend final : public StoreBackend {
public:
    Loaded Load() override { return {}; }
    bool Write(const StoreEntries&, const StoreKeys&) override { return true; }
};

} // namespace

std::unique_ptr<StoreBackend> StoreBackend::Open(const std::string&) {
    return std::make_unique<MemoryBackend>();
}

} // namespace engine
