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

# The ten libraries a plug-in program creates by name at run time: built with it rather than linked.
set(QOR_PLUGIN_LIBRARIES Qor_StringUtility Qor_WindowsUtility Qor_IniFile Qor_FileUtility Qor_KeyboardUtility
  Qor_ErrorManager Qor_SplashScreen Qor_AboutWindow Qor_LcaRegistry Qor_LcaDevTemp)

# qor_plugin_program(<Program> CLASS_ID <class identity> [SETTINGS] [X_TESTS <gtest filter>])
# A plug-in program built from its folder (plugins/Release/<Program>, the caller's); <p> is the
# program's name in lower case, <P> in upper case:
#   <p>_settings     with SETTINGS: <Program>Settings.cpp alone (names, header, revision, splash,
#                    dialog frame), for code that compares the programs without their device code
#   <p>_device       every other *.cpp but main.cpp: the device code on the framework
#   bin/             the files the program finds in its folder: <Program>.ini, <Program>.html and
#                    every *.xif and *.xfb (a pair per device template)
#   <p>_testsupport  where testsupport/*.cpp exist: the program on its demo device in-process, for
#                    its tests and benchmarks (<P>_DEMO_DEVICE names demo/device.conf)
#   <Program>_tests  tests/*.cpp with the program's resources; <P>_SOURCE_DIR and <P>_BIN_DIR name
#                    its folder and bin/. They create the ten libraries and the error manager's
#                    dialog by name and read the service file, so they are built first. X_TESTS
#                    runs the cases it names once more on an X display (qor_add_x_tests).
#   <Program>        main.cpp with <Program>.qrc, its service file (<Program>_service_file) and its
#                    string table (resources/strings.txt after the framework's, qor_plugin_strings)
#   e2e/             added where it has a CMakeLists.txt (qor_plugin_e2e_tests)
# QOR_PLUGIN_PROGRAMS (a global property) lists the programs in the order they were added.
function(qor_plugin_program program)
  cmake_parse_arguments(ARG "SETTINGS" "CLASS_ID;X_TESTS" "" ${ARGN})
  if(NOT ARG_CLASS_ID OR ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qor_plugin_program(${program}) needs CLASS_ID and takes SETTINGS and X_TESTS besides")
  endif()
  string(TOLOWER ${program} p)
  string(TOUPPER ${program} P)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(bin ${CMAKE_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY QOR_PLUGIN_PROGRAMS ${program})
  set_property(GLOBAL PROPERTY QOR_PLUGIN_${program}_CLASS_ID ${ARG_CLASS_ID})

  file(GLOB device_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER device_sources EXCLUDE REGEX "/main\\.cpp$")
  set(device_links qorframework qorsystem qorforms)
  if(ARG_SETTINGS)
    add_library(${p}_settings STATIC ${dir}/${program}Settings.cpp)
    target_include_directories(${p}_settings PUBLIC ${dir})
    target_link_libraries(${p}_settings PUBLIC qorframework)
    list(FILTER device_sources EXCLUDE REGEX "/${program}Settings\\.cpp$")
    list(PREPEND device_links ${p}_settings)
  endif()
  add_library(${p}_device STATIC ${device_sources})
  target_include_directories(${p}_device PUBLIC ${dir})
  target_link_libraries(${p}_device PUBLIC ${device_links})

  file(GLOB interface_files CONFIGURE_DEPENDS ${dir}/*.xif ${dir}/*.xfb)
  foreach(f IN ITEMS ${dir}/${program}.ini ${dir}/${program}.html LISTS interface_files)
    cmake_path(GET f FILENAME name)
    configure_file(${f} ${bin}/${name} COPYONLY)
  endforeach()

  add_executable(${program} ${dir}/main.cpp ${dir}/${program}.qrc)
  target_link_libraries(${program} PRIVATE ${p}_device)
  add_dependencies(${program} ${QOR_PLUGIN_LIBRARIES})
  qor_plugin_service_file(${program} ${ARG_CLASS_ID})

  set(test_links ${p}_device qor_plugin_testsupport)
  file(GLOB support_sources CONFIGURE_DEPENDS ${dir}/testsupport/*.cpp)
  if(support_sources)
    add_library(${p}_testsupport STATIC ${support_sources})
    target_include_directories(${p}_testsupport PUBLIC ${dir}/testsupport)
    target_link_libraries(${p}_testsupport PUBLIC ${test_links})
    target_compile_definitions(${p}_testsupport PRIVATE ${P}_DEMO_DEVICE="${dir}/demo/device.conf")
    add_dependencies(${p}_testsupport ${QOR_PLUGIN_LIBRARIES})
    set(test_links ${p}_testsupport)
  endif()
  qor_add_tests(${program}_tests LIBS ${test_links} SOURCES ${dir}/${program}.qrc)
  if(TARGET ${program}_tests)
    target_include_directories(${program}_tests PRIVATE ${CMAKE_SOURCE_DIR}/plugins/framework/tests
      ${CMAKE_SOURCE_DIR}/plugins/DLLs/testsupport)
    target_compile_definitions(${program}_tests PRIVATE ${P}_SOURCE_DIR="${dir}" ${P}_BIN_DIR="${bin}")
    add_dependencies(${program}_tests ${QOR_PLUGIN_LIBRARIES} ${program}_service_file)
    if(ARG_X_TESTS)
      qor_add_x_tests(${program}_tests "${ARG_X_TESTS}")
    endif()
  endif()

  qor_plugin_strings(${program} PREFIX ${program} STRINGS resources/strings.txt TARGETS ${program} ${program}_tests)

  if(EXISTS ${dir}/e2e/CMakeLists.txt)
    add_subdirectory(${dir}/e2e)
  endif()
endfunction()

# qor_plugin_e2e_tests(<Program>)
# A plug-in program end to end across processes, from its e2e folder (the caller's): the real
# network tool opens the real program's dialog on its demo device, so the tests
# (<Program>_e2e_tests, from tests/*.cpp) depend on the program, its service file and the tool, and
# share the program's bus name: they run one at a time. <P>_DEMO_DEVICE names demo/device.conf.
# Where the folder has *.cpp of its own, they become <p>_process_support: the program driven across
# processes, for the tests and the cross-process benchmarks.
function(qor_plugin_e2e_tests program)
  get_property(class_id GLOBAL PROPERTY QOR_PLUGIN_${program}_CLASS_ID)
  if(NOT class_id)
    message(FATAL_ERROR "qor_plugin_e2e_tests(${program}): the program is not added (qor_plugin_program)")
  endif()
  string(TOLOWER ${program} p)
  string(TOUPPER ${program} P)
  set(demo_device ${P}_DEMO_DEVICE="${CMAKE_CURRENT_SOURCE_DIR}/../demo/device.conf")
  set(starts ${program} ${program}_service_file qor-nettool)

  set(test_links qor_plugin_testsupport)
  file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(support_sources)
    add_library(${p}_process_support STATIC ${support_sources})
    target_include_directories(${p}_process_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${p}_process_support PUBLIC ${test_links})
    target_compile_definitions(${p}_process_support PRIVATE ${demo_device})
    add_dependencies(${p}_process_support ${starts})
    set(test_links ${p}_process_support)
  endif()
  qor_add_tests(${program}_e2e_tests LIBS ${test_links} PROPERTIES RESOURCE_LOCK ${class_id})
  if(TARGET ${program}_e2e_tests)
    target_compile_definitions(${program}_e2e_tests PRIVATE ${demo_device})
    add_dependencies(${program}_e2e_tests ${starts})
  endif()
endfunction()
