# Cross-building for 64-bit Windows with Debian's MinGW-w64 (POSIX threads,
# as std::thread and GoogleTest need). TINTRA_MSW_PREFIX names the folder of
# the cross-built libraries (wxWidgets, libpng, libjpeg, Little CMS,
# GoogleTest); the compiler's own folder holds zlib.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{TINTRA_MSW_PREFIX})
  set(TINTRA_MSW_PREFIX "$ENV{TINTRA_MSW_PREFIX}" CACHE PATH "Cross-built libraries")
endif()
if(TINTRA_MSW_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${TINTRA_MSW_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained program: no MinGW runtime DLLs to carry along.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
