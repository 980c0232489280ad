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
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Windows under test show the source texts: the language they would switch
  # to at start is looked up in a folder without translations.
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=fenlow.debug=true;FENLOW_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR};FENLOW_RUNTIME_DIR=${FENLOW_RUNTIME_DIR};FENLOW_TRANSLATIONS_DIR=${CMAKE_BINARY_DIR}/tests/no-translations")
endfunction()
