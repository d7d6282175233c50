# Helpers shared by the module CMakeLists files.

# tavrin_forbid_widgets(<target>): model and controller targets must not use Qt Widgets.
# Checked at configure time over the target's listed sources so a wrong include fails at once.
function(tavrin_forbid_widgets target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    if(IS_ABSOLUTE "${src}")
      set(path "${src}")
    else()
      set(path "${source_dir}/${src}")
    endif()
    if(EXISTS "${path}" AND NOT path MATCHES "/view/")
      file(STRINGS "${path}" hits REGEX "#include[ \t]*[<\"](QtWidgets|QWidget|QApplication|QDialog|QMainWindow|QPushButton|QLabel|QLineEdit)")
      if(hits)
        message(FATAL_ERROR "${path} uses Qt Widgets, which only view/ folders and host/ may use")
      endif()
    endif()
  endforeach()
endfunction()

# tavrin_public_headers(<target> <header>...): names the headers of <target> that other modules may
# include (paths relative to the calling folder). The rest of a module's headers are in internal/.
# A public header lives outside internal/ and includes no internal/ header: checked at configure
# time, so a wrong include fails at once.
function(tavrin_public_headers target)
  foreach(header IN LISTS ARGN)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
    if(header MATCHES "(^|/)internal/")
      message(FATAL_ERROR "${path} is in internal/, so it cannot be a public header")
    endif()
    file(STRINGS "${path}" hits REGEX "#include[ \t]*[<\"][^>\"]*internal/")
    if(hits)
      message(FATAL_ERROR "${path} is a public header but includes an internal/ header: ${hits}")
    endif()
  endforeach()
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src FILES ${ARGN})
endfunction()

# tavrin_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable registered with ctest.
function(tavrin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tavrin_test_main GTest::gtest GTest::gmock)
  # The test list is read when ctest runs, not after each link: the build then runs no test program.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRIN_TEST=1")
endfunction()

# tavrin_forbid_includes(<target> <regex>): the target's listed sources must include no header whose
# path matches <regex> (a folder of a module above it). Checked at configure time, like the widgets.
# Call it after tavrin_public_headers, so the public headers are checked too.
function(tavrin_forbid_includes target regex)
  get_target_property(sources ${target} SOURCES)
  get_target_property(headers ${target} HEADER_SET)
  if(headers)
    list(APPEND sources ${headers})
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    if(IS_ABSOLUTE "${src}")
      set(path "${src}")
    else()
      set(path "${source_dir}/${src}")
    endif()
    if(EXISTS "${path}")
      file(STRINGS "${path}" hits REGEX "#include[ \t]*\"(${regex})")
      if(hits)
        message(FATAL_ERROR "${path} includes a module that ${target} must not use: ${hits}")
      endif()
    endif()
  endforeach()
endfunction()
