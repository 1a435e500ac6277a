# Run by cpack after it has written each package (CPACK_POST_BUILD_SCRIPTS). cpack gives the ar members of a
# .deb (debian-binary, control.tar.gz, data.tar.gz) the modes of its temporary files, which follow the
# builder's umask; they are set to 0644 in place, as dpkg-deb writes them, so that the same sources give the
# same bytes under any umask.
cmake_minimum_required(VERSION 3.25)
find_program(DD dd REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${package}" size)
    file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/member-mode" "100644  ")
    # After the 8-byte magic, each member is a 60-byte header (its mode at byte 40, its size at byte 48) and
    # its contents, padded to an even length.
    set(header 8)
    while(header LESS size)
        file(READ "${package}" fields OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${fields}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_at "${header} + 40")
        execute_process(COMMAND ${DD} "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
            INPUT_FILE "${CPACK_TOPLEVEL_DIRECTORY}/member-mode" COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
