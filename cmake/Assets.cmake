# Fills <build>/Assets, where the game looks for it: what a designer edits is copied, the rest is generated.
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/Assets)
file(MAKE_DIRECTORY ${ASSETS_DIR})

file(GLOB_RECURSE EDITED_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Assets/*)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/editedAssets.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/Assets ${ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/editedAssets.stamp
    DEPENDS ${EDITED_ASSETS}
    COMMENT "Copying the structure and the maps")
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/editedAssets.stamp)

if(VORTHANE_GENERATED_ASSETS)
    foreach(folder Images Audio Fonts)
        file(CREATE_LINK ${VORTHANE_GENERATED_ASSETS}/${folder} ${ASSETS_DIR}/${folder} SYMBOLIC)
    endforeach()
endif()

# Adds a step to `assets` that runs COMMAND again whenever one of DEPENDS (files or targets) has changed.
function(vorthane_generate_assets name)
    cmake_parse_arguments(PARSE_ARGV 1 STEP "" "" "COMMAND;DEPENDS")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${STEP_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${STEP_DEPENDS}
        COMMENT "Generating ${name}"
        VERBATIM)
    add_custom_target(generate_${name} DEPENDS ${stamp})
    add_dependencies(assets generate_${name})
endfunction()
