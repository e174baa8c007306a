# One folder is one target, made of every source file under it.

# Headers are included by their path from src/ ("engine/Node.h") or from the root ("demo/server/DemoServer.h").
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

# The source of targets that compile nothing of their own: the precompiled headers, and libwuxia.so.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

function(wuxia_precompiled_header target)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory> <mutex>
        <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <thread> <unordered_map>
        <unordered_set> <utility> <variant> <vector> <fmt/format.h> <fmt/printf.h> ${ARGN})
endfunction()

wuxia_precompiled_header(common_headers)

function(wuxia_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# wuxia_module(<folder> [USES <module>...] [LIBRARIES <library>...])
#
# A static library named after the folder. It may include only the modules that it USES, directly or through
# them; the test "layers.<name>" fails on any other include.
function(wuxia_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    cmake_path(GET folder FILENAME name)
    wuxia_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM common_headers)

    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    string(REGEX REPLACE "^src/" "" prefix ${prefix})
    set(allowed ${prefix})
    foreach(module IN LISTS arg_USES)
        get_target_property(below ${module} ALLOWED_INCLUDES)
        list(APPEND allowed ${below})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_target_properties(${name} PROPERTIES ALLOWED_INCLUDES "${allowed}" INCLUDE_PREFIX "${prefix}")

    add_test(NAME layers.${name}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${allowed})
    set_tests_properties(layers.${name} PROPERTIES LABELS layers)
endfunction()

# wuxia_folder_order(<module> <folder>...)
#
# The folders of a module, lowest first. Each may include the files at the top of the module, the folders before it
# and what the module may include; the test "layers.<module>.<folder>" fails on any other include. A folder of the
# module that is not listed stops the configuration.
function(wuxia_folder_order module)
    get_target_property(prefix ${module} INCLUDE_PREFIX)
    get_target_property(allowed ${module} ALLOWED_INCLUDES)
    list(REMOVE_ITEM allowed ${prefix})
    list(APPEND allowed "${prefix}/*")
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${prefix}
         ${CMAKE_CURRENT_SOURCE_DIR}/${prefix}/*)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${prefix}/${entry} AND NOT entry IN_LIST ARGN)
            message(FATAL_ERROR "src/${prefix}/${entry} has no place in the order of ${module}'s folders")
        endif()
    endforeach()
    foreach(folder IN LISTS ARGN)
        list(APPEND allowed ${prefix}/${folder})
        add_test(NAME layers.${module}.${folder}
                 COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${CMAKE_CURRENT_SOURCE_DIR}/${prefix}/${folder}
                         ${allowed})
        set_tests_properties(layers.${module}.${folder} PROPERTIES LABELS layers)
    endforeach()
endfunction()
