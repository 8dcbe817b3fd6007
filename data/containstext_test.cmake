# Fails unless the file -DPAGE=... contains the text -DTEXT=... .
file(READ ${PAGE} content)
string(FIND "${content}" "${TEXT}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not contain \"${TEXT}\"")
endif()
