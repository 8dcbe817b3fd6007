# Runs the program (-DPROGRAM=...) where no display can be opened and checks
# that it ends with status 1 and one line on standard error that names the
# cause and what to do; and that the offscreen platform still starts it.

# Each case: the environment changes, then the cause the line must name.
set(cases
    "--unset=QT_QPA_PLATFORM|--unset=DISPLAY|--unset=WAYLAND_DISPLAY"
    "neither DISPLAY nor WAYLAND_DISPLAY is set"
    "QT_QPA_PLATFORM=|--unset=DISPLAY|--unset=WAYLAND_DISPLAY"
    "neither DISPLAY nor WAYLAND_DISPLAY is set"
    "QT_QPA_PLATFORM=xcb|--unset=DISPLAY|WAYLAND_DISPLAY=wayland-0"
    "QT_QPA_PLATFORM asks for X11 \\(xcb\\) and DISPLAY is not set"
    "QT_QPA_PLATFORM=xcb|DISPLAY=:4711|--unset=WAYLAND_DISPLAY"
    "could not connect to display :4711"
)
set(remedy "; set DISPLAY to your X display, or use thickline-render to draw without a window\n$")

list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
    list(GET cases ${index} changes)
    math(EXPR causeIndex "${index} + 1")
    list(GET cases ${causeIndex} cause)
    string(REPLACE "|" ";" changes "${changes}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${changes} ${PROGRAM}
        RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 20)
    if(NOT status EQUAL 1)
        message(SEND_ERROR "${changes}: status ${status}, expected 1; standard error:\n${errors}")
    elseif(NOT errors MATCHES "^thickline: cannot open the window: ${cause}${remedy}")
        message(SEND_ERROR "${changes}: standard error is not the one line naming \"${cause}\":\n${errors}")
    endif()
endforeach()

# On the offscreen platform the window opens and the program runs until it
# is stopped.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen --unset=DISPLAY ${PROGRAM}
    RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 3)
if(NOT status MATCHES "timeout")
    message(SEND_ERROR "offscreen: the program ended with ${status} instead of running:\n${errors}")
endif()
