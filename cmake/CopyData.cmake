# Copies the shipped data folder into the program folder, skipping hidden
# files and the desktop's files (menu entries, icons, metainfo), which are
# installed elsewhere.
if(NOT EXISTS "${SRC}")
  return()
endif()
file(GLOB_RECURSE items RELATIVE "${SRC}" "${SRC}/*")
foreach(item IN LISTS items)
  if(item MATCHES "(^|/)\\." OR item MATCHES "^(desktop|icons)/")
    continue()
  endif()
  get_filename_component(dir "${DST}/${item}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SRC}/${item}" "${DST}/${item}" ONLY_IF_DIFFERENT)
endforeach()
