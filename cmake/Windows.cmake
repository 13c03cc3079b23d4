# The Windows build: what it leaves out, and the list of test programs scripts/wine-tests runs
# under Wine (build-windows/windows-tests.txt).

# Sources that do not compile for Windows yet: their Windows side is still to come. They are
# taken out of every target; whatever then misses them is listed below.
set(DE120_WINDOWS_PENDING_SOURCES
)

# Targets not built for Windows yet, with everything that links them. Take a name off the list
# when its Windows side lands; the targets that only needed it then build and their tests run.
set(DE120_WINDOWS_PENDING_TARGETS
)

# Targets that only make sense on Linux, for good.
set(DE120_LINUX_ONLY_TARGETS
    de120_radio_emulator # the radio emulator runs on a POSIX pseudo-terminal
    radio_emulator
    transfer_cli_tests # drives de120 against the emulator on a pty (the Wine run has its own)
    transfer_gui_test # the Transfer menu against the emulator on a pty
    backup_verify_gui_test # the same, with backups and verify
    translations_test # runs Debian's lupdate on the sources and the Linux de120 (the window's
                      # texts in every language: window_texts_qtest, on both)
)

# The ctest scripts of the Linux build, and why the Windows suite has no run of its own of each.
set(DE120_LINUX_ONLY_SCRIPTS
    "cli_basic, cli_resave_pairs, cli_sort_chirp, csv_cli, diff_cli, printing_pdf: bash driving de120\
 on POSIX paths (tests/windows/crosscheck_test.sh runs these commands through de120.exe and wants\
 the Linux bytes)"
    "cli_libraries: the shared libraries of the Linux programs (ldd)"
    "shell_window_title, shell_command_line: the Linux window on X11 (tests/windows/installer_test.sh\
 opens a file in the installed Windows program and reads its title)"
    "package_desktop_files, package_deb: the Debian package (the installer test checks the Windows one)"
    "a11y_accessibility_bus: the window on the Linux accessibility bus (at-spi2-core over D-Bus)")
string(REPLACE ";" "\n" linux_only_scripts "${DE120_LINUX_ONLY_SCRIPTS}")
file(WRITE ${CMAKE_BINARY_DIR}/windows-tests-linux-only.txt "${linux_only_scripts}\n")

function(de120_all_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    de120_all_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
de120_all_targets(${PROJECT_SOURCE_DIR} all_targets)

# Debian's rcc compresses with zstd, which the Windows Qt cannot read: zlib for Windows.
foreach(target ${all_targets})
  get_target_property(autorcc ${target} AUTORCC)
  if(autorcc)
    set_property(TARGET ${target} APPEND PROPERTY AUTORCC_OPTIONS --no-zstd)
  endif()
endforeach()

# The pending sources out of every target.
set(pending_sources)
foreach(source ${DE120_WINDOWS_PENDING_SOURCES})
  list(APPEND pending_sources ${PROJECT_SOURCE_DIR}/${source})
endforeach()
foreach(target ${all_targets})
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    continue()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(kept)
  set(changed FALSE)
  foreach(source ${sources})
    set(full ${source})
    if(NOT IS_ABSOLUTE ${full} AND NOT full MATCHES "^\\$<")
      set(full ${source_dir}/${source})
    endif()
    if(full IN_LIST pending_sources)
      set(changed TRUE)
    else()
      list(APPEND kept ${source})
    endif()
  endforeach()
  if(changed)
    set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  endif()
endforeach()

# A target is left out when it is on a list or links one that is, directly or through others.
set(left_out ${DE120_WINDOWS_PENDING_TARGETS} ${DE120_LINUX_ONLY_TARGETS})
set(grew TRUE)
while(grew)
  set(grew FALSE)
  foreach(target ${all_targets})
    if(target IN_LIST left_out)
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(depends ${target} MANUALLY_ADDED_DEPENDENCIES)
    foreach(link ${links} ${depends})
      if(link IN_LIST left_out)
        list(APPEND left_out ${target})
        set(grew TRUE)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

set(manifest "")
set(left_out_tests)
foreach(target ${all_targets})
  get_target_property(type ${target} TYPE)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(kind "")
  if(type STREQUAL "EXECUTABLE" AND source_dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
    if(links MATCHES "GTest::")
      set(kind gtest)
    elseif(links MATCHES "Qt6::Test")
      set(kind qtest)
    endif()
  endif()
  if(target IN_LIST left_out)
    set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL TRUE)
    if(kind)
      list(APPEND left_out_tests ${target})
    endif()
  elseif(kind)
    string(APPEND manifest "${kind} ${target} $<TARGET_FILE_NAME:${target}>\n")
  endif()
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/windows-tests.txt CONTENT "${manifest}")
list(JOIN left_out_tests " " left_out_text)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/windows-tests-left-out.txt CONTENT "${left_out_text}\n")
message(STATUS "Windows: test programs left out for now: ${left_out_text}")

include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
