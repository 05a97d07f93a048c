# add_layer(name) builds src/<name> as a library.
#
# A layer's include path holds nothing but a link to its own folder, so it sees only itself and the layers it is
# linked with: an include in the wrong direction does not compile. Components register themselves and nothing else
# names most of them, so a program links the layers' objects directly, where an archive would drop them.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(${name} OBJECT ${sources})
    target_precompile_headers(${name} PRIVATE ${common_headers})

    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
endfunction()
