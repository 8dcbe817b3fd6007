# Installs the build -DBUILD=... into the empty prefix -DPREFIX=... as
# cmake --install does, lists the files, and checks that they are exactly
# the programs and the desktop, icon, metainfo, man page and documentation
# files.
set(expected
    bin/thickline
    bin/thickline-render
    share/applications/io.github.thickline.Thickline.desktop
    share/doc/thickline/README.md.gz
    share/doc/thickline/changelog.gz
    share/doc/thickline/copyright
    share/icons/hicolor/256x256/apps/io.github.thickline.Thickline.png
    share/icons/hicolor/48x48/apps/io.github.thickline.Thickline.png
    share/icons/hicolor/scalable/apps/io.github.thickline.Thickline.svg
    share/lintian/overrides/thickline
    share/man/man1/thickline-render.1.gz
    share/man/man1/thickline.1.gz
    share/metainfo/io.github.thickline.Thickline.metainfo.xml
)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${status}:\n${errors}")
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(JOIN installed "\n" listing)
message(STATUS "Installed into ${PREFIX}:\n${listing}")
list(SORT expected)
if(NOT installed STREQUAL expected)
    list(JOIN expected "\n" wanted)
    message(FATAL_ERROR "The installed files are not the expected ones:\n${wanted}")
endif()
