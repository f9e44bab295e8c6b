# clang and lld over MinGW-w64's headers and its posix-threads libstdc++. lld is the only linker
# here whose delay loading works.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_RC_COMPILER ${triple}-windres)

# Debian also packages a win32-threads runtime, which clang would prefer where both are installed.
set(runtime /usr/lib/gcc/${triple}/12-posix)
set(CMAKE_CXX_FLAGS_INIT "-femulated-tls -nostdinc++ -isystem ${runtime}/include/c++ \
-isystem ${runtime}/include/c++/${triple} -isystem ${runtime}/include/c++/backward")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -static -pthread -L${runtime}")
endforeach()

# Wine, on the desktop that a test names (scripts/with-wine --desktops).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-on-desktop)
