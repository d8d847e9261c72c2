# Makes the current folder includable as "<name>/Header.h" by `target` and by whatever links it, and by nothing else:
# a layer that includes from one it does not link fails to compile.
function(tez_export_headers target name)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes a program that links the library keep all of it, so that what only announces itself to a registry is not dropped.
function(tez_keep_whole target)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES_DIRECT $<TARGET_OBJECTS:${target}>)
endfunction()

# Builds every source below the current folder as the library tez_<name>. Further arguments are those of
# target_link_libraries. SELF_REGISTERING applies tez_keep_whole; EXCLUDE names a subfolder that is built apart.
function(tez_add_layer name)
  cmake_parse_arguments(arg "SELF_REGISTERING" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXCLUDE}/")
  endif()
  add_library(tez_${name} STATIC ${sources})
  set_target_properties(tez_${name} PROPERTIES LINKER_LANGUAGE CXX)
  tez_export_headers(tez_${name} ${name})
  target_link_libraries(tez_${name} ${arg_UNPARSED_ARGUMENTS})
  if(arg_SELF_REGISTERING)
    tez_keep_whole(tez_${name})
  endif()
endfunction()
