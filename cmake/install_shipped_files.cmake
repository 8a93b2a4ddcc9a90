# Installs the files a user may change or add to (language files, flags, the note in MASTER) into the
# program folder without ever overwriting the user's own work:
# - a file that is not there yet is installed;
# - a file that is still as the last installation left it is replaced by the new one;
# - a file the user changed (or that was there before any installation) is kept, and said so.
# What each installation left is remembered in .shipped-files (path and SHA-256 per line).
#
# Expects CS_SHIPPED_SOURCE_DIR (the repository's data folder) and CS_SHIPPED_FILES (paths below it).

set(program_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(manifest "${program_folder}/.shipped-files")

set(known_paths)
if(EXISTS "${manifest}")
  file(STRINGS "${manifest}" manifest_lines)
  foreach(line IN LISTS manifest_lines)
    string(REGEX MATCH "^([0-9a-f]+) (.+)$" matched "${line}")
    if(matched)
      list(APPEND known_paths "${CMAKE_MATCH_2}")
      set("shipped_hash_${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()

set(new_manifest "")
foreach(relative IN LISTS CS_SHIPPED_FILES)
  set(source "${CS_SHIPPED_SOURCE_DIR}/${relative}")
  set(target "${program_folder}/${relative}")
  file(SHA256 "${source}" source_hash)
  set(recorded "${shipped_hash_${relative}}")
  set(install_it FALSE)
  if(NOT EXISTS "${target}")
    set(install_it TRUE)
  else()
    file(SHA256 "${target}" target_hash)
    if(target_hash STREQUAL source_hash)
      set(recorded "${source_hash}")
    elseif(recorded AND target_hash STREQUAL recorded)
      set(install_it TRUE)
    else()
      message(STATUS "Kept (changed by the user): ${target}")
    endif()
  endif()
  if(install_it)
    get_filename_component(target_dir "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${target_dir}")
    file(COPY_FILE "${source}" "${target}")
    message(STATUS "Installing: ${target}")
    set(recorded "${source_hash}")
  endif()
  if(recorded)
    string(APPEND new_manifest "${recorded} ${relative}\n")
  endif()
endforeach()
file(WRITE "${manifest}" "${new_manifest}")
