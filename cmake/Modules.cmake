# One folder is one target, made of every source file under it.

# Headers are included by their path from src/ ("engine/graph/Node.h") or from the root ("demo/server/DemoServer.h").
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

# wuxia_layer(<folder> <name> <directory> <allowed>...)
#
# The include rule of a folder, named by the path that includes use ("engine", "features/campaign", "demo/pack"):
# the test "layers.<name>" fails when a file under it includes a project header outside the allowed folders. Its
# subfolders take their places in the order that wuxia_folder_order() gives them; wuxia_check_folder_orders() stops
# the configuration where a folder with subfolders has none.
function(wuxia_layer folder name directory)
    set_property(GLOBAL APPEND PROPERTY WUXIA_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY WUXIA_DIRECTORY:${folder} ${directory})
    set_property(GLOBAL PROPERTY WUXIA_ALLOWED:${folder} "${ARGN}")
    set_property(GLOBAL PROPERTY WUXIA_TEST:${folder} ${name})
    add_test(NAME layers.${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${directory} ${ARGN})
    set_tests_properties(layers.${name} PROPERTIES LABELS layers)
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
    set_property(GLOBAL APPEND PROPERTY WUXIA_MODULES ${prefix})
    wuxia_layer(${prefix} ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${allowed})
endfunction()

# The subfolders of a folder that hold sources and are no modules of their own.
function(wuxia_subfolders variable folder)
    get_property(directory GLOBAL PROPERTY WUXIA_DIRECTORY:${folder})
    get_property(modules GLOBAL PROPERTY WUXIA_MODULES)
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${directory} ${directory}/*)
    set(subfolders)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${directory}/${entry} AND NOT ${folder}/${entry} IN_LIST modules)
            file(GLOB_RECURSE sources ${directory}/${entry}/*.h ${directory}/${entry}/*.cpp)
            if(sources)
                list(APPEND subfolders ${entry})
            endif()
        endif()
    endforeach()
    set(${variable} ${subfolders} PARENT_SCOPE)
endfunction()

# wuxia_folder_order(<folder> <subfolder>...)
#
# The subfolders of a folder, lowest first. Each may include the files at the folder's top, the subfolders before it
# and what the folder may include; the test "layers.<name>.<subfolder>" fails on any other include. No two folders
# under one parent thus include each other, at any depth. A subfolder that is not listed stops the configuration.
function(wuxia_folder_order folder)
    get_property(directory GLOBAL PROPERTY WUXIA_DIRECTORY:${folder})
    get_property(allowed GLOBAL PROPERTY WUXIA_ALLOWED:${folder})
    get_property(name GLOBAL PROPERTY WUXIA_TEST:${folder})
    if(NOT directory)
        message(FATAL_ERROR "${folder} is no module, and no folder in an order")
    endif()
    wuxia_subfolders(subfolders ${folder})
    foreach(entry IN LISTS subfolders)
        if(NOT entry IN_LIST ARGN)
            message(FATAL_ERROR "${folder}/${entry} has no place in the order of the folders of ${folder}")
        endif()
    endforeach()
    # A module inside the folder keeps a test of its own, and counts as one that the folder uses.
    get_property(modules GLOBAL PROPERTY WUXIA_MODULES)
    list(FILTER modules INCLUDE REGEX "^${folder}/[^/]+$")
    list(REMOVE_ITEM allowed ${folder})
    list(APPEND allowed ${modules} "${folder}/*")
    foreach(subfolder IN LISTS ARGN)
        if(NOT subfolder IN_LIST subfolders)
            message(FATAL_ERROR "the order of the folders of ${folder} names ${subfolder}, which holds no sources")
        endif()
        list(APPEND allowed ${folder}/${subfolder})
        wuxia_layer(${folder}/${subfolder} ${name}.${subfolder} ${directory}/${subfolder} ${allowed})
    endforeach()
    set_property(GLOBAL PROPERTY WUXIA_ORDERED:${folder} TRUE)
endfunction()

# Stops the configuration where a folder that has subfolders gives them no order.
function(wuxia_check_folder_orders)
    get_property(folders GLOBAL PROPERTY WUXIA_FOLDERS)
    foreach(folder IN LISTS folders)
        get_property(ordered GLOBAL PROPERTY WUXIA_ORDERED:${folder})
        wuxia_subfolders(subfolders ${folder})
        if(subfolders AND NOT ordered)
            message(FATAL_ERROR "the folders of ${folder} (${subfolders}) have no order: give them one with "
                                "wuxia_folder_order()")
        endif()
    endforeach()
endfunction()
