# Runs the program (-DPROGRAM=..., -DVERSION=...) with --help and --version
# where no display can be opened: each prints its text on standard output,
# nothing on standard error, and ends with status 0. Any other argument is
# ignored, so without a display the program still ends with status 1.

set(noDisplay --unset=QT_QPA_PLATFORM --unset=DISPLAY --unset=WAYLAND_DISPLAY)

function(run_program)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${noDisplay} ${PROGRAM} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
    set(status "${status}" PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

run_program(--version)
if(NOT status EQUAL 0 OR NOT output STREQUAL "thickline ${VERSION}\n" OR NOT errors STREQUAL "")
    message(SEND_ERROR "--version: status ${status}, output \"${output}\", errors \"${errors}\"")
endif()

run_program(--help)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(SEND_ERROR "--help: status ${status}, errors \"${errors}\"")
endif()
foreach(line "^Usage: thickline \\[--help \\| --version\\]\n" "\n  --help     print this help and exit\n"
             "\n  --version  print the version and exit\n$")
    if(NOT output MATCHES "${line}")
        message(SEND_ERROR "--help: no line matching \"${line}\" in:\n${output}")
    endif()
endforeach()

foreach(ignored --helper -h "--version=2")
    run_program(${ignored})
    if(NOT status EQUAL 1 OR NOT output STREQUAL "" OR NOT errors MATCHES "^thickline: cannot open the window: ")
        message(SEND_ERROR "${ignored}: not ignored (status ${status}, output \"${output}\", errors \"${errors}\")")
    endif()
endforeach()
