# fenlow_add_library(<name> SOURCES ... [DEPENDS ...])
# A static library of one subsystem folder; its folder is on the include path of its users.
function(fenlow_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# fenlow_add_test(<name> SOURCES ... [DEPENDS ...] [LABELS ...])
# One Qt Test executable per area, run headless by CTest.
function(fenlow_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_DEPENDS})
  add_test(NAME ${name} COMMAND ${name})
  # The time-out only catches a test that hangs; it is no limit on speed.
  # Beside twice as many busy loops as cores, tst_convert took 273 s.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  # Windows under test show the source texts: the language they would switch
  # to at start is looked up in a folder without translations.
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=fenlow.debug=true;FENLOW_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};FENLOW_RUNTIME_DIR=${FENLOW_RUNTIME_DIR};FENLOW_TRANSLATIONS_DIR=${CMAKE_BINARY_DIR}/tests/no-translations")
endfunction()

# fenlow_link_closure(<target> <out-var>)
# Every target that <target> links, directly or through the ones it links.
function(fenlow_link_closure target out)
  set(closure "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(imported ${current} IMPORTED)
    set(linked "")
    if(NOT imported)
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND linked ${own})
      endif()
    endif()
    get_target_property(passed_on ${current} INTERFACE_LINK_LIBRARIES)
    if(passed_on)
      list(APPEND linked ${passed_on})
    endif()
    foreach(item IN LISTS linked)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(TARGET "${item}" AND NOT item IN_LIST closure)
        list(APPEND closure "${item}")
        list(APPEND pending "${item}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# fenlow_forbid_link(<target> <forbidden>...)
# Stops the configuration when <target> links any <forbidden> target, however
# indirectly.
function(fenlow_forbid_link target)
  fenlow_link_closure(${target} closure)
  foreach(forbidden IN LISTS ARGN)
    if(forbidden IN_LIST closure)
      message(FATAL_ERROR "${target} must not link ${forbidden}, but its libraries bring it in: ${closure}")
    endif()
  endforeach()
endfunction()
