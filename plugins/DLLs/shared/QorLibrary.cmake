# qor_library_api_and_tests(<library> <tests> [LIBS <libs...>] [DEPENDS <targets...>])
# The parts every library folder has besides its library: the INTERFACE target <library>_api that
# puts the folder (its public header) on a caller's include path, and the library's tests, built
# from tests/*.cpp, linked with <library>_api and LIBS, and built after the library and DEPENDS
# (the libraries the tests create by name).
function(qor_library_api_and_tests library tests)
  cmake_parse_arguments(ARG "" "" "LIBS;DEPENDS" ${ARGN})
  add_library(${library}_api INTERFACE)
  target_include_directories(${library}_api INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${library} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

  qor_add_tests(${tests} LIBS qorcore ${library}_api ${ARG_LIBS})
  if(TARGET ${tests})
    target_include_directories(${tests} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../testsupport)
    add_dependencies(${tests} ${library} ${ARG_DEPENDS})
  endif()
endfunction()

# qor_library_objects(<library> <sources...>)
# A library whose tests reach its inner parts: its code is built once as <library>_objects (an
# OBJECT library, which takes the usage requirements), from which the shared library is linked and
# which the tests link directly.
function(qor_library_objects library)
  add_library(${library}_objects OBJECT ${ARGN})
  target_include_directories(${library}_objects PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  qor_hide_symbols(${library}_objects)
  add_library(${library} SHARED)
  target_link_libraries(${library} PRIVATE ${library}_objects)
endfunction()
