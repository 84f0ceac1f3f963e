#pragma once

#include <string>
#include <vector>

/// Names for the places that ask for an advertisement. They only label the request in the log.
namespace game::Placement {

inline constexpr const char* MONEY_RW_PLACEMENT = "money_rw_placement";
inline constexpr const char* REST_RW_PLACEMENT = "rest_rw_placement";
inline constexpr const char* SHOP_UPD_RW_PLACEMENT = "shop_upd_rw_placement";
inline constexpr const char* REVIVE_RW_PLACEMENT = "revive_rw_placement";
inline constexpr const char* BULLET_UPG_RW_PLACEMENT = "bullet_upg_rw_placement";
inline constexpr const char* LEVEL_COMPLETED = "level_completed_inter_placement";

inline std::vector<std::string> GetPlacement() {
    return {MONEY_RW_PLACEMENT,  REST_RW_PLACEMENT,       SHOP_UPD_RW_PLACEMENT,
            REVIVE_RW_PLACEMENT, BULLET_UPG_RW_PLACEMENT, LEVEL_COMPLETED};
}

} // namespace game::Placement
