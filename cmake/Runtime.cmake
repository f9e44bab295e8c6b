# Everything links a copy of the C++ library that keeps its unwind tables; the script tells why.
block(PROPAGATE CMAKE_CXX_STANDARD_LIBRARIES)
  set(script ${PROJECT_SOURCE_DIR}/scripts/restore-unwind-symbols)
  set(original ${runtime}/libstdc++.a) # the folder that Toolchain.cmake chose
  set(copy ${PROJECT_BINARY_DIR}/third-party/libstdc++.a)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script} ${original})
  if(${script} IS_NEWER_THAN ${copy} OR ${original} IS_NEWER_THAN ${copy})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/third-party)
    execute_process(COMMAND ${script} ${original} ${copy}.new COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND llvm-ranlib-19 ${copy}.new COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${copy}.new ${copy})
  endif()
  string(PREPEND CMAKE_CXX_STANDARD_LIBRARIES "\"${copy}\" ")
endblock()
