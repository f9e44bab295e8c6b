# vo_compile_resources(NAME FOLDER...): the object file NAME.res.o, from all below the folders.
#   *.rc                 is included; it names other files from the project's root
#   *.svg                is drawn as a PNG image of the size that it states
#   *.json               is converted to NAME.utf16, for a script to name
#   documents, images    become resources of the HTML type, named by their upper-case file name
function(vo_compile_resources name)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.resources)
  list(TRANSFORM ARGN APPEND /* OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})

  set(script "#pragma code_page(65001)\n#include <winresrc.h>\nLANGUAGE 9, 1\n")
  set(inputs ${files})
  foreach(file IN LISTS files)
    if(file MATCHES "([^/]+)\\.svg$")
      set(image ${work}/${CMAKE_MATCH_1}.png)
      add_custom_command(OUTPUT ${image} COMMAND rsvg-convert ${file} -o ${image} DEPENDS ${file})
      list(APPEND inputs ${image})
      set(file ${image})
    endif()
    if(file MATCHES "([^/]+)\\.json$")
      set(text ${work}/${CMAKE_MATCH_1}.utf16)
      add_custom_command(OUTPUT ${text} COMMAND iconv -f UTF-8 -t UTF-16LE ${file} -o ${text}
        DEPENDS ${file})
      list(APPEND inputs ${text})
    elseif(file MATCHES "\\.rc$")
      string(APPEND script "#include \"${file}\"\n")
    elseif(file MATCHES "([^/]+\\.(html?|xul|css|png))$")
      string(TOUPPER ${CMAKE_MATCH_1} resource)
      # The name has no quotes: windres would join it to the file name on the line before.
      string(APPEND script "${resource} 23 \"${file}\"\n")
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${work}/${name}.rc CONTENT "${script}" @ONLY)

  add_custom_command(OUTPUT ${name}.res.o
    COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -I ${PROJECT_SOURCE_DIR} -I ${work} -O coff
            ${work}/${name}.rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.res.o
    DEPENDS ${work}/${name}.rc ${inputs} COMMENT "Compiling the resources of ${name}")
endfunction()

# vo_add_resource_module(PATH [FOLDER...]): a module without code, at PATH in the product, from the
# current folder and any others.
function(vo_add_resource_module path)
  string(MAKE_C_IDENTIFIER ${path} name)
  vo_compile_resources(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  add_custom_command(OUTPUT ${name}.dll
    COMMAND ${CMAKE_C_COMPILER} --target=${CMAKE_C_COMPILER_TARGET} -fuse-ld=lld -shared -nostdlib
            -Wl,--entry= ${name}.res.o -o ${name}.dll
    DEPENDS ${name}.res.o COMMENT "Linking ${path}")
  vo_install(${CMAKE_CURRENT_BINARY_DIR}/${name}.dll ${path})
endfunction()

# vo_install_ini(FILE PATH): as vo_install, with the CR LF line ends that the product's reader needs.
function(vo_install_ini file path)
  configure_file(${file} ${file} @ONLY NEWLINE_STYLE CRLF)
  vo_install(${CMAKE_CURRENT_BINARY_DIR}/${file} ${path})
endfunction()
