# Helpers that declare the project's kinds of target.

# Sets `out` to the C++ sources in and below the given folders.
function(vrk_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes a shared library export the named symbols and nothing else.
function(vrk_export_only target)
  list(JOIN ARGN ";\n    " names)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n    ${names};\n  local: *;\n};\n")
  target_link_options(${target} PRIVATE LINKER:--version-script=${script} LINKER:--no-undefined)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# Everything that lies beside the engine at run time.
add_custom_target(companions)

# Builds the sources of the current folder into the companion library `<name>.so`.
#   vrk_companion(<name> EXPORTS <symbol>... [LIBRARIES <target>...])
function(vrk_companion name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXPORTS;LIBRARIES")
  vrk_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} SHARED ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_link_libraries(${name} PRIVATE vrk_platform ${arg_LIBRARIES})
  vrk_export_only(${name} ${arg_EXPORTS})
  add_dependencies(companions ${name})
  set_property(GLOBAL APPEND PROPERTY VRK_COMPANIONS ${name})
endfunction()

# Puts a data file of the current folder beside the engine.
function(vrk_companion_data file)
  configure_file(${file} ${PROJECT_BINARY_DIR}/${file} COPYONLY)
  set_property(GLOBAL APPEND PROPERTY VRK_COMPANION_DATA ${PROJECT_BINARY_DIR}/${file})
endfunction()
