# Compiles the C++ files of each library and executable joined in batches. Every compile here starts
# by loading a precompiled header of Qt (and gtest), which alone takes gcc about 1.5 s; six small test
# files compiled alone took 15.6 s, joined 6.2 s (clang: 9.1 s and 6.4 s).
#
# CMake's own UNITY_BUILD names the joined files by absolute path, so no compile of a clone elsewhere
# would come from the compiler cache; these batches name them relative to the batch.
#
# Left out of the batches: generated files, files that include their own moc output, and files with
# compile definitions or options of their own.

option(GLOWMERE_UNITY_BUILD "Compile each target's C++ files joined in batches" OFF)
set(GLOWMERE_UNITY_BATCH 8 CACHE STRING "Most files joined in one compile")

function(glowmere_unity_build_target target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(joined)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        get_source_file_property(generated ${path} TARGET_DIRECTORY ${target} GENERATED)
        get_source_file_property(definitions ${path} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
        get_source_file_property(options ${path} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} built)
        if(generated OR built OR definitions OR options OR NOT EXISTS ${path})
            continue()
        endif()
        file(STRINGS ${path} own_moc REGEX "^#include \"[^\"]*\\.moc\"")
        if(NOT own_moc)
            list(APPEND joined ${path})
        endif()
    endforeach()

    list(LENGTH joined count)
    if(count LESS 2)
        return()
    endif()
    math(EXPR batches "(${count} + ${GLOWMERE_UNITY_BATCH} - 1) / ${GLOWMERE_UNITY_BATCH}")
    set(index 0)
    foreach(path IN LISTS joined)
        math(EXPR batch "${index} % ${batches}")
        file(RELATIVE_PATH relative ${binary_dir} ${path})
        string(APPEND content_${batch} "#include \"${relative}\"\n")
        math(EXPR index "${index} + 1")
    endforeach()
    math(EXPR last "${batches} - 1")
    foreach(batch RANGE ${last})
        # Rewritten only when its list changes, so that configuring again rebuilds nothing.
        set(batch_file ${binary_dir}/${target}_batch_${batch}.cpp)
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content_${batch}}" @ONLY)
        target_sources(${target} PRIVATE ${batch_file})
        # gcc takes a joined file for a header, where a class deriving from one in an anonymous
        # namespace (a test fixture) would be a fault.
        set_source_files_properties(${batch_file} TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endforeach()
    set_source_files_properties(${joined} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# Every library and executable defined in DIRECTORY and below.
function(glowmere_unity_build directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(imported ${target} IMPORTED)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" AND NOT imported)
            glowmere_unity_build_target(${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        glowmere_unity_build(${subdirectory})
    endforeach()
endfunction()
