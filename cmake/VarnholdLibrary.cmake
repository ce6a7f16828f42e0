# `<prefix>_<name>` (alias `<prefix>::<name>`) from the given sources; without sources, an interface
# library that only carries its include folders and dependencies.
function(varnhold_add_library prefix name sources includes deps)
  set(target ${prefix}_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${includes} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} ${scope} ${deps})
  add_library(${prefix}::${name} ALIAS ${target})
endfunction()

# One library per source directory: `<prefix>_<name>` (alias `<prefix>::<name>`) from every .cpp
# under it, globbed so that adding a file needs no edit; header-only directories become interface
# libraries. A directory that does not exist is skipped.
function(varnhold_library prefix name)
  cmake_parse_arguments(L "" "" "DEPS;INCLUDES" ${ARGN})
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  varnhold_add_library(${prefix} ${name} "${sources}" "${L_INCLUDES}" "${L_DEPS}")
endfunction()

# One layer of the game: a library from the sources of its folders that no layer made before it
# has taken. Layers are made bottom-up, so a folder inside a lower layer's tree stays with the
# lower layer. DIRS take a folder's own sources, TREES every source below a folder.
function(varnhold_layer name)
  cmake_parse_arguments(L "" "" "DIRS;TREES;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_TREES)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  get_property(taken GLOBAL PROPERTY VARNHOLD_LAYER_SOURCES)
  if(taken)
    list(REMOVE_ITEM sources ${taken})
  endif()
  set_property(GLOBAL APPEND PROPERTY VARNHOLD_LAYER_SOURCES ${sources})
  varnhold_add_library(game ${name} "${sources}" "${CMAKE_CURRENT_SOURCE_DIR}" "${L_DEPS}")
endfunction()
