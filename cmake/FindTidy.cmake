# libtidy: Debian's tidy.pc names the wrong include folder, so look for the header itself.
find_path(TIDY_INCLUDE_DIR NAMES tidy.h PATH_SUFFIXES tidy)
find_library(TIDY_LIBRARY NAMES tidy)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Tidy
  REQUIRED_VARS TIDY_LIBRARY TIDY_INCLUDE_DIR
  FAIL_MESSAGE "libtidy not found: apt-get install libtidy-dev")
if(Tidy_FOUND AND NOT TARGET Tidy::Tidy)
  add_library(Tidy::Tidy UNKNOWN IMPORTED)
  set_target_properties(Tidy::Tidy PROPERTIES
    IMPORTED_LOCATION "${TIDY_LIBRARY}" INTERFACE_INCLUDE_DIRECTORIES "${TIDY_INCLUDE_DIR}")
endif()
