# Everything that is decided when the game is built. Override one with `cmake -B build -DNAME=value`.
# The rules read them from BuildSettings.h.

set(ORVELLE_VERSION "${PROJECT_VERSION}" CACHE STRING "The version on the start and main screens")
foreach(group RANGE 1 4)
    set(ORVELLE_GROUP_LINK_${group} "https://example.com/orvelle/groups/${group}"
        CACHE STRING "The link to player group ${group}")
endforeach()

# Accounts with the advertising services and the store. The local stand-ins take any value that is not empty.
# A real key or token is given on the command line and never committed.
set(ORVELLE_MEDIATION_APP_ID "local" CACHE STRING "The mediation service's application ID")
set(ORVELLE_MEDIATION_APP_KEY "placeholder-key" CACHE STRING "The mediation service's application key (secret)")
set(ORVELLE_BANNER_PLACEMENT "banner" CACHE STRING "The placement of the banner")
set(ORVELLE_INTERSTITIAL_PLACEMENT "interstitial" CACHE STRING "The placement of the interstitial")
set(ORVELLE_VIDEO_PLACEMENT "video" CACHE STRING "The placement of the rewarded video")
set(ORVELLE_VIDEO_GAME_ID "local" CACHE STRING "The game's ID with the second video service")
set(ORVELLE_VIDEO_UNIT "rewarded" CACHE STRING "The second video service's rewarded unit")
option(ORVELLE_VIDEO_TEST_MODE "Ask the second video service for test ads" OFF)

option(ORVELLE_STORE_LOGIN "Guard the start screen with the store's login and age check" OFF)
set(ORVELLE_STORE_NAME "本地商店" CACHE STRING "The store's name as the player reads it")
set(ORVELLE_STORE_CLIENT_ID "local" CACHE STRING "The store's client ID")
set(ORVELLE_STORE_CLIENT_TOKEN "placeholder-token" CACHE STRING "The store's client token (secret)")

set(ORVELLE_TIME_SOURCE "https://www.example.com/" CACHE STRING
    "The HTTPS address whose Date header gives the roll-call its day")
