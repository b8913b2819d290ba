# Everything that is decided when the game is built. Override one with `cmake -B build -DNAME=value`.
# The rules read them from BuildSettings.h.

set(ORVELLE_VERSION "${PROJECT_VERSION}" CACHE STRING "The version on the start and main screens")
foreach(group RANGE 1 4)
    set(ORVELLE_GROUP_LINK_${group} "https://example.com/orvelle/groups/${group}"
        CACHE STRING "The link to player group ${group}")
endforeach()
