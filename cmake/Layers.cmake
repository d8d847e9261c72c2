# Makes the current folder includable as "<name>/Header.h" by `target` and by whatever links it, and by nothing else:
# a layer that includes from one it does not link fails to compile. The subfolders named in HIDE, which are targets
# of their own, stay out of reach of it.
function(tez_export_headers target name)
  cmake_parse_arguments(arg "" "" "HIDE" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(link ${root}/${name})
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
  if(NOT arg_HIDE)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC)
  else()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(entry IN LISTS entries)
      if(NOT entry IN_LIST arg_HIDE)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${entry} ${link}/${entry} SYMBOLIC)
      endif()
    endforeach()
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes a program that links the library keep all of it, so that what only announces itself to a registry is not dropped.
function(tez_keep_whole target)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES_DIRECT $<TARGET_OBJECTS:${target}>)
endfunction()

# Builds every source below the current folder, but for the subfolders named in EXCLUDE, as the library `target`,
# whose headers are includable as "<path>/Header.h", linked with the PUBLIC and PRIVATE libraries. No one reaches the
# headers of an excluded subfolder through it.
function(tez_add_library target path)
  cmake_parse_arguments(arg "" "" "EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  tez_export_headers(${target} ${path} HIDE ${arg_EXCLUDE})
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# A layer: the library tez_<name> of the current folder, as tez_add_library. SELF_REGISTERING applies tez_keep_whole.
function(tez_add_layer name)
  cmake_parse_arguments(arg "SELF_REGISTERING" "" "" ${ARGN})
  tez_add_library(tez_${name} ${name} ${arg_UNPARSED_ARGUMENTS})
  if(arg_SELF_REGISTERING)
    tez_keep_whole(tez_${name})
  endif()
endfunction()

# A room of a layer: a subfolder with libraries of its own, the library tez_<path with _ for /> that only what links it
# can include from, as "<path>/Header.h". Arguments as tez_add_library's.
function(tez_add_room path)
  string(REPLACE "/" "_" name ${path})
  tez_add_library(tez_${name} ${path} ${ARGN})
endfunction()
