# The build tree is laid out like an installation, so every binary finds the rest relative to itself in both.
# What is installed sets BUILD_WITH_INSTALL_RPATH: CMake's own run path ends in an empty entry, the working directory.

set(VKR_BIN_DIR bin)
set(VKR_LIB_DIR lib)
set(VKR_PLUGIN_DIR lib/cmpi)
set(VKR_SHARE_DIR share/vkr)

# Every plug-in adds itself to this target. They are loaded at run time, so nothing else would build them for a test.
add_custom_target(plugins)

# vkr_share(FILE...): data files that belong in share/vkr.
function(vkr_share)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        configure_file(${file} ${PROJECT_BINARY_DIR}/${VKR_SHARE_DIR}/${name} COPYONLY)
    endforeach()
    install(FILES ${ARGN} DESTINATION ${VKR_SHARE_DIR})
endfunction()
