# The kinds of target that the project has. Each takes every source file of its folder.

# The product's files are gathered here, laid out as they are installed.
set(VO_PRODUCT_DIR ${PROJECT_BINARY_DIR}/product)
add_custom_target(product ALL)

add_library(vo_options INTERFACE)
target_include_directories(vo_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vo_options INTERFACE
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
target_compile_options(vo_options INTERFACE
  -Wall -Wextra -Werror -Wshadow -Wimplicit-fallthrough
  -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  "$<$<CONFIG:Checked>:-fsanitize=undefined;-fsanitize-trap=undefined;-fno-sanitize=function,vptr>")
# Sections that begin on a page are mapped; Wine reads any others, debug information and all, at
# each start of a test.
target_link_options(vo_options INTERFACE $<$<CONFIG:Checked>:-Wl,--file-alignment=4096>)
target_link_libraries(vo_options INTERFACE fmt jsoncpp_static
  advapi32 gdi32 ole32 oleaut32 shell32 shlwapi user32 userenv uuid)

# One precompiled header for everything, and one more for the tests.
function(vo_add_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_link_libraries(${name} PRIVATE vo_options)
  target_precompile_headers(${name} PRIVATE
    <windows.h> <objbase.h> <oleauto.h> <algorithm> <array> <atomic> <chrono> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <vector> <fmt/xchar.h> <json/value.h> ${ARGN})
endfunction()
vo_add_precompiled_header(vo_pch)

function(vo_take_sources target folder)
  cmake_parse_arguments(ARG "" PCH "" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH vo_pch)
  endif()
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
  target_link_libraries(${target} PUBLIC vo_options)
  target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
  # The precompiled header is shared only among targets that define the same macros.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# vo_add_layer(FOLDER [LOWER_LAYER...]): the static library vo_FOLDER.
function(vo_add_layer folder)
  add_library(vo_${folder} STATIC)
  vo_take_sources(vo_${folder} ${folder})
  list(TRANSFORM ARGN PREPEND vo_)
  target_link_libraries(vo_${folder} PUBLIC ${ARGN})
endfunction()

# vo_install(FILE PATH [TARGET]): copies a file, made by TARGET if given, to PATH in the product.
function(vo_install file path)
  if(NOT ARGN)
    cmake_path(ABSOLUTE_PATH file)
  endif()
  add_custom_command(OUTPUT ${VO_PRODUCT_DIR}/${path}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${VO_PRODUCT_DIR}/${path}
    DEPENDS ${file} ${ARGN} COMMENT "Installing ${path}")
  string(MAKE_C_IDENTIFIER install_${path} target)
  add_custom_target(${target} DEPENDS ${VO_PRODUCT_DIR}/${path})
  add_dependencies(product ${target})
endfunction()

# vo_add_standin(NAME FOLDER [LIBRARY...]): NAME.dll, in that folder of the product. It exports what
# NAME.def lists, or else the two functions of a component library.
function(vo_add_standin name folder)
  set(exports ${CMAKE_CURRENT_SOURCE_DIR}/${name}.def)
  if(NOT EXISTS ${exports})
    set(exports ${PROJECT_SOURCE_DIR}/platform/common/Component.def)
  endif()
  add_library(${name} SHARED ${exports})
  vo_take_sources(${name} .)
  target_link_libraries(${name} PRIVATE standin_common ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VO_PRODUCT_DIR}/${folder})
  add_dependencies(product ${name})
endfunction()

# vo_add_standin_library(NAME [LIBRARY...]): stand-ins that live in the program itself. The tests
# and the host program get them all through `standins`.
add_library(standins INTERFACE)
function(vo_add_standin_library name)
  add_library(${name} STATIC)
  vo_take_sources(${name} .)
  target_link_libraries(${name} PUBLIC standin_common vo_base_imports ${ARGN})
  target_link_libraries(standins INTERFACE ${name})
endfunction()

# vo_add_program(NAME FOLDER [PCH NAME]): a console program whose entry is wmain.
function(vo_add_program name folder)
  add_executable(${name} $<TARGET_OBJECTS:standin_manifest>)
  vo_take_sources(${name} ${folder} ${ARGN})
  target_link_libraries(${name} PRIVATE standins)
  target_link_options(${name} PRIVATE -municode)
endfunction()

# qkBase.dll is bound late, since it lies where only the installation's settings tell.
add_library(vo_base_imports INTERFACE)
target_link_libraries(vo_base_imports INTERFACE qkBase delayimp)
target_link_options(vo_base_imports INTERFACE -Wl,--delayload=qkBase.dll)

function(vo_add_subdirectories)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
