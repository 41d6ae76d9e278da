# Helper functions shared by every area of the tree.

# Adds the listed area folders (paths below the source root) in the given order; folders never add
# each other. The fuzz build builds by default only the fuzz targets and what they link.
function(vx_add_areas)
  foreach(dir IN LISTS ARGN)
    if(VX_FUZZ AND NOT dir STREQUAL "tests/fuzz")
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir} EXCLUDE_FROM_ALL)
    else()
      add_subdirectory(${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/${dir})
    endif()
  endforeach()
endfunction()

# vx_pch_carriers(name ...): a library per precompiled header, built from cmake/<name>.h, for targets to reuse.
function(vx_pch_carriers)
  foreach(pch IN LISTS ARGN)
    file(WRITE ${CMAKE_BINARY_DIR}/${pch}.cpp "// precompiled header carrier\n")
    add_library(${pch} STATIC ${CMAKE_BINARY_DIR}/${pch}.cpp)
    target_precompile_headers(${pch} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/${pch}.h)
  endforeach()
endfunction()

# Precompiled headers, each compiled once and reused: vx_pch by every library that uses Qt, vx_pch_std
# by every other library, vx_pch_test (Qt and GoogleTest) by every test (with clang, widget targets take
# the widget ones, vx_widget_pchs). The fuzz build uses none.
function(vx_setup_pch)
  if(VX_FUZZ)
    return()
  endif()
  vx_pch_carriers(vx_pch vx_pch_std)
  target_link_libraries(vx_pch PUBLIC Qt6::Core)
  if(VX_BUILD_TESTS)
    vx_pch_carriers(vx_pch_test)
    target_link_libraries(vx_pch_test PUBLIC Qt6::Core GTest::gtest GTest::gmock)
  endif()
endfunction()

# The include root of the layer a folder belongs to: every library of a layer shares one root, and
# includes name the path below it ("InfoMgr/DeviceMgr/CDevice.h"). A platform stand-in's root is its
# include/ folder; its src/ folder is private to it.
function(vx_layer_root dir out_public out_private)
  set(private "")
  if(dir MATCHES "^${CMAKE_SOURCE_DIR}/src/(module|ui|app)(/|$)")
    set(public ${CMAKE_SOURCE_DIR}/src/${CMAKE_MATCH_1})
  elseif(dir MATCHES "^${CMAKE_SOURCE_DIR}/platform/([^/]+)$")
    set(public ${dir}/include)
    set(private ${dir}/src)
  else()
    set(public ${dir})
  endif()
  set(${out_public} ${public} PARENT_SCOPE)
  set(${out_private} ${private} PARENT_SCOPE)
endfunction()

# vx_add_library(name [QT] [MOC] [UIC] [RCC] [SHARED] [NO_UNITY] SOURCES ... [DEPS ...]
#                [PRIVATE_DEPS ...] [INCLUDES ...])
#   QT:  the target uses Qt (reuses the Qt precompiled header; the others reuse the plain one)
#   MOC: the target has QObjects (AUTOMOC on)
#   NO_UNITY: compile each source on its own even in a unity build
#   NO_PCH: without the shared precompiled header (for a target built with other flags)
# The layer's include root is the public include folder unless INCLUDES says otherwise.
# Libraries, tests and the tools with several sources are unity builds (VX_UNITY): their sources are
# compiled together (by default the whole target in one unit, VX_UNITY_BATCH), so the headers and
# templates they share are parsed, instantiated and optimised once. Helpers in anonymous namespaces of one
# target therefore share a scope: give them names that do not clash (or overload) across its files, or
# compile the file on its own (source property SKIP_UNITY_BUILD_INCLUSION).
function(vx_add_library name)
  cmake_parse_arguments(A "QT;MOC;UIC;RCC;SHARED;NO_UNITY;NO_PCH" "" "SOURCES;DEPS;INCLUDES;PRIVATE_DEPS" ${ARGN})
  if(A_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  vx_layer_root(${CMAKE_CURRENT_SOURCE_DIR} root private_root)
  if(A_INCLUDES)
    target_include_directories(${name} PUBLIC ${A_INCLUDES})
  else()
    target_include_directories(${name} PUBLIC ${root})
  endif()
  if(private_root)
    target_include_directories(${name} PRIVATE ${private_root})
  endif()
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  if(A_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core)
  endif()
  if(NOT A_NO_PCH)
    if(A_QT)
      vx_reuse_pch(${name})
    else()
      vx_reuse_pch(${name} vx_pch_std)
    endif()
  endif()
  if(NOT A_NO_UNITY)
    vx_unity(${name})
  endif()
  if(A_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(A_UIC)
    set_target_properties(${name} PROPERTIES AUTOUIC ON)
  endif()
  if(A_RCC)
    set_target_properties(${name} PROPERTIES AUTORCC ON)
  endif()
endfunction()

# vx_form_pages(target FORM.ui STACK): the form's C++ with the pages of its stacked widget STACK built one
# by one (scripts/form-pages.py): the target includes "<folder below its include root>/<FORM>Form.h" in
# place of the form's ui_ header, and builds a page's widgets when it first needs them.
function(vx_form_pages name form stack)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_filename_component(stem ${form} NAME_WE)
  vx_layer_root(${CMAKE_CURRENT_SOURCE_DIR} root private_root)
  file(RELATIVE_PATH folder ${root} ${CMAKE_CURRENT_SOURCE_DIR})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/forms/${folder}/${stem}Form.h)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/form-pages.py $<TARGET_FILE:Qt6::uic>
            ${CMAKE_CURRENT_SOURCE_DIR}/${form} ${stack} ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${form} ${CMAKE_SOURCE_DIR}/scripts/form-pages.py Qt6::uic
    COMMENT "Form pages of ${form}")
  target_sources(${name} PRIVATE ${out})
  set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${form} PROPERTIES SKIP_AUTOUIC ON)
  set_source_files_properties(${out} PROPERTIES SKIP_AUTOGEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/forms)
endfunction()

# vx_unity(target): compiles the target's sources in batches when VX_UNITY is on.
function(vx_unity name)
  if(VX_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VX_UNITY_BATCH})
    # g++ takes a source included into a batch for a header, and warns on every test fixture of an
    # anonymous namespace as if it were shared between units.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# vx_reuse_pch(target [pch]): pch is vx_pch unless given.
function(vx_reuse_pch name)
  set(pch vx_pch)
  if(ARGC GREATER 1)
    set(pch ${ARGV1})
  endif()
  if(NOT VX_FUZZ)
    set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${pch})
  endif()
endfunction()

# vx_label_tests(program LABELS ... [TIMEOUT s] [TESTS ...]): the discovered tests of a test program (all of
# them, or the named ones) carry these labels, and the named ones this time-out instead of the program's (for
# work too heavy for the program's time-out on a busy machine; VX_TEST_TIME_FACTOR stretches it too). Written
# to a file ctest reads after the program's discovered tests.
function(vx_label_tests name)
  cmake_parse_arguments(A "" "TIMEOUT" "LABELS;TESTS" ${ARGN})
  if(A_TIMEOUT AND NOT A_TESTS)
    message(FATAL_ERROR "vx_label_tests: a TIMEOUT needs the TESTS it is for")
  endif()
  if(A_TESTS)
    list(JOIN A_TESTS " " tests)
  else()
    set(tests "\${${name}_TESTS}")
  endif()
  # A file per call: two calls with the same labels for one program must not overwrite each other's list.
  get_property(count DIRECTORY PROPERTY VX_LABEL_FILES)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(DIRECTORY PROPERTY VX_LABEL_FILES ${count})
  string(MAKE_C_IDENTIFIER "${A_LABELS}" suffix)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels_${suffix}_${count}.cmake")
  set(props "LABELS \"${A_LABELS}\"")
  if(A_TIMEOUT)
    string(APPEND props " TIMEOUT ${A_TIMEOUT}")
    foreach(test IN LISTS A_TESTS)
      set_property(DIRECTORY APPEND PROPERTY VX_DISCOVERED_TEST_TIMEOUTS "${test}=${A_TIMEOUT}")
    endforeach()
  endif()
  file(WRITE "${file}" "set_tests_properties(${tests} PROPERTIES ${props})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# vx_add_test(name [MOC] [OWN_MAIN] SOURCES ... DEPS ... [LABELS ...] [TIMEOUT s] [SCREENS json] [FIXES ...])
# Links GoogleTest's main unless the sources bring their own main (e.g. for QApplication). Tests
# include each other's fixtures and tests/support/ below the one root tests/ ("support/...").
# SCREENS names a screen layout of tests/fixtures/screens for the offscreen platform. LOCK names a
# resource the program's tests hold one at a time (e.g. files beside the test program). FIXES names
# the tests that show a mended fault: they carry the label "fixes" as well.
function(vx_add_test name)
  cmake_parse_arguments(A "MOC;OWN_MAIN" "TIMEOUT;SCREENS;LOCK" "SOURCES;DEPS;LABELS;FIXES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock Qt6::Core Threads::Threads)
  if(NOT A_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  vx_reuse_pch(${name} vx_pch_test)
  vx_unity(${name})
  if(A_MOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE VX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 60)
  endif()
  if(VX_TSAN)
    # The checker's slowdown, the factor of tests/support/TimeLimitTestSupport.h.
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * 5")
  endif()
  set(platform "offscreen")
  if(A_SCREENS)
    set(platform "offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/fixtures/screens/${A_SCREENS}")
  endif()
  set(props TIMEOUT ${A_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=${platform}")
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  if(A_LOCK)
    list(APPEND props RESOURCE_LOCK ${A_LOCK})
  endif()
  # A first run has no measured times: the long tests start first, so none of them is left running alone
  # at the end.
  set(cost 0)
  if("slow" IN_LIST A_LABELS)
    set(cost 60)
    list(APPEND props COST ${cost})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
  set_property(DIRECTORY APPEND PROPERTY VX_DISCOVERED_TIMEOUTS "${name}=${A_TIMEOUT}")
  vx_scale_test_timeouts()
  # A list of labels does not survive discovery's argument passing: set it again after discovery.
  list(LENGTH A_LABELS label_count)
  if(label_count GREATER 1)
    vx_label_tests(${name} LABELS ${A_LABELS})
  endif()
  if(A_FIXES)
    vx_label_tests(${name} LABELS ${A_LABELS} fixes TESTS ${A_FIXES})
  endif()
  set_target_properties(${name} PROPERTIES VX_TEST_PLATFORM "${platform}" VX_TEST_TIMEOUT ${A_TIMEOUT}
                                           VX_TEST_LOCK "${A_LOCK}" VX_TEST_COST ${cost})
endfunction()

# vx_scale_test_timeouts(): the time-outs of this folder's tests, discovered ones included, are stretched
# when ctest runs by VX_TEST_TIME_FACTOR (a whole number the runner sets on a busy or small machine), the
# factor tests/support/TimeLimitTestSupport.h applies to the tests' own limits. Called once or more per
# folder; the folder's tests are read when it is done.
function(vx_scale_test_timeouts)
  get_property(known DIRECTORY PROPERTY VX_TIMEOUTS_SCALED SET)
  if(NOT known)
    set_property(DIRECTORY PROPERTY VX_TIMEOUTS_SCALED TRUE)
    cmake_language(DEFER CALL vx_write_timeout_scaling)
  endif()
endfunction()

function(vx_write_timeout_scaling)
  set(text "if(\"\$ENV{VX_TEST_TIME_FACTOR}\" MATCHES \"^[1-9][0-9]*$\")\n")
  get_property(discovered DIRECTORY PROPERTY VX_DISCOVERED_TIMEOUTS)
  foreach(entry IN LISTS discovered)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 program)
    list(GET entry 1 timeout)
    string(APPEND text "  if(${program}_TESTS)\n"
                       "    math(EXPR vx_timeout \"${timeout} * \$ENV{VX_TEST_TIME_FACTOR}\")\n"
                       "    set_tests_properties(\${${program}_TESTS} PROPERTIES TIMEOUT \${vx_timeout})\n"
                       "  endif()\n")
  endforeach()
  # After the programs' own: a test given a time-out of its own keeps it, stretched the same.
  get_property(single DIRECTORY PROPERTY VX_DISCOVERED_TEST_TIMEOUTS)
  foreach(entry IN LISTS single)
    string(REGEX MATCH "^(.*)=([0-9]+)$" matched "${entry}")
    string(APPEND text "  math(EXPR vx_timeout \"${CMAKE_MATCH_2} * \$ENV{VX_TEST_TIME_FACTOR}\")\n"
                       "  set_tests_properties(${CMAKE_MATCH_1} PROPERTIES TIMEOUT \${vx_timeout})\n")
  endforeach()
  string(APPEND text "endif()\n")
  # Tests of plain add_test are added after this folder's include files run: cmake/test-timeouts sets theirs.
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(timeout)
      set_property(GLOBAL APPEND PROPERTY VX_PLAIN_TEST_TIMEOUTS "${test}=${timeout}")
    endif()
  endforeach()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/vx_timeout_scaling.cmake")
  file(WRITE "${file}" "${text}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# vx_add_ux_test(name filter [LABEL label]): the cases of test program `name` matching the GoogleTest
# filter, run once more as the test <label>.<name> labelled <label> (ux unless given): what a new user
# meets first (ctest -L ux, ctest -L ux2).
function(vx_add_ux_test name filter)
  cmake_parse_arguments(A "" "LABEL" "" ${ARGN})
  if(NOT A_LABEL)
    set(A_LABEL ux)
  endif()
  get_target_property(platform ${name} VX_TEST_PLATFORM)
  get_target_property(timeout ${name} VX_TEST_TIMEOUT)
  get_target_property(lock ${name} VX_TEST_LOCK)
  get_target_property(cost ${name} VX_TEST_COST)
  add_test(NAME ${A_LABEL}.${name} COMMAND ${name} --gtest_filter=${filter})
  set_tests_properties(${A_LABEL}.${name} PROPERTIES LABELS ${A_LABEL} TIMEOUT ${timeout} COST ${cost}
                                                     ENVIRONMENT "QT_QPA_PLATFORM=${platform}")
  if(lock)
    set_tests_properties(${A_LABEL}.${name} PROPERTIES RESOURCE_LOCK ${lock})
  endif()
endfunction()

# Every target defined below a folder, its subfolders included.
function(vx_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vx_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# What target t links directly, privately or in its interface, a private link ($<LINK_ONLY:x>) as x.
function(vx_direct_links t out)
  set(items)
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${t} ${prop})
    if(NOT value)
      continue()
    endif()
    foreach(item IN LISTS value)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      list(APPEND items "${item}")
    endforeach()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# Whether target t links `wanted`, itself or through the libraries it links (cached per pair).
function(vx_links t wanted out)
  string(MAKE_C_IDENTIFIER "VX_LINKS_${t}_${wanted}" key)
  get_property(known GLOBAL PROPERTY ${key} SET)
  if(NOT known)
    set_property(GLOBAL PROPERTY ${key} FALSE)
    set(found FALSE)
    vx_direct_links(${t} libs)
    foreach(lib IN LISTS libs)
      if(lib STREQUAL wanted)
        set(found TRUE)
      elseif(TARGET ${lib})
        vx_links(${lib} ${wanted} sub)
        if(sub)
          set(found TRUE)
        endif()
      endif()
      if(found)
        break()
      endif()
    endforeach()
    set_property(GLOBAL PROPERTY ${key} ${found})
  endif()
  get_property(result GLOBAL PROPERTY ${key})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# With clang, targets that use Qt Widgets reuse a precompiled header that has the widget headers too: about
# a quarter of a widget unit's time went into parsing them. clang reads only what a unit uses of a
# precompiled header; g++ maps all of it in each unit, so there the Qt one stays.
function(vx_widget_pchs)
  if(VX_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  vx_pch_carriers(vx_pch_ui)
  target_link_libraries(vx_pch_ui PUBLIC Qt6::Widgets)
  if(VX_BUILD_TESTS)
    vx_pch_carriers(vx_pch_test_ui)
    # Qt Test's own target would define its test folders, which differ from one test program to the next.
    target_link_libraries(vx_pch_test_ui PUBLIC Qt6::Widgets GTest::gtest GTest::gmock)
    target_include_directories(vx_pch_test_ui PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(vx_pch_test_ui PRIVATE QT_TESTLIB_LIB)
  endif()
  vx_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(from ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(from STREQUAL "vx_pch" OR from STREQUAL "vx_pch_test")
      vx_links(${t} Qt6::Widgets widgets)
      if(widgets AND from STREQUAL "vx_pch")
        set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM vx_pch_ui)
      elseif(widgets)
        vx_links(${t} Qt6::Test qtest)
        if(qtest)
          set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM vx_pch_test_ui)
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# Every target with AUTOMOC runs moc through a wrapper that leaves out the compiler's own include folders
# (see cmake/moc-wrapper.sh.in): the same output in less than half the time.
function(vx_fast_moc)
  get_target_property(VX_QT_MOC Qt6::moc IMPORTED_LOCATION)
  if(NOT VX_QT_MOC OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  list(TRANSFORM CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES PREPEND "-I" OUTPUT_VARIABLE dropped)
  list(JOIN dropped " | " VX_MOC_DROPPED)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-wrapper.sh.in ${CMAKE_BINARY_DIR}/moc-wrapper.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
  vx_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-wrapper.sh)
    endif()
  endforeach()
endfunction()

# Writes each target with its folder and each of its direct links (private and interface ones) to a
# file that scripts/check-layout.py reads: the layers' direction is checked on what is really linked.
function(vx_write_link_graph file)
  vx_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(text "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    if(rel STREQUAL "")
      set(rel ".")
    endif()
    string(APPEND text "target ${t} ${rel}\n")
    vx_direct_links(${t} links)
    set(linked)
    foreach(l IN LISTS links)
      if(TARGET ${l})
        get_target_property(aliased ${l} ALIASED_TARGET)
        if(aliased)
          set(l ${aliased})
        endif()
        list(APPEND linked ${l})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES linked)
    foreach(l IN LISTS linked)
      string(APPEND text "link ${t} ${l}\n")
    endforeach()
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
