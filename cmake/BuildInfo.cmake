# Writes "BuildInfo.h". The advertising settings are made up; give real ones with -D when configuring.

set(DEADLIFT_ENGINE_VERSION 1.0.0)
set(DEADLIFT_AD_SDK_KEY "local-Dl7q2Vx9Kc4Rm8Tz1Hb6Nw3Fy5Js0Pg-Ue2Ao7Li4Xd9Qk1Cv8Mr3Zt6Bh5Wn0Ef-Sy4Gj7Op2Iu9Ka1"
    CACHE STRING "The advertising SDK's key: 86 letters, digits and hyphens")
set(DEADLIFT_AD_INTERSTITIAL_UNIT 1a7e5c03d94b62f8 CACHE STRING "The interstitial ad unit: 16 hex digits")
set(DEADLIFT_AD_REWARDED_UNIT 2b8f6d14ea5c7309 CACHE STRING "The rewarded ad unit: 16 hex digits")
set(DEADLIFT_AD_BANNER_UNIT 3c907e25fb6d841a CACHE STRING "The banner ad unit: 16 hex digits")

function(require_form setting characters length)
    string(REPEAT "[${characters}]" ${length} form)
    if(NOT "${${setting}}" MATCHES "^${form}$")
        message(FATAL_ERROR "${setting} must be ${length} characters from [${characters}].")
    endif()
endfunction()

require_form(DEADLIFT_AD_SDK_KEY "A-Za-z0-9-" 86)
foreach(unit INTERSTITIAL REWARDED BANNER)
    require_form(DEADLIFT_AD_${unit}_UNIT "0-9a-f" 16)
endforeach()

set(GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file(cmake/BuildInfo.h.in "${GENERATED_DIR}/BuildInfo.h" @ONLY)
