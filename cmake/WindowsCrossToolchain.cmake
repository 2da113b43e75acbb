# Cross-builds for Windows x64 with Debian's MinGW-w64. The posix thread variant is the one
# whose C++ library has std::mutex and std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(KELVO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELVO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVO_MINGW_TRIPLET}-windres)

# Libraries and headers come from the cross root and from the folder that the build script
# installs the cross-built image libraries into; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KELVO_MINGW_TRIPLET} ${KELVO_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Built Windows programs, the tests among them, run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
