# Writes the D-Bus service file of a plug-in program:
#   cmake -DCLASS_ID=<class identity> -DPROGRAM=<absolute program path> -DOUTPUT=<file> -P WriteServiceFile.cmake
# Every word of the command line stands in single quotes, a single quote inside it written as
# '\'', as the bus's command-line parser reads it.
foreach(var CLASS_ID PROGRAM OUTPUT)
  if(NOT ${var})
    message(FATAL_ERROR "WriteServiceFile.cmake needs -D${var}=...")
  endif()
endforeach()
string(REPLACE "'" "'\\''" quoted "${PROGRAM}")
set(text "[D-BUS Service]\nName=${CLASS_ID}\nExec='${quoted}' -Embedding\n")
# Rewritten only when it changes, so that nothing depending on it is rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
