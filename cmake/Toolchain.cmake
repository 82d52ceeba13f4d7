# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Options are given with designated initialisers, which leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(MARZIPAN_STRICT)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # g++ 12 sees overlaps in `"text" + std::string`
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# For all that runs the game. The asset compiler, which the build itself runs, is left out.
add_library(sanitizers INTERFACE)
if(MARZIPAN_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(sanitizers INTERFACE ${flags} -fno-omit-frame-pointer)
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE ${flags})
    add_library(leak-suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
    set_target_properties(leak-suppressions PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(sanitizers INTERFACE leak-suppressions $<TARGET_OBJECTS:leak-suppressions>)
endif()

# Lets the users of `target` write #include "<name>/File.h" for the current folder, without the rest of the
# project coming into their reach.
function(export_folder target name)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} INTERFACE ${root})
endfunction()

# Precompiled headers shorten a first build, but ccache cannot keep what is built with them.
function(precompile_headers target)
    if(NOT CCACHE)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
