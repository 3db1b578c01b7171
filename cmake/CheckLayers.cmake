# cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake
# Fails when a file includes from a layer below its own, or when Qt Quick, Network,
# Multimedia or the other platform libraries are included outside src/platform.

set(_bad 0)
function(_scan layer forbidden_regex what)
    file(GLOB_RECURSE _files ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
    foreach(_f IN LISTS _files)
        file(STRINGS ${_f} _lines REGEX "^[ \t]*#[ \t]*include")
        foreach(_l IN LISTS _lines)
            if(_l MATCHES "${forbidden_regex}")
                file(RELATIVE_PATH _rel ${SOURCE_DIR} ${_f})
                message(SEND_ERROR "${_rel}: ${what}: ${_l}")
                set(_bad 1 PARENT_SCOPE)
            endif()
        endforeach()
    endforeach()
    set(_bad ${_bad} PARENT_SCOPE)
endfunction()

set(_platform_only "[<\"](QtQuick|QtQml|QtNetwork|QtMultimedia|QtWebView|QtWebEngine|QtQuickControls2|qt6keychain|sodium|ZXing|Q(Quick|Qml|Network|Media|Audio|Video|Sound|Camera|LocalServer|LocalSocket|SG)[A-Za-z]*)[/.>\"]")

_scan(platform "[<\"](framework|app)/" "platform includes from a layer below it")
_scan(framework "[<\"]app/" "framework includes from the app")
_scan(framework "${_platform_only}" "platform library used outside src/platform")
_scan(app "${_platform_only}" "platform library used outside src/platform")

if(_bad)
    message(FATAL_ERROR "layer check failed")
endif()
