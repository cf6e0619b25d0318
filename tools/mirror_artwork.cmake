# Gives each program a folder of its own with the generated artwork and
# scenarios, so that each keeps its own saved games:
#   cmake -DFROM=<generated tree> -DBIN=<folder of the program folders>
#         "-DPROGRAMS=<program> ..." -P mirror_artwork.cmake
# Each file is hard-linked (copied where no link can be made) under a
# passing name and renamed over the one before it. Nothing else in a
# program folder is touched: the game replaces its files only by rename,
# so shared artwork cannot change through one program, and a saved game is
# never linked, copied over or removed.
separate_arguments(PROGRAMS)
list(GET PROGRAMS 0 first)

# Builds before this one kept all three programs in BIN itself. Their saved
# games are copied to the first program's folder when it is made, and stay
# where they were. A save appears there whole or not at all: the scenarios'
# are gathered in modules.upgrade/, which becomes the folder's modules/ only
# once every copy is complete, and Training Ground's is copied under a
# passing name and renamed. So a run cut short (the build stopped, the disk
# full) leaves no modules/ and the next run starts over; a save already in
# place is kept.
if(NOT EXISTS "${BIN}/${first}/modules")
  set(stage "${BIN}/${first}/modules.upgrade")
  set(training "${BIN}/${first}/userstuff/save.dat.upgrade")
  file(REMOVE_RECURSE "${stage}" "${training}")  # a cut-short run's
  file(GLOB old RELATIVE "${BIN}" "${BIN}/userstuff/save.dat"
       "${BIN}/modules/*/userstuff/save.dat")
  foreach(rel IN LISTS old)
    if(NOT EXISTS "${BIN}/${first}/${rel}")
      if(rel MATCHES "^modules/(.*)")
        set(part "${stage}/${CMAKE_MATCH_1}")
      else()
        set(part "${training}")
      endif()
      get_filename_component(dir "${part}" DIRECTORY)
      file(MAKE_DIRECTORY "${dir}")
      file(COPY_FILE "${BIN}/${rel}" "${part}")
      if("${part}" STREQUAL "${training}")
        file(RENAME "${part}" "${BIN}/${first}/${rel}")
      endif()
    endif()
  endforeach()
  if(EXISTS "${stage}")
    file(RENAME "${stage}" "${BIN}/${first}/modules")
  endif()
endif()

file(GLOB_RECURSE files RELATIVE "${FROM}" "${FROM}/*")
foreach(program IN LISTS PROGRAMS)
  foreach(rel IN LISTS files)
    get_filename_component(name "${rel}" NAME)
    if(name MATCHES "^save\\.dat")
      continue()  # the generator writes none; a player's are never touched
    endif()
    set(to "${BIN}/${program}/${rel}")
    get_filename_component(dir "${to}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${FROM}/${rel}" "${to}.mirror" COPY_ON_ERROR)
    file(RENAME "${to}.mirror" "${to}")
    # Where both names were already one file, the rename leaves both.
    file(REMOVE "${to}.mirror")
  endforeach()
endforeach()
