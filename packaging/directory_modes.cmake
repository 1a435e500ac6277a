# Run by cpack after the install into its staging folder and before packing (CPACK_PRE_BUILD_SCRIPTS): every
# directory there becomes 0755, as a directory that mkdir made under the builder's umask may be 0700.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
        file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
