# Merges string tables into one: the framework's shared texts and a plug-in program's own texts.
#
# Included, it defines qor_merge_string_tables(<output> <part>...). Run as a script it merges too:
#   cmake -DOUTPUT=<file> "-DPARTS=<part>;<part>..." -P MergeStrings.cmake
#
# The parts are written one after the other (each ends with a line break). A number given in two
# parts, or twice in one, stops the build with a message naming the number and the parts: a
# program never overrides a shared text by accident, and the table the program reads is never
# refused at run time for a number given twice. The output is rewritten only when it changes.

# The numbers of the entries of a table's text (lines that begin with a number).
function(_qor_string_ids text out)
  string(REGEX MATCHALL "(^|\n)-?[0-9]+" found "${text}")
  set(ids "")
  foreach(match IN LISTS found)
    string(STRIP "${match}" id)
    list(APPEND ids "${id}")
  endforeach()
  set(${out} "${ids}" PARENT_SCOPE)
endfunction()

function(qor_merge_string_tables output)
  set(merged "")
  set(seen_ids "")
  set(seen_parts "")
  foreach(part IN LISTS ARGN)
    if(NOT EXISTS "${part}")
      message(FATAL_ERROR "String table part ${part} does not exist")
    endif()
    file(READ "${part}" text)
    _qor_string_ids("${text}" ids)
    foreach(id IN LISTS ids)
      list(FIND seen_ids "${id}" at)
      if(at GREATER -1)
        list(GET seen_parts ${at} first)
        message(FATAL_ERROR "String table ${output}: the number ${id} of ${part} is given in ${first} already")
      endif()
      list(APPEND seen_ids "${id}")
      list(APPEND seen_parts "${part}")
    endforeach()
    if(NOT text MATCHES "\n$" AND NOT text STREQUAL "")
      string(APPEND text "\n")
    endif()
    string(APPEND merged "${text}")
  endforeach()
  set(old "")
  if(EXISTS "${output}")
    file(READ "${output}" old)
  endif()
  if(NOT old STREQUAL merged)
    file(WRITE "${output}" "${merged}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT OUTPUT OR NOT PARTS)
    message(FATAL_ERROR "MergeStrings.cmake needs -DOUTPUT=<file> and -DPARTS=<part;part...>")
  endif()
  qor_merge_string_tables("${OUTPUT}" ${PARTS})
endif()
