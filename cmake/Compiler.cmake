set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Designated initialisers leave out the fields whose defaults are wanted.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 reports overlaps that cannot happen inside std::string's own operator+.
add_compile_options(-Wno-restrict)
# A replay must give the same result in every build, so no build may fuse multiplies and adds.
add_compile_options(-ffp-contract=off)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Linked by the game's targets and the tests; the asset generators always run at full speed.
add_library(sanitizers INTERFACE)
if(VORTHANE_SANITIZE)
    set(SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(sanitizers INTERFACE ${SANITIZER_FLAGS} -Og)
    target_link_options(sanitizers INTERFACE ${SANITIZER_FLAGS})
endif()

# Sets `variable` to the .h and .cpp files in and below the given folders.
function(vorthane_sources variable)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Parsing these takes longer than compiling most of our files. Further headers may be named after the target.
function(vorthane_precompile_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <optional> <random> <ranges> <string> <unordered_map> <vector> <fmt/format.h> ${ARGN})
endfunction()
