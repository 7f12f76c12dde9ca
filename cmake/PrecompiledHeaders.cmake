# Qt's headers, and the test framework's, take most of the time of compiling a file here. A target that
# calls glowmere_precompile_headers() compiles those it uses once, into a header each of its files starts
# from. Building one costs about as much as ten compiles that use it, so few are built, and other
# targets reuse one (glowmere_reuse_precompiled_headers) whose flags theirs include: the Qt modules a
# target links define QT_*_LIB, and a precompiled header must be used with every macro it was built
# with. The engine's serves the libraries on Qt Core, the D-Bus adapters' those on Qt D-Bus, the
# views' the application, and each test main's its tests.
#
# A clang precompiled header names the clone it was made in, by absolute path. One that ccache serves to
# another clone leaves every compile that ccache has not seen before uncacheable once that clone is gone
# (ccache's fallback, the preprocessor, cannot find it). So clang builds through ccache go without; in
# the test script's joined compiles that costs a quarter more of the sanitizer build's time when nothing
# is cached, and nothing once it is.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CCACHE_PROGRAM)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

# glowmere_precompile_headers(TARGET [DBUS] [WIDGETS] [TEST]), naming what the target links beyond Qt Core.
function(glowmere_precompile_headers target)
    cmake_parse_arguments(ARG "DBUS;WIDGETS;TEST" "" "" ${ARGN})
    set(headers
        <QByteArray> <QCoreApplication> <QDateTime> <QList> <QObject> <QString> <QStringList> <QTimer>
        <QVariant> <algorithm> <functional> <memory> <optional> <string_view> <vector>)
    if(ARG_DBUS)
        list(APPEND headers <QDBusArgument> <QDBusConnection> <QDBusMessage> <QDBusPendingCallWatcher>)
    endif()
    if(ARG_WIDGETS)
        list(APPEND headers <QApplication> <QColor> <QHBoxLayout> <QLabel> <QPainter> <QVBoxLayout> <QWidget>)
    endif()
    if(ARG_TEST)
        list(APPEND headers <QTemporaryDir> <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    glowmere_cacheable_precompiled_headers(${target})
endfunction()

# Gives TARGET the precompiled header of DONOR, whose compile definitions TARGET must all have too.
function(glowmere_reuse_precompiled_headers target donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    glowmere_cacheable_precompiled_headers(${target})
endfunction()

function(glowmere_cacheable_precompiled_headers target)
    # So that ccache can cache the files that use it: gcc names the header in its preprocessed output.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endfunction()
