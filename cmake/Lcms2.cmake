# Little CMS 2 (Debian: liblcms2-dev) as the imported target Lcms2::Lcms2,
# for the profile window and the simulator's colprof. Included wherever it is
# needed; the first inclusion defines it for the whole build.
if(NOT TARGET Lcms2::Lcms2)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(LCMS2_PC QUIET lcms2)
  endif()
  find_path(LCMS2_INCLUDE_DIR lcms2.h HINTS ${LCMS2_PC_INCLUDE_DIRS})
  find_library(LCMS2_LIBRARY NAMES lcms2 liblcms2 lcms2_static HINTS ${LCMS2_PC_LIBRARY_DIRS})
  if(NOT LCMS2_INCLUDE_DIR OR NOT LCMS2_LIBRARY)
    message(FATAL_ERROR "Little CMS 2 not found: install liblcms2-dev (scripts/setup.sh does)")
  endif()
  add_library(Lcms2::Lcms2 UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Lcms2::Lcms2 PROPERTIES
    IMPORTED_LOCATION "${LCMS2_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LCMS2_INCLUDE_DIR}")
endif()
