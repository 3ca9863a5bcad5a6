# qor_add_tests(<name> LIBS <libs...> [SOURCES <extra sources>] [PROPERTIES <test properties...>])
# Builds every tests/*.cpp of the calling folder into one GoogleTest program and registers its
# cases with CTest (PROPERTIES are added to each case's, e.g. RESOURCE_LOCK for cases that share a
# bus name).
function(qor_add_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES;PROPERTIES" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  # A test that hangs fails after five minutes rather than holding the run to CTest's default.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()

# qor_plugin_service_file(<program target> <class identity>)
# Writes bin/<class identity>.service beside a plug-in program: the D-Bus service file with which
# the session bus starts the program for a host ("-Embedding"). It is the text the program itself
# installs into the user's services folder when it is started by hand.
set(QOR_SERVICE_FILE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WriteServiceFile.cmake)
function(qor_plugin_service_file target class_id)
  add_custom_command(OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${class_id}.service
    COMMAND ${CMAKE_COMMAND} -DCLASS_ID=${class_id} -DPROGRAM=$<TARGET_FILE:${target}>
            -DOUTPUT=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${class_id}.service -P ${QOR_SERVICE_FILE_SCRIPT}
    DEPENDS ${QOR_SERVICE_FILE_SCRIPT}
    COMMENT "D-Bus service file of ${target}"
    VERBATIM)
  # Built with everything; <target>_service_file is the target to depend on.
  add_custom_target(${target}_service_file ALL DEPENDS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${class_id}.service)
endfunction()

# qor_add_x_tests(<test program> <gtest filter>)
# Runs the named cases of a test program once more on an X display (a virtual one, xvfb-run,
# 1280 x 800 at 24 bits) through Qt's xcb plugin and on the screen's own size, where drawing and
# window placement can differ from offscreen. Nothing is added where xvfb-run is missing.
find_program(QOR_XVFB_RUN xvfb-run)
function(qor_add_x_tests target filter)
  if(NOT QOR_XVFB_RUN OR NOT TARGET ${target})
    return()
  endif()
  add_test(NAME ${target}.OnX
    COMMAND ${QOR_XVFB_RUN} -a -s "-screen 0 1280x800x24" $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(${target}.OnX PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;QOR_SCREEN_SIZE=" TIMEOUT 300)
endfunction()

# qor_hide_symbols(<targets...>)
# Builds the targets' code with hidden symbol visibility: a shared library then exports only what
# its code marks for export (QOR_AUTOMATION_CLASS), so the loader has fewer symbols to bind.
function(qor_hide_symbols)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endforeach()
endfunction()

# qor_plugin_strings(<program> PREFIX <resource root> STRINGS <the program's own text file>
#                    [TARGETS <targets...>])
# A plug-in program's string table: the framework's shared texts (plugins/framework/strings.txt:
# the shell, the command handling, the status and range texts, the maker's data) followed by the
# program's own (its pages, its names, its messages), merged into
# <build>/.../<program>_strings/strings.txt and compiled in as ":/<PREFIX>/strings.txt" into each
# of TARGETS. A number that the program's file gives again, beside the framework's or twice, stops
# the build and names it. <program>_STRINGS_QRC names the resource file for targets elsewhere (a
# benchmark's).
include(${CMAKE_CURRENT_LIST_DIR}/MergeStrings.cmake)
set(QOR_FRAMEWORK_STRINGS ${CMAKE_CURRENT_LIST_DIR}/../plugins/framework/strings.txt)
cmake_path(NORMAL_PATH QOR_FRAMEWORK_STRINGS)
function(qor_plugin_strings program)
  cmake_parse_arguments(ARG "" "PREFIX;STRINGS" "TARGETS" ${ARGN})
  if(NOT ARG_PREFIX OR NOT ARG_STRINGS)
    message(FATAL_ERROR "qor_plugin_strings(${program}) needs PREFIX and STRINGS")
  endif()
  cmake_path(ABSOLUTE_PATH ARG_STRINGS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${program}_strings)
  qor_merge_string_tables(${out}/strings.txt ${QOR_FRAMEWORK_STRINGS} ${ARG_STRINGS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QOR_FRAMEWORK_STRINGS} ${ARG_STRINGS})
  file(CONFIGURE OUTPUT ${out}/strings.qrc CONTENT
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/${ARG_PREFIX}\">\n    <file alias=\"strings.txt\">strings.txt</file>\n  </qresource>\n</RCC>\n")
  foreach(target IN LISTS ARG_TARGETS)
    if(TARGET ${target})
      target_sources(${target} PRIVATE ${out}/strings.qrc)
    endif()
  endforeach()
  set(${program}_STRINGS_QRC ${out}/strings.qrc CACHE INTERNAL "The string table resource of ${program}")
endfunction()
